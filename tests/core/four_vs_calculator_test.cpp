// The four-player evaluator against the calculator's CheckAgari on the same hands: the
// same yaku where the rules agree, and the known differences where they do not.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <sstream>

#include "core/check_agari.h"
#include "core/search_agari.h"
#include "tests/core/four_hand.h"
#include "tests/support/hand_builder.h"
#include "tests/support/random_hand.h"

namespace core {
namespace {

using testing_support::Sit;

// Yaku tokens ("平和1") sorted, so the two programs' id orders compare equal.
std::string Sorted(const std::string& line) {
    // The rfind from 0 is a prefix test. Tokens starting with ドラ are dropped, because the dora
    // count is compared on its own.
    std::istringstream in(line);
    std::vector<std::string> tokens;
    for (std::string t; in >> t;) {
        if (t.rfind("ドラ", 0) != 0) tokens.push_back(t);
    }
    std::sort(tokens.begin(), tokens.end());
    std::string s;
    for (const std::string& t : tokens) s += t + ' ';
    return s;
}

// Names each normal yaku with nonzero han in id order, as 平和1, so that Sorted can line it up with
// the calculator's line.
std::string FourLine(const YakuRes& r) {
    std::string s;
    for (int id = 1; id <= kFourNmlIds; ++id) {
        if (r.YakuNmlHan[id] == 0) continue;
        s += std::string(YakuById(Program::FourPlayer, id)->name) +
             std::to_string(r.YakuNmlHan[id]) + ' ';
    }
    return s;
}

// Every reading with yaku, as sorted yaku plus fu (fu left out on a rinshan tsumo,
// where the four-player game gives no tsumo fu).
std::set<std::string> CalcReadings(const AgariEvaluator& ev) {
    std::set<std::string> out;
    // Candidates with no han carry no yaku and are skipped. The set ignores order and merges
    // readings that come out the same.
    for (int i = 1; i <= ev.NmlCandSum; ++i) {
        const YakuNmlRes& c = ev.NmlCand[i];
        if (c.HanSum <= 0) continue;
        const std::string line = Sorted(testing_support::YakuLine(c, Program::Calculator));
        const bool rinshan = line.find("嶺上開花") != std::string::npos;
        out.insert(line + (rinshan ? "" : std::to_string(c.Kihonhu)));
    }
    return out;
}

std::set<std::string> FourReadings(const FourAgariEvaluator& ev) {
    std::set<std::string> out;
    for (int i = 1; i <= ev.YakuResSum(); ++i) {
        const YakuRes& c = ev.Cand(i);
        // Only normal readings are compared here; yakuman are checked by their multiple in the
        // test.
        if (c.ResKind != kResNml) continue;
        const std::string line = Sorted(FourLine(c));
        const bool rinshan = line.find("嶺上開花") != std::string::npos;
        out.insert(line + (rinshan ? "" : std::to_string(c.Hu)));
    }
    return out;
}

TEST(FourVsCalculator, RandomHandsAgreeWhereTheRulesAgree) {
    // The fixed seed keeps the 20000 hands the same on every run.
    std::mt19937 rng(20261212);
    AgariEvaluator calc;
    FourAgariEvaluator four;
    int wins = 0, yakuman = 0;
    for (int n = 0; n < 20000; ++n) {
        AgariSit sit = testing_support::RandomWinningHand(rng);
        // The generator can pair a rinshan tsumo with no kan among the melds. Such hands are moved
        // to normal timing so that both programs judge a possible situation.
        if (sit.TkKind == kTkRinshan && sit.AgariKind == kTumo) {
            // A replacement draw follows a kan of the winner's, which ends ippatsu.
            bool kan = false;
            for (int i = 1; i <= sit.MtSum; ++i) kan = kan || sit.MtKind[i] >= kMinkan;
            sit.TkKind = kan ? kTkRinshan : kTkNormal;
            sit.Ippatu = 0;
        }
        const test::FourHand h = test::FromSit(sit);
        // CheckAgari returns 0 for a win.
        const bool calcWins = calc.CheckAgari(sit) == 0;
        const YakuRes& r = four.SearchAgari(h.ply, h.ba, h.req);
        SCOPED_TRACE(testing::Message() << "hand " << n);
        // Both programs must agree on whether the hand wins at all before their yaku are compared.
        ASSERT_EQ(calcWins, r.ResKind >= kResNml);
        if (!calcWins) continue;
        ++wins;
        if (calc.ManCandSum > 0) {
            ++yakuman;
            ASSERT_EQ(r.ResKind, kResMan);
            // Yakuman are compared by multiple: the calculator's ManBai, scaled by 100, against
            // HanKey.
            ASSERT_EQ(calc.ChosenMan().ManBai * 100, r.HanKey());
            continue;
        }
        ASSERT_EQ(r.ResKind, kResNml);
        ASSERT_EQ(CalcReadings(calc), FourReadings(four));
        // Sums[3] is matched against the dora count that Sorted left out.
        ASSERT_EQ(calc.ChosenNml().DoraSum, r.Sums[3]);
    }
    // These lower bounds stop the test from passing on a generator that seldom wins or never makes
    // a yakuman.
    EXPECT_GT(wins, 5000);
    EXPECT_GT(yakuman, 0);
}

// A tsumo on the replacement tile after an ankan. The calculator counts tsumo fu and reaches 50,
// while the four-player evaluator gives none and stops at 40.
TEST(FourVsCalculator, RinshanFuDiffers) {
    AgariEvaluator calc;
    FourAgariEvaluator four;
    HandRequest req;
    req.hand = "444p678s567s99s";
    req.melds = {"ankan 2222m"};
    req.win = "8s";
    req.seat = 2;
    req.tsumo = true;
    req.timing = kTkRinshan;
    const AgariSit sit = Sit(req);
    ASSERT_EQ(calc.CheckAgari(sit), 0);
    EXPECT_EQ(calc.ChosenNml().Kihonhu, 50);
    const test::FourHand h = test::FromSit(sit);
    EXPECT_EQ(four.SearchAgari(h.ply, h.ba, h.req).Hu, 40);
}

// The calculator returns 1, no win, for this first-turn tsumo. The four-player evaluator with
// SiisanputooFlg set scores it as a yakuman. FirstDraw clears discards and calls so that
// first-turn timing holds.
TEST(FourVsCalculator, SiisanputooIsAWinOnlyInTheFourPlayerGame) {
    AgariEvaluator calc;
    FourAgariEvaluator four;
    HandRequest req;
    req.hand = "147m258p369s12344z";
    req.win = "4z";
    req.seat = 2;
    req.tsumo = true;
    req.timing = kTkFirstTurn;
    const AgariSit sit = Sit(req);
    EXPECT_EQ(calc.CheckAgari(sit), 1);
    test::FourHand h = test::FirstDraw(test::FromSit(sit), false);
    h.ba.SiisanputooFlg = 1;
    EXPECT_EQ(four.SearchAgari(h.ply, h.ba, h.req).ResKind, kResMan);
}

}  // namespace
}  // namespace core
