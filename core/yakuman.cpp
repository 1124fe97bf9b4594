// Yakuman of one standard reading and the tests shared with the other shapes.
#include "check_agari.h"

namespace core {
namespace {

// Builds a 64-bit set with bit c raised for each listed code; for example, codes {1, 3} give
// 0b1010, which is 10. Every code must lie in 0..63, because shifting a 64-bit value by 64 or more
// is undefined.
constexpr uint64_t Mask(std::initializer_list<int> codes) {
    uint64_t m = 0;
    for (int c : codes) m |= uint64_t{1} << c;
    return m;
}
// Tile-code sets used as subset tests against present_: a hand qualifies only when present_ has no
// bit outside the set.
constexpr uint64_t kGreen = Mask({kHatu, 32, 33, 34, 36, 38});
constexpr uint64_t kPeacock = Mask({kTyun, 31, 35, 37, 39});

}  // namespace

// Collects every yakuman this reading of the hand earns into flags, then stores a scored candidate
// only if at least one flag is set and the candidate table still has room.
void AgariEvaluator::DetectYakuMan() {
    const AgariSit& s = *sit_;
    const MentsStat& st = stat_;
    const PiMap& total = tot_.total;
    Dim<int16_t, kManIds> flags;

    if (SumDimInt(st.KooCnt, kHaku, kTyun) == 3) SetMan(flags, YakuMan::Daisangen);
    // Needs four triplets and no called sets, and either a tsumo or a winning tile equal to
    // sets_[0].Pi, so that a ron which completed a triplet does not count.
    if (st.KooSum == 4 && !s.NakiFlg && (s.AgariKind == kTumo || sets_[0].Pi == s.AgariPi)) {
        SetMan(flags, YakuMan::Suuankou);
    }
    if (st.KanSum == 4) SetMan(flags, YakuMan::Suukantu);
    // The wind triplet count serves both tests: four gives Daisuusii, while three plus one pair
    // among the wind codes gives Syousuusii.
    const int windSets = SumDimInt(st.KooCnt, kTon, kPei);
    if (windSets == 4) SetMan(flags, YakuMan::Daisuusii);
    if (windSets == 3 && SumDimInt(st.JanCnt, kTon, kPei) == 1) SetMan(flags, YakuMan::Syousuusii);
    // A subset test on tile codes: present_ with no bit outside kGreen passes.
    if ((present_ & ~kGreen) == 0) SetMan(flags, YakuMan::Ryuuiisou);

    const auto& suit = tot_.suitFlg;
    // suit[0] must be clear and exactly one of suit[1..3] set; b is that suit's base, for example
    // 20 for suit[2], so the checks read TPiMap[21] and TPiMap[29] at least 3 and TPiMap[22..28]
    // at least 1 each.
    if (!suit[0] && suit[1] + suit[2] + suit[3] == 1) {
        const int b = suit[1] ? 10 : suit[2] ? 20 : 30;
        bool nine = s.TPiMap[b + 1] >= 3 && s.TPiMap[b + 9] >= 3;
        for (int n = 2; n <= 8; ++n) nine = nine && s.TPiMap[b + n] >= 1;
        if (nine) SetMan(flags, YakuMan::Tyuuren);
    }

    // The remaining yakuman are tested only when SpYakuFlg is set.
    if (s.SpYakuFlg) {
        // Any single code whose run count reaches 4 qualifies.
        for (int code = 12; code <= 38; ++code) {
            if (st.SyunCnt[code] == 4) SetMan(flags, YakuMan::IsyokuYonjun);
        }
        // Four consecutive codes holding exactly one triplet each, for example 13, 14, 15 and 16;
        // with c up to 36 the test reads codes up to 39.
        for (int c = 11; c <= 36; ++c) {
            if (st.KooCnt[c] == 1 && st.KooCnt[c + 1] == 1 && st.KooCnt[c + 2] == 1 &&
                st.KooCnt[c + 3] == 1) {
                SetMan(flags, YakuMan::Suurenkou);
            }
        }
        // Only when suit[1] is the sole suit present: the sum of number times count over codes
        // 11..19 must reach 100, so three 9s alone contribute 27.
        if (!suit[0] && !suit[2] && !suit[3] && suit[1]) {
            int sum = 0;
            for (int n = 1; n <= 9; ++n) sum += total[10 + n] * n;
            if (sum >= 100) SetMan(flags, YakuMan::Hyakuman);
        }
        if ((present_ & ~kPeacock) == 0) SetMan(flags, YakuMan::Benikujaku);
    }

    // These add flags before the empty test, so a first-turn win or an all-honour hand alone still
    // creates a candidate.
    CheckFirstTurnYakuman(flags);
    CheckTuuRou(flags);
    if (SumDimInt(flags) == 0) return;
    // When the table is full, the reading is dropped without notice.
    if (ManCandSum >= kCandMax) return;
    // The flags, sets and stats are copied in, the winning set is marked, the candidate is scored,
    // and only then is ManCandSum raised.
    YakuManRes& c = NewManCand();
    c.YakuManFlg = flags;
    c.ments.sets = sets_;
    c.ments.stat = stat_;
    SetAgariPosMan(c.ments.sets);
    CalManScore(c);
    ++ManCandSum;
}

void AgariEvaluator::CheckFirstTurnYakuman(Dim<int16_t, kManIds>& flags) const {
    const AgariSit& s = *sit_;
    // Only a win of the first-turn kind with MtSum at zero can score here.
    if (s.TkKind != kTkFirstTurn || s.MtSum > 0) return;
    if (s.AgariKind == kTumo) {
        SetMan(flags, s.OyaFlg ? YakuMan::Tenhou : YakuMan::Tiihou);
    } else if (s.FuriZaKaze < s.ZaKaze) {
        SetMan(flags, YakuMan::Renhou);
    }
}

void AgariEvaluator::CheckTuuRou(Dim<int16_t, kManIds>& flags) const {
    // Each yakuman needs its own flag alone: f[0] without f[1] and f[2] gives Tuuiisou, and f[1]
    // without f[0] and f[2] gives Tinroutou.
    const auto& f = tot_.atriFlg;
    if (f[0] && !f[1] && !f[2]) SetMan(flags, YakuMan::Tuuiisou);
    if (f[1] && !f[0] && !f[2]) SetMan(flags, YakuMan::Tinroutou);
}

// Marks which set the winning tile completed: set 0 if its Pi matches; otherwise the first
// uncalled set among 1..4 that is a run within one of the tile (Pi 15 covers 14..16) or a triplet
// of it.
void AgariEvaluator::SetAgariPosMan(MentsSets& sets) const {
    const PiCode a = sit_->AgariPi;
    if (sets[0].Pi == a) {
        sets[0].AgariPi = a;
    } else {
        for (int i = 1; i <= 4; ++i) {
            MentsSet& m = sets[i];
            if (m.Naki) continue;
            const bool run = m.kind == kSyuntu && a >= m.Pi - 1 && a <= m.Pi + 1;
            if (run || (m.kind == kKootu && m.Pi == a)) {
                m.AgariPi = a;
                break;
            }
        }
    }
    SetMentsName(sets, sit_->AgariKind);
}

}  // namespace core
