#include "check_agari.h"

#include <algorithm>
#include <bit>

namespace core {

struct AgariEvaluator::Search {
    PiMap counts;
    uint64_t left = 0;  // bit per code whose count is above zero
    int16_t pairTaken = 0;
    int16_t slot = 1;
};

namespace {

// Codes that are no tile, counts above four and melds on impossible tiles never win; the
// tables indexed by class or code must not see them.
bool ValidInput(const AgariSit& sit, int mtSum) {
    unsigned over = 0;
    for (int c = 1; c <= kMaxCode; ++c) over |= static_cast<uint16_t>(sit.TPiMap[c]) > 4;
    if (over || (PresentMask(sit.TPiMap) & ~kTileBits) != 0) return false;
    for (int i = 1; i <= mtSum; ++i) {
        const int pi = sit.MtPi[i], kind = sit.MtKind[i];
        if (!IsTile(pi) || kind < kTii || kind > kAnkan) return false;
        if (kind == kTii && (Suit(pi) == 0 || Num(pi) < 2 || Num(pi) > 8)) return false;
    }
    return IsTile(sit.AgariPi);
}

}  // namespace

int AgariEvaluator::CheckAgari(const AgariSit& sit) {
    sit_ = &sit;
    NmlCandSum = 0;
    ManCandSum = 0;
    Summary = AgariSummary{};
    kokusi_ = false;
    mtSum_ = sit.MtSum < 0 ? 0 : (sit.MtSum > 4 ? 4 : sit.MtSum);
    if (!ValidInput(sit, mtSum_)) return 1;
    SetPiMapTotal(sit, tot_);
    present_ = tot_.present;
    // Each indicator adds the count of the tile it points at.
    int dora = 0;
    const int indicators = std::clamp<int>(sit.DoraIndiSum, 0, 8);
    for (int i = 1; i <= indicators; ++i) {
        if (IsTile(sit.DoraIndi[i])) dora += tot_.total[DoraOf(sit.DoraIndi[i])];
    }
    doraSum_ = static_cast<int16_t>(dora);

    CheckKokusi();
    if (ManCandSum == 0) {
        CheckChiitoi();

        sets_ = MentsSets{};
        for (int i = 1; i <= mtSum_; ++i) {
            const int slot = v_.meldsFromSlot1 ? i : 5 - i;
            sets_[slot] = MakeMentsSet(sit.MtPi[i], sit.MtKind[i], true);
        }
        Search r;
        r.counts = sit.TPiMap;
        r.left = PresentMask(sit.TPiMap);
        r.slot = static_cast<int16_t>(v_.meldsFromSlot1 ? mtSum_ + 1 : 1);
        SearchMents(r);
    }

    if (ManCandSum == 0) {
        if (NmlCandSum == 0) return 1;
        SelectNmlCand();
        const YakuNmlRes& c = NmlCand[0];
        if (c.HanSum <= 0) return 1;
        if (v_.program == Program::Calculator) {
            Summary.Kind = 2;
            Summary.ChiitoiFlg = c.ChiitoiFlg;
            Summary.PinhuFlg = c.PinhuFlg;
            Summary.LimitFlg = c.HanTotal >= 5;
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

void AgariEvaluator::SearchMents(const Search& r) {
    if (r.left == 0) {
        // A slot left unfilled means the tiles did not match the meld count.
        if (r.pairTaken == 0 || r.slot != 5 - (v_.meldsFromSlot1 ? 0 : mtSum_)) return;
        SetMentsStat(sets_, stat_);
        DetectYakuMan();
        if (ManCandSum == 0) DetectYakuNml();
        return;
    }
    // The lowest code still holding tiles.
    const int c = std::countr_zero(r.left);
    const auto take = [](Search& n, int code, int count) {
        n.counts[code] = static_cast<int16_t>(n.counts[code] - count);
        if (n.counts[code] == 0) n.left &= ~(uint64_t{1} << code);
    };
    if (r.slot <= 4) {
        if (c > 9 && Num(c) <= 7 && r.counts[c + 1] > 0 && r.counts[c + 2] > 0) {
            sets_[r.slot] = MakeMentsSet(static_cast<PiCode>(c + 1), kSyuntu, false);
            Search n = r;
            take(n, c, 1);
            take(n, c + 1, 1);
            take(n, c + 2, 1);
            ++n.slot;
            SearchMents(n);
        }
        if (r.counts[c] > 2) {
            sets_[r.slot] = MakeMentsSet(static_cast<PiCode>(c), kKootu, false);
            Search n = r;
            take(n, c, 3);
            ++n.slot;
            SearchMents(n);
        }
    }
    if (r.pairTaken == 0 && r.counts[c] > 1) {
        sets_[0] = MakeMentsSet(static_cast<PiCode>(c), kJanto, false);
        Search n = r;
        take(n, c, 2);
        n.pairTaken = 1;
        SearchMents(n);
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
    for (int c = 22; c <= 28; ++c) wheel = wheel && s.TPiMap[c] == 2;
    if (wheel) SetMan(flags, YakuMan::Daisyarin);
    if (SumDimInt(flags) > 0) {
        YakuManRes& c = NewManCand();
        c.YakuManFlg = flags;
        c.ChiitoiFlg = 1;
        CalManScore(c);
        ++ManCandSum;
        return;
    }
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
    YakuNmlRes& c = NmlCand[NmlCandSum + 1];
    c = YakuNmlRes{};
    return c;
}

YakuManRes& AgariEvaluator::NewManCand() {
    YakuManRes& c = ManCand[ManCandSum + 1];
    c = YakuManRes{};
    return c;
}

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
        if (ManCand[i].ManBai > ManCand[0].ManBai) ManCand[0] = ManCand[i];
    }
}

void AgariEvaluator::SetHan(YakuNmlRes& c, Yaku y, int han) const {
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
