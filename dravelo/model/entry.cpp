/*
 * Keeps the entry records consistent. Edits change only the per-code counts, and the rebuilds
 * derive the 1-based lists, the tiles the melds take, the closed capacity, the meld flags and the
 * remaining copies from them. RebuildTPiList runs RebuildMtList first, and CalcRest must come last
 * because it reads Used.
 */
#include "entry.h"

#include <algorithm>

#include "core/ments.h"

namespace dravelo {

void ResetInSide(InSideDat& in) {
    in = InSideDat{};
}

// Replacing the three sets also clears their selections and meld list. The meld flags live in
// InSide, so they are reset here, and CalcRest then gives 4 for every real tile.
void ClearHand(Entry& e) {
    e.TPi = TPiSet{};
    e.Mt = MtSet{};
    e.Dora = DoraSet{};
    e.InSide.NakiFlg = 0;
    e.InSide.MtFlg = 0;
    CalcRest(e);
}

void ClearSelect(Entry& e) {
    ClearDimInt(e.TPi.Sel);
    ClearDimInt(e.Mt.Sel);
    ClearDimInt(e.Dora.Sel);
}

int ClosedCount(const Entry& e) {
    return core::SumDimInt(e.TPi.Cnt);
}

int MeldCount(const MtSet& mt) {
    return core::SumDimInt(mt.Tii) + core::SumDimInt(mt.Pon) + core::SumDimInt(mt.MinKan) +
           core::SumDimInt(mt.AnKan);
}

int HandSize(const Entry& e) {
    return ClosedCount(e) + 3 * MeldCount(e.Mt);
}

// At most four melds are listed, even if the tables hold more.
void RebuildMtList(Entry& e) {
    MtSet& mt = e.Mt;
    mt.List = {};
    mt.Sum = 0;
    ClearDimInt(mt.Used);
    const auto add = [&mt](PiCode pi, int kind) {
        if (mt.Sum >= kMaxMelds) return;
        ++mt.Sum;
        mt.List[mt.Sum] = {pi, static_cast<int16_t>(kind)};
    };
    struct Group {
        const PiMap* table;
        int kind;
    };
    const Group groups[] = {{&mt.AnKan, core::kAnkan},
                            {&mt.MinKan, core::kMinkan},
                            {&mt.Pon, core::kPon},
                            {&mt.Tii, core::kTii}};
    for (const Group& g : groups) {
        for (int c = core::kMaxCode; c >= 1; --c) {
            for (int n = 0; n < (*g.table)[c] && n < kMaxMelds; ++n)
                add(static_cast<PiCode>(c), g.kind);
        }
    }
    // A チー takes its middle tile and both neighbours, a ポン three copies and a kan four. For
    // example, one ポン and one 暗槓 give Sum 2 and a capacity of 14 - 6 = 8.
    for (int i = 1; i <= mt.Sum; ++i) {
        const MtItem& m = mt.List[i];
        if (m.Kind == core::kTii) {
            if (m.Pi - 1 >= 1 && m.Pi + 1 <= core::kMaxCode) {
                ++mt.Used[m.Pi - 1];
                ++mt.Used[m.Pi];
                ++mt.Used[m.Pi + 1];
            }
        } else {
            mt.Used[m.Pi] = static_cast<int16_t>(mt.Used[m.Pi] + (m.Kind == core::kPon ? 3 : 4));
        }
    }
    // Only open melds count here, so a hand whose only meld is a 暗槓 gets MtFlg 1 and NakiFlg 0.
    int open = 0;
    for (int c = 1; c <= core::kMaxCode; ++c) open += mt.Tii[c] + mt.Pon[c] + mt.MinKan[c];
    e.InSide.NakiFlg = open > 0 ? 1 : 0;
    e.InSide.MtFlg = mt.Sum > 0 ? 1 : 0;
    e.TPi.Capacity = static_cast<int16_t>(kHandSlots - 3 * mt.Sum);
}

void RebuildTPiList(Entry& e) {
    RebuildMtList(e);
    TPiSet& t = e.TPi;
    // Selections follow their tiles through the rebuild.
    PiMap selCnt;
    // Selected copies are counted per code and given back to the first slots of that code. With
    // two 5s and the second one selected, the first 5 ends up selected.
    for (int s = 1; s <= t.ListLen; ++s) {
        if (t.Sel[s]) ++selCnt[t.List[s]];
    }
    t.List = {};
    ClearDimInt(t.Sel);
    t.ListLen = 0;
    for (int c = 1; c <= core::kMaxCode; ++c) {
        for (int n = 0; n < t.Cnt[c] && t.ListLen < kHandSlots; ++n) {
            ++t.ListLen;
            t.List[t.ListLen] = static_cast<PiCode>(c);
            if (selCnt[c] > 0) {
                t.Sel[t.ListLen] = 1;
                --selCnt[c];
            }
        }
    }
}

void RebuildDoraList(Entry& e) {
    DoraSet& d = e.Dora;
    PiMap selCnt;
    for (int i = 1; i <= d.Sum; ++i) {
        if (d.Sel[i]) ++selCnt[d.List[i]];
    }
    d.List = {};
    ClearDimInt(d.Sel);
    d.Sum = 0;
    for (int c = 1; c <= core::kMaxCode; ++c) {
        for (int n = 0; n < d.Cnt[c] && d.Sum < kMaxDora; ++n) {
            ++d.Sum;
            d.List[d.Sum] = static_cast<PiCode>(c);
            if (selCnt[c] > 0) {
                d.Sel[d.Sum] = 1;
                --selCnt[c];
            }
        }
    }
}

void CalcRest(Entry& e) {
    for (int c = 1; c <= core::kMaxCode; ++c) {
        // Four copies minus those held closed, in melds and shown as indicators, floored at zero;
        // codes that are not tiles get zero.
        const int rest = core::IsTile(c) ? 4 - e.TPi.Cnt[c] - e.Mt.Used[c] - e.Dora.Cnt[c] : 0;
        e.Rest.Rest[c] = static_cast<int16_t>(std::max(rest, 0));
    }
}

void RebuildAll(Entry& e) {
    RebuildTPiList(e);
    RebuildDoraList(e);
    CalcRest(e);
}

bool HasKan(const MtSet& mt) {
    return core::SumDimInt(mt.MinKan) + core::SumDimInt(mt.AnKan) > 0;
}

bool HasAnKan(const MtSet& mt) {
    return core::SumDimInt(mt.AnKan) > 0;
}

// Melds fill the hand from the right, three slots each. Slots 3 to 5 are meld 4 and slots 1, 2 or
// anything outside 3 to 14 give 0.
int SlotMeld(int slot) {
    if (slot >= 3 && slot <= 5) return 4;
    if (slot >= 6 && slot <= 8) return 3;
    if (slot >= 9 && slot <= 11) return 2;
    if (slot >= 12 && slot <= 14) return 1;
    return 0;
}

}  // namespace dravelo
