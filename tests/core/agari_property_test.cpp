// Properties over many random winning hands.
#include <gtest/gtest.h>

#include "core/check_agari.h"
#include "core/score.h"
#include "tests/support/random_hand.h"

namespace core {
namespace {

// The fu of a set as the fu table gives it: 明刻 2 / 4, 暗刻 4 / 8, 明槓 8 / 16,
// 暗槓 16 / 32 (simples / terminals and honours); a run 0.
int SetFuByTable(const MentsSet& m) {
    if (m.kind == kSyuntu) return 0;
    static constexpr int kTable[2][2][2] = {{{2, 4}, {4, 8}}, {{8, 16}, {16, 32}}};
    return kTable[m.kind == kKantu][m.Naki == 0][m.Atri != 2];
}

// The itemised fu of a normal candidate, checked item by item against the stated rule.
void ExpectFuItems(const YakuNmlRes& r, const AgariSit& s) {
    const bool tumo = s.AgariKind == kTumo;
    if (r.ChiitoiFlg) {
        EXPECT_EQ(r.HuRaw, 25);
        EXPECT_EQ(r.Kihonhu, 25);
        return;
    }
    if (r.PinhuFlg) {
        EXPECT_EQ(r.HuRaw, tumo ? 20 : 30);
        EXPECT_EQ(r.Kihonhu, r.HuRaw);
        return;
    }
    EXPECT_EQ(r.FuteiHu, 20);
    EXPECT_EQ(r.TumoHu, tumo ? 2 : 0);
    EXPECT_EQ(r.MenzenHu, !s.NakiFlg && !tumo ? 10 : 0);
    const bool oneSided =
        r.MachiKind == kTanki || r.MachiKind == kPenchan || r.MachiKind == kKanchan;
    EXPECT_EQ(r.MachiHu, oneSided ? 2 : 0);
    const PiCode pair = r.ments.sets[0].Pi;
    const int pairFu = 2 * IsDragon(pair) + 2 * (pair == s.BaKaze) + 2 * (pair == s.ZaKaze);
    EXPECT_EQ(r.ments.sets[0].Hu, pairFu);
    int sum = r.FuteiHu + r.TumoHu + r.MenzenHu + r.MachiHu + pairFu;
    for (int i = 1; i <= 4; ++i) {
        const MentsSet& m = r.ments.sets[i];
        // A シャンポン ロン leaves the completed triplet counted as open.
        const bool halved = r.MachiKind == kSyanpon && !tumo && m.AgariPi != 0;
        EXPECT_EQ(m.Hu, SetFuByTable(m) / (halved ? 2 : 1)) << "set " << i;
        sum += m.Hu;
    }
    EXPECT_EQ(r.HuRaw, sum) << "the items add up to the raw fu";
    const int rounded = (r.HuRaw + 9) / 10 * 10;
    EXPECT_EQ(r.Kihonhu, rounded == 20 ? 30 : rounded);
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
            ExpectFuItems(r, s);
            if (HasFailure()) return;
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
