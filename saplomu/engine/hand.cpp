/*
 * Works on one side's tiles. Sorting and removal keep the hand packed, with empty slots at the end
 * and TPiCnt matching. CountPly merges the hand with the melds. CalMachi finds the waits: first
 * standard sets, then seven pairs, then thirteen orphans. CheckFuriten and IsAgariShape test those
 * waits and finished shapes.
 */
#include "hand.h"

#include <array>
#include <bit>

#include "core/shape_table.h"

namespace saplomu {
namespace {

// True only for seven distinct kinds held exactly twice each with nothing else; a kind held four
// times fails.
bool Chiitoi(const PiMap& c) {
    int pairs = 0;
    for (PiCode t : core::kAllTiles) {
        if (c[t] == 2) {
            ++pairs;
        } else if (c[t] != 0) {
            return false;
        }
    }
    return pairs == 7;
}

// All thirteen kinds present, exactly one of them twice, and a total of 14, so no other tile may
// be held.
bool Kokusi(const PiMap& c) {
    int present = 0, pairs = 0;
    for (PiCode t : kYaoTiles) {
        present += c[t] >= 1;
        pairs += c[t] == 2;
    }
    return present == 13 && pairs == 1 && SumDimInt(c) == 14;
}

// One bit per terminal or honour code, for masking the held[] bit sets in CalMachi.
constexpr uint64_t kYaoBits = [] {
    uint64_t b = 0;
    for (const PiCode c : kYaoTiles) b |= uint64_t{1} << c;
    return b;
}();

// Tiles of this code in the side's melds.
int MeldTiles(const PlyDat& p, PiCode c) {
    // A chii adds one for each code in t to t+2; a pon adds three; each other kind (the kans) adds
    // four.
    int n = 0;
    for (int i = 1; i <= p.MtCnt; ++i) {
        const PiCode t = p.MtPi[i];
        switch (p.MtKind[i]) {
            case kMtChii:
                n += c >= t && c <= t + 2;
                break;
            case kMtPon:
                n += c == t ? 3 : 0;
                break;
            default:
                n += c == t ? 4 : 0;
                break;
        }
    }
    return n;
}

}  // namespace

void SortHand(PlyDat& p) {
    // Insertion sort: the hand is short and nearly in order (one tile added or taken out).
    // 0 (no tile) after every code.
    const auto before = [](PiCode a, PiCode b) {
        // Subtracting 1 as unsigned turns 0 into 65535, so empty slots sort last: 5 against 0
        // compares 4 with 65535.
        return static_cast<uint16_t>(a - 1) < static_cast<uint16_t>(b - 1);
    };
    for (auto i = p.TPi.begin() + 1; i != p.TPi.end(); ++i) {
        const PiCode t = *i;
        auto j = i;
        for (; j != p.TPi.begin() && before(t, *(j - 1)); --j) *j = *(j - 1);
        *j = t;
    }
    // Recounts up to the first empty slot, which the sort has moved behind every tile.
    p.TPiCnt = 0;
    while (p.TPiCnt < kHandMax && p.TPi[p.TPiCnt + 1] != 0) ++p.TPiCnt;
}

bool RemoveFromHand(PlyDat& p, PiCode tile) {
    for (int i = 1; i <= p.TPiCnt; ++i) {
        if (p.TPi[i] == tile) {
            // Emptying the slot and sorting both closes the gap and lowers TPiCnt by one.
            p.TPi[i] = 0;
            SortHand(p);
            return true;
        }
    }
    return false;
}

bool TakePon(PlyDat& p, PiCode tile) {
    int held = 0;
    for (int i = 1; i <= p.TPiCnt; ++i) held += p.TPi[i] == tile;
    // Both checks run before anything changes, so a refusal leaves the side untouched.
    if (held < 2 || p.MtCnt >= 4) return false;
    int used = 0;
    // Only two copies are used, so a third copy stays in the hand.
    for (int i = 1; i <= p.TPiCnt && used < 2; ++i) {
        if (p.TPi[i] == tile) p.TPi[i] = 0, ++used;
    }
    ++p.MtCnt;
    p.MtPi[p.MtCnt] = tile;
    p.MtKind[p.MtCnt] = kMtPon;
    p.MtLast = p.MtCnt;
    p.NakiFlg = 1;
    SortHand(p);
    return true;
}

PlyCounts CountPly(const PlyDat& p) {
    PlyCounts k;
    for (int i = 1; i <= p.TPiCnt; ++i) ++k.concealed[p.TPi[i]];
    for (int i = 1; i <= p.MtCnt; ++i) {
        const PiCode t = p.MtPi[i];
        switch (p.MtKind[i]) {
            case kMtChii:
                ++k.meld[t], ++k.meld[t + 1], ++k.meld[t + 2];
                break;
            case kMtPon:
                k.meld[t] = static_cast<int16_t>(k.meld[t] + 3);
                // Lets a caller find the pon meld of a code, for example to extend it.
                k.ponIdx[t] = static_cast<int16_t>(i);
                break;
            default:
                k.meld[t] = static_cast<int16_t>(k.meld[t] + 4);
                break;
        }
    }
    for (int c = 1; c <= core::kMaxCode; ++c)
        k.all[c] = static_cast<int16_t>(k.concealed[c] + k.meld[c]);
    return k;
}

bool CheckMentsu(const PiMap& counts) {
    return core::HandSplit(counts) != 0;
}

int CalMachi(const PlyDat& p, PiCode without, MachiDat& machi) {
    // The melds matter only for the few codes that complete the hand: no full count of them.
    // held[n] has a bit per kind held at least n times, for seven pairs and 国士無双.
    PiMap concealed;
    std::array<uint64_t, 8> held{};
    for (int i = 1; i <= p.TPiCnt; ++i) {
        const PiCode t = p.TPi[i];
        // held[n] gains the kind's bit when its count reaches n. A pair sets the bit in held[1]
        // and held[2]. The mask & 7 keeps the index inside the array.
        held[static_cast<size_t>(++concealed[t] & 7)] |= uint64_t{1} << t;
    }
    if (without != 0)
        held[static_cast<size_t>(concealed[without]-- & 7)] &= ~(uint64_t{1} << without);
    machi = MachiDat{};
    // Sets with or without the pair: CheckMentsu of the hand with each tile added.
    const core::ShapeWaits w = core::FindShapeWaits(concealed);
    const uint64_t waits = w.sets | w.pair;
    for (uint64_t b = waits; b != 0; b &= b - 1) {
        const int c = std::countr_zero(b);
        // Skips a wait whose four copies are already in the hand and melds; a fifth copy cannot be
        // drawn.
        if (concealed[c] + MeldTiles(p, c) >= 4) continue;
        ++machi.m[0];
        machi.m[c] = 1;
    }
    if (machi.m[0] > 0) return 1;
    // Seven pairs and thirteen orphans need a closed hand.
    if (p.MtCnt > 0) return 0;
    // once holds kinds held exactly one time, twice holds kinds held exactly two times; a kind
    // held four times is in neither.
    const uint64_t once = held[1] & ~held[2], twice = held[2] & ~held[3];
    if (std::popcount(once) == 1 && std::popcount(twice) == 6) {
        machi.m[0] = 1;
        machi.m[std::countr_zero(once)] = 1;
        return 1;
    }
    // 国士無双 waits need twelve of the thirteen kinds.
    if (std::popcount(held[1] & kYaoBits) < 12) return 0;
    int present = 0, yaoPairs = 0;
    PiCode missing = 0;
    for (PiCode c : kYaoTiles) {
        // A kind held 0 or 3 or more times becomes the missing one.
        const int n = concealed[c];
        if (n == 1 || n == 2) {
            ++present;
        } else {
            missing = c;
        }
        yaoPairs += n == 2;
    }
    if (present == 13) {
        machi.m[0] = 13;
        for (PiCode c : kYaoTiles) machi.m[c] = 1;
    } else if (present == 12 && yaoPairs == 1) {
        machi.m[0] = 1;
        machi.m[missing] = 1;
    }
    return machi.m[0] > 0 ? 1 : 0;
}

int CheckFuriten(const PlyDat& side, const PlyDat& opp, const MachiDat& machi) {
    for (int i = 1; i <= side.SuteCnt; ++i) {
        if (machi.m[side.SutePi[i]] == 1) return 1;
    }
    if (side.Reach > 0) {
        // Starts after the opponent discards counted at the riichi and stops before the latest
        // one.
        for (int i = side.ReachCnt[2] + 1; i <= opp.SuteCnt - 1; ++i) {
            if (machi.m[opp.SutePi[i]] == 1) return 1;
        }
    }
    return 0;
}

bool IsAgariShape(const PiMap& concealed, bool open) {
    if (CheckMentsu(concealed)) return true;
    if (open) return false;
    return Chiitoi(concealed) || Kokusi(concealed);
}

}  // namespace saplomu
