// Properties over many random winning hands.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/check_agari.h"
#include "core/score.h"
#include "tests/support/random_hand.h"

namespace core {
namespace {

// The games' fu rule: score every place the winning tile can sit and keep the highest.
int BestReadingFu(const YakuNmlRes& r, const AgariSit& s) {
    const MentsSets& sets = r.ments.sets;
    const bool tumo = s.AgariKind == kTumo;
    int base = 20 + (tumo ? 2 : 0) + (!s.NakiFlg && !tumo ? 10 : 0);
    const PiCode p = sets[0].Pi;
    base += 2 * IsDragon(p) + 2 * (p == s.BaKaze) + 2 * (p == s.ZaKaze);
    int setFu[5] = {};
    for (int i = 1; i <= 4; ++i) {
        const MentsSet& m = sets[i];
        if (m.kind == kSyuntu) continue;
        int hu = m.kind == kKantu ? (m.Atri == 2 ? 8 : 16) : (m.Atri == 2 ? 2 : 4);
        if (!m.Naki) hu *= 2;
        setFu[i] = hu;
        base += hu;
    }
    int best = -1;
    const PiCode a = s.AgariPi;
    if (p == a) best = base + 2;
    for (int i = 1; i <= 4; ++i) {
        const MentsSet& m = sets[i];
        if (m.Naki) continue;
        if (m.kind == kSyuntu && a >= m.Pi - 1 && a <= m.Pi + 1) {
            const bool two =
                a == m.Pi || (m.Num == 2 && a == m.Pi + 1) || (m.Num == 8 && a == m.Pi - 1);
            best = std::max(best, base + (two ? 2 : 0));
        }
        if (m.kind == kKootu && m.Pi == a) best = std::max(best, base - (tumo ? 0 : setFu[i] / 2));
    }
    return best;
}

TEST(AgariProperties, RandomWinningHands) {
    std::mt19937 rng(20261212);
    AgariEvaluator calc;
    AgariEvaluator two(EvalVariant::TwoPlayer());
    int wins = 0;
    for (int n = 0; n < 20000; ++n) {
        const AgariSit s = testing_support::RandomWinningHand(rng);
        SCOPED_TRACE(n);
        const int result = calc.CheckAgari(s);
        // Both variants agree on whether a hand wins (the two-player game has no 槍槓).
        if (s.TkKind != kTkRinshan || s.AgariKind == kTumo) {
            ASSERT_EQ(two.CheckAgari(s), result);
        }
        if (result != 0) continue;
        ++wins;
        for (int i = 1; i <= calc.NmlCandSum; ++i) {
            const YakuNmlRes& r = calc.NmlCand[i];
            const bool tumo = s.AgariKind == kTumo;
            // Payments add up to the total.
            if (tumo && !s.TwoPlyFlg) {
                ASSERT_EQ(r.TotalScore, s.OyaFlg ? 3 * r.KoPay : r.OyaPay + 2 * r.KoPay);
            }
            ASSERT_EQ(r.HanTotal, r.HanSum + r.DoraSum);
            ASSERT_GE(r.Kihonhu, r.HuRaw);
            ASSERT_EQ(r.Kihonhu % 10 == 0 || r.ChiitoiFlg, true);
            if (!r.ChiitoiFlg && !r.PinhuFlg) {
                // The calculator's wait order gives the same fu as the best reading.
                ASSERT_EQ(r.HuRaw, BestReadingFu(r, s));
            }
            // The chosen candidate is never beaten on points.
            if (calc.ManCandSum == 0) {
                ASSERT_LE(r.TotalScore, calc.ChosenNml().TotalScore);
            }
        }
        // Point changes conserve points: the winner gains what the others pay plus sticks.
        const bool man = calc.ManCandSum > 0;
        const YakuNmlRes& nml = calc.ChosenNml();
        const YakuManRes& m = calc.ChosenMan();
        const Payment pay = man ? Payment{m.TotalScore, m.OyaPay, m.KoPay}
                                : Payment{nml.TotalScore, nml.OyaPay, nml.KoPay};
        const int winner = s.ZaKaze;
        const auto d =
            CalScorePM<4>(pay, 2, 1, winner, s.AgariKind == kTumo ? 0 : s.FuriZaKaze, 1, false);
        ASSERT_EQ(d[1] + d[2] + d[3] + d[4], 1000);
        ASSERT_GE(d[winner], pay.TotalScore + 1000);
    }
    EXPECT_GT(wins, 5000);
}

TEST(AgariProperties, TileOrderDoesNotMatter) {
    // The evaluator reads counts only: the same tiles in any order score the same.
    std::mt19937 rng(7);
    AgariEvaluator a, b;
    for (int n = 0; n < 2000; ++n) {
        AgariSit s = testing_support::RandomWinningHand(rng);
        AgariSit t = s;
        // Reorder the declared melds: the result must not change.
        for (int i = 1, j = s.MtSum; i < j; ++i, --j) {
            std::swap(t.MtPi[i], t.MtPi[j]);
            std::swap(t.MtKind[i], t.MtKind[j]);
        }
        const int ra = a.CheckAgari(s), rb = b.CheckAgari(t);
        ASSERT_EQ(ra, rb);
        if (ra == 0 && a.ManCandSum == 0) {
            ASSERT_EQ(a.ChosenNml().TotalScore, b.ChosenNml().TotalScore);
            ASSERT_EQ(a.ChosenNml().HuRaw, b.ChosenNml().HuRaw);
        }
    }
}

}  // namespace
}  // namespace core
