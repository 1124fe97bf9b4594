/*
 * Finds every reading of a winning hand and keeps the best one. CheckAgari checks the input,
 * merges the melds into totals and counts dora. It then tries 国士無双, then seven pairs and the
 * recursive split into a pair and sets. Each complete split is scored for yakuman and, when no
 * yakuman candidate exists, for normal yaku. Candidates are stored from index 1, and the Select
 * methods copy the winner into index 0. The situation and the search state live in members, so one
 * evaluator runs one CheckAgari at a time.
 */
#include "check_agari.h"

#include <algorithm>
#include <bit>

#include "shape_table.h"

namespace core {

namespace {

// Codes that are no tile, counts above four and melds on impossible tiles never win; the
// tables indexed by class or code must not see them.
// handPresent gets the bit per code of the concealed tiles: one pass serves every later test.
bool ValidInput(const AgariSit& sit, int mtSum, uint64_t& handPresent) {
    unsigned over = 0;
    uint64_t bits = 0;
    for (int c = 1; c <= kMaxCode; ++c) {
        // The cast turns a negative count into a large value; -1 becomes 65535, so it is also
        // caught as over four.
        over |= static_cast<uint16_t>(sit.TPiMap[c]) > 4;
        bits |= uint64_t{sit.TPiMap[c] != 0} << c;
    }
    handPresent = bits;
    if (over || (bits & ~kTileBits) != 0) return false;
    for (int i = 1; i <= mtSum; ++i) {
        const int pi = sit.MtPi[i], kind = sit.MtKind[i];
        // A meld kind must lie between kTii and kAnkan. A chi's middle must be a suited tile
        // numbered 2 to 8, so that both of its neighbours exist.
        if (!IsTile(pi) || kind < kTii || kind > kAnkan) return false;
        if (kind == kTii && (Suit(pi) == 0 || Num(pi) < 2 || Num(pi) > 8)) return false;
    }
    return IsTile(sit.AgariPi);
}

// The concealed pair, run (by its middle) and triplet of every code, made once: the search
// copies them into place instead of building one at every step.
struct ConcealedSets {
    // One row per kind from kJanto to kKootu and one entry per code from 0 to kMaxCode, each made
    // as a concealed set.
    DimRange<MentsSet, 0, kMaxCode> of[3];
    ConcealedSets() {
        for (int kind = kJanto; kind <= kKootu; ++kind) {
            for (int c = 0; c <= kMaxCode; ++c)
                of[kind][c] = MakeMentsSet(static_cast<PiCode>(c), kind, false);
        }
    }
};

const ConcealedSets& Concealed() {
    static const ConcealedSets sets;
    return sets;
}

}  // namespace

// Returns 0 when a candidate is chosen. It returns 1 for bad input, for no reading, or when the
// best normal reading has no yaku han.
int AgariEvaluator::CheckAgari(const AgariSit& sit) {
    sit_ = &sit;
    NmlCandSum = 0;
    ManCandSum = 0;
    Summary = AgariSummary{};
    kokusi_ = false;
    // MtSum is clamped to 0..4 for every later loop over the meld slots.
    mtSum_ = sit.MtSum < 0 ? 0 : (sit.MtSum > 4 ? 4 : sit.MtSum);
    uint64_t handPresent = 0;
    if (!ValidInput(sit, mtSum_, handPresent)) return 1;
    SetPiMapTotal(sit, handPresent, tot_);
    present_ = tot_.present;
    // Each indicator adds the count of the tile it points at.
    int dora = 0;
    // Melded tiles count too, because tot_ includes them. Two indicators pointing at a tile held
    // three times give 6.
    const int indicators = std::clamp<int>(sit.DoraIndiSum, 0, 8);
    for (int i = 1; i <= indicators; ++i) {
        if (IsTile(sit.DoraIndi[i])) dora += tot_.total[DoraOf(sit.DoraIndi[i])];
    }
    doraSum_ = static_cast<int16_t>(dora);

    // When 国士無双 yields a candidate, the seven-pairs test and the set search are skipped.
    CheckKokusi();
    if (ManCandSum == 0) {
        CheckChiitoi();

        sets_ = MentsSets{};
        for (int i = 1; i <= mtSum_; ++i) {
            // With meldsFromSlot1, the melds fill slots 1 upward and the search starts after them.
            // Otherwise the first meld goes to slot 4 and the search starts at slot 1.
            const int slot = v_.meldsFromSlot1 ? i : 5 - i;
            sets_[slot] = MakeMentsSet(sit.MtPi[i], sit.MtKind[i], true);
        }
        // Readings are enumerated only when the shape table says there is one.
        if (HandSplit(sit.TPiMap) == kSplitPair) {
            // left_ is the working copy that the search takes from and puts back into. leftBits_
            // marks the codes that still hold tiles.
            left_ = sit.TPiMap;
            leftBits_ = handPresent;
            SearchMents(v_.meldsFromSlot1 ? mtSum_ + 1 : 1, false);
        }
    }

    if (ManCandSum == 0) {
        if (NmlCandSum == 0) return 1;
        SelectNmlCand();
        const YakuNmlRes& c = NmlCand[0];
        // HanSum excludes dora, so a reading whose only han come from dora is no win.
        if (c.HanSum <= 0) return 1;
        // Only the Calculator program fills Summary; for the others it stays zeroed.
        if (v_.program == Program::Calculator) {
            Summary.Kind = 2;
            Summary.ChiitoiFlg = c.ChiitoiFlg;
            Summary.PinhuFlg = c.PinhuFlg;
            Summary.LimitFlg = c.HanTotal >= 5;
            // For example, 4 han with 90 fu sets Over80Flg.
            Summary.Over80Flg = c.HanTotal < 5 && c.Kihonhu > 80;
        }
        return 0;
    }
    SelectManCand();
    if (v_.program == Program::Calculator) {
        Summary.Kind = 1;
        if (!kokusi_) Summary.ChiitoiFlg = ManCand[0].ChiitoiFlg;
    }
    return 0;
}

void AgariEvaluator::SearchMents(int slot, bool pairTaken) {
    if (leftBits_ == 0) {
        // A slot left unfilled means the tiles did not match the meld count.
        if (!pairTaken || slot != 5 - (v_.meldsFromSlot1 ? 0 : mtSum_)) return;
        SetMentsStat(sets_, stat_);
        DetectYakuMan();
        if (ManCandSum == 0) DetectYakuNml();
        return;
    }
    // The lowest code still holding tiles; the counts are taken here and put back after.
    const int c = std::countr_zero(leftBits_);
    const ConcealedSets& made = Concealed();
    const auto take = [this](int code, int count) {
        left_[code] = static_cast<int16_t>(left_[code] - count);
        if (left_[code] == 0) leftBits_ &= ~(uint64_t{1} << code);
    };
    const auto putBack = [this](int code, int count) {
        left_[code] = static_cast<int16_t>(left_[code] + count);
        leftBits_ |= uint64_t{1} << code;
    };
    if (slot <= 4) {
        // c > 9 keeps codes 1 to 7 out of runs, and Num(c) <= 7 keeps c+2 in the same suit. The
        // run is stored by its middle tile, c+1.
        if (c > 9 && Num(c) <= 7 && left_[c + 1] > 0 && left_[c + 2] > 0) {
            sets_[slot] = made.of[kSyuntu][c + 1];
            take(c, 1), take(c + 1, 1), take(c + 2, 1);
            SearchMents(slot + 1, pairTaken);
            putBack(c, 1), putBack(c + 1, 1), putBack(c + 2, 1);
        }
        if (left_[c] > 2) {
            sets_[slot] = made.of[kKootu][c];
            take(c, 3);
            SearchMents(slot + 1, pairTaken);
            putBack(c, 3);
        }
    }
    // The pair goes to slot 0 and the slot number does not change. Only one pair is allowed per
    // reading.
    if (!pairTaken && left_[c] > 1) {
        sets_[0] = made.of[kJanto][c];
        take(c, 2);
        SearchMents(slot, true);
        putBack(c, 2);
    }
}

void AgariEvaluator::CheckKokusi() {
    static constexpr uint64_t kYao = [] {
        uint64_t m = 0;
        for (const PiCode c : kAllTiles) {
            if (PiAttrTbl[c].IsYao) m |= uint64_t{1} << c;
        }
        return m;
    }();
    const AgariSit& s = *sit_;
    // With kokusiOpenOnly, only NakiFlg stops the check; otherwise any meld at all does.
    if (v_.kokusiOpenOnly ? s.NakiFlg != 0 : s.MtSum > 0) return;
    // Thirteen kinds, all terminals and honours, one of them twice.
    if (present_ != kYao) return;
    int twice = 0, tiles = 0;
    for (const PiCode c : kAllTiles) {
        twice += s.TPiMap[c] == 2;
        tiles += s.TPiMap[c];
    }
    if (twice != 1 || tiles != 14) return;
    YakuManRes& c = NewManCand();
    SetMan(c.YakuManFlg, YakuMan::Kokusi);
    CheckFirstTurnYakuman(c.YakuManFlg);
    c.KokusiFlg = 1;
    kokusi_ = true;
    CalManScore(c);
    ++ManCandSum;
}

void AgariEvaluator::CheckChiitoi() {
    const AgariSit& s = *sit_;
    // No calls are allowed, and exactly seven distinct codes must be present.
    if (s.NakiFlg || std::popcount(present_) != 7) return;
    int pairs = 0;
    for (int c = 1; c <= kMaxCode; ++c) {
        if (s.TPiMap[c] == 2) {
            ++pairs;
        } else if (s.TPiMap[c] != 0) {
            return;
        }
    }
    if (pairs != 7) return;

    Dim<int16_t, kManIds> flags;
    CheckFirstTurnYakuman(flags);
    CheckTuuRou(flags);
    bool wheel = true;
    // Pairs at every code from 22 to 28 set 大車輪.
    for (int c = 22; c <= 28; ++c) wheel = wheel && s.TPiMap[c] == 2;
    if (wheel) SetMan(flags, YakuMan::Daisyarin);
    // Any yakuman flag makes a yakuman candidate in place of the normal seven-pairs reading.
    if (SumDimInt(flags) > 0) {
        YakuManRes& c = NewManCand();
        c.YakuManFlg = flags;
        c.ChiitoiFlg = 1;
        CalManScore(c);
        ++ManCandSum;
        return;
    }
    // At most kCandMax normal candidates are stored; NewNmlCand writes at index NmlCandSum+1.
    if (NmlCandSum >= kCandMax) return;
    YakuNmlRes& c = NewNmlCand();
    SetHan(c, Yaku::Chiitoi, 2);
    CheckMenzen(c);
    CheckTanyao(c);
    CheckHoniti(c);
    CheckReachDora(c);
    c.ChiitoiFlg = 1;
    c.HanSum = static_cast<int16_t>(SumDimInt(c.YakuNmlHan));
    c.HanTotal = static_cast<int16_t>(c.HanSum + c.DoraSum);
    CalKihonhu(c);
    CalPoints(c);
    ++NmlCandSum;
}

YakuNmlRes& AgariEvaluator::NewNmlCand() {
    // Index 0 is reserved for the selected best. The slot is cleared here, and the caller raises
    // the count only after filling it.
    YakuNmlRes& c = NmlCand[NmlCandSum + 1];
    c = YakuNmlRes{};
    return c;
}

YakuManRes& AgariEvaluator::NewManCand() {
    YakuManRes& c = ManCand[ManCandSum + 1];
    c = YakuManRes{};
    return c;
}

// The best reading has the highest TotalScore, then the most HanSum, then the most HuRaw. On a
// full tie the earlier reading stays; of two 8,000-point readings, the one with more han wins.
void AgariEvaluator::SelectNmlCand() {
    NmlCand[0] = NmlCand[1];
    for (int i = 2; i <= NmlCandSum; ++i) {
        const YakuNmlRes& c = NmlCand[i];
        const YakuNmlRes& best = NmlCand[0];
        if (c.TotalScore != best.TotalScore) {
            if (c.TotalScore > best.TotalScore) NmlCand[0] = c;
        } else if (c.HanSum != best.HanSum) {
            if (c.HanSum > best.HanSum) NmlCand[0] = c;
        } else if (c.HuRaw > best.HuRaw) {
            NmlCand[0] = c;
        }
    }
}

void AgariEvaluator::SelectManCand() {
    ManCand[0] = ManCand[1];
    for (int i = 2; i <= ManCandSum; ++i) {
        // The highest ManBai wins, and on a tie the earlier candidate stays.
        if (ManCand[i].ManBai > ManCand[0].ManBai) ManCand[0] = ManCand[i];
    }
}

void AgariEvaluator::SetHan(YakuNmlRes& c, Yaku y, int han) const {
    // An id of 0 or less means the program lacks that yaku: SetHan then writes nothing and Han
    // returns 0.
    const int id = YakuId(v_.program, y);
    if (id > 0) c.YakuNmlHan[id] = static_cast<int16_t>(han);
}

int AgariEvaluator::Han(const YakuNmlRes& c, Yaku y) const {
    const int id = YakuId(v_.program, y);
    return id > 0 ? c.YakuNmlHan[id] : 0;
}

void AgariEvaluator::SetMan(Dim<int16_t, kManIds>& flags, YakuMan y) const {
    const int id = YakuManId(v_.program, y);
    if (id > 0) flags[id] = 1;
}

}  // namespace core
