// The dealer rotation, honba, 西入 and 飛び decided between hands.
#include <gtest/gtest.h>

#include "table_fixture.h"

namespace quorint::test {
namespace {

// Inputs for one call to CheckRenchan. The defaults are 東2 with seat 2 dealing and one honba.
// Nobody has won, the draw is of kind 1, the dealer is not ready and every seat holds 25000. Each
// case changes only what it tests.
struct Before {
    int rule6 = 1, syaanyuu = 1, tobi = 0;
    int baKaze = 1, kyokuNo = 2, oya = 2, honba = 1;
    int winner = 0, rk = 1, oyaTenpai = 0;
    int32_t scores[4] = {25000, 25000, 25000, 25000};
};
struct After {
    int oya, baKaze, kyokuNo, honba;
    bool ended;
};

// Builds a fresh one-hanchan game with files off, sets the round and the outcome of the hand just
// played, runs CheckRenchan once and reads back the round it leaves; a Phase of 0 is taken as the
// game having ended.
After PlayCheck(const Before& b, TestScreen& screen) {
    Game g(screen, 1);
    g.Files.Enabled = false;
    g.Set.RuleOpt[kRuleRenchan] = static_cast<int16_t>(b.rule6);
    g.Set.RuleOpt[kRuleSyaanyuu] = static_cast<int16_t>(b.syaanyuu);
    g.Set.RuleOpt[kRuleTobi] = static_cast<int16_t>(b.tobi);
    g.Set.SiaiSum = 1;
    g.SiaiNo = 1;
    for (int s = 1; s <= 4; ++s) {
        // Player numbers equal seat numbers here, so the cases can speak of seats and players
        // alike.
        g.PlyNoOfSeat[s] = g.SeatOfPlyNo[s] = static_cast<int16_t>(s);
        g.Ply[s].Score = b.scores[s - 1];
    }
    g.Ba.StartOya = 1;
    g.Ba.KyokuCnt = 5;
    g.Ba.Phase = 1;
    g.Ba.BaKaze = static_cast<int16_t>(b.baKaze);
    g.Ba.KyokuNo = static_cast<int16_t>(b.kyokuNo);
    g.Ba.Oya = static_cast<int16_t>(b.oya);
    g.Ba.TumibooSum = static_cast<int16_t>(b.honba);
    g.Agari.AgariHNo = static_cast<int16_t>(b.winner);
    // A draw kind is set only when nobody won, so a case never holds both a winner and a draw.
    g.Agari.RkKind = static_cast<int16_t>(b.winner ? 0 : b.rk);
    g.Agari.TenpaiFlg[b.oya] = static_cast<int16_t>(b.oyaTenpai);
    g.CheckRenchan();
    return After{g.Ba.Oya, g.Ba.BaKaze, g.Ba.KyokuNo, g.Ba.TumibooSum, g.Ba.Phase == 0};
}

TEST(RoundFlow, DealerAndHonbaAfterEachOutcome) {
    struct Case {
        const char* name;
        Before b;
        After want;
    };
    // Copies the defaults and lets one lambda change them, so each case below lists only its
    // differences.
    auto B = [](auto f) {
        Before b;
        f(b);
        return b;
    };
    const Case cases[] = {
        {"dealer wins", B([](Before& b) { b.winner = 2; }), {2, 1, 2, 2, false}},
        {"non-dealer wins", B([](Before& b) { b.winner = 3; }), {3, 1, 3, 0, false}},
        {"rule 0, ready dealer",
         B([](Before& b) { b.rule6 = 0, b.oyaTenpai = 1; }),
         {3, 1, 3, 2, false}},
        {"rule 1, ready dealer", B([](Before& b) { b.oyaTenpai = 1; }), {2, 1, 2, 2, false}},
        {"rule 1, dealer not ready", B([](Before&) {}), {3, 1, 3, 2, false}},
        {"rule 2, dealer not ready", B([](Before& b) { b.rule6 = 2; }), {2, 1, 2, 2, false}},
        {"rule 3, 東, not ready", B([](Before& b) { b.rule6 = 3; }), {3, 1, 3, 2, false}},
        {"rule 3, 南, not ready",
         B([](Before& b) { b.rule6 = 3, b.baKaze = 2; }),
         {2, 2, 2, 2, false}},
        {"abortive draw", B([](Before& b) { b.rk = 3; }), {2, 1, 2, 2, false}},
        {"東4 passes to 南1",
         B([](Before& b) { b.kyokuNo = 4, b.oya = 4, b.winner = 1; }),
         {1, 2, 1, 0, false}},
        {"南4 top 30000: 西入",
         B([](Before& b) {
             b.baKaze = 2, b.kyokuNo = 4, b.oya = 4, b.winner = 1;
             // The top score is exactly 30000, not above it, so 南4 goes on to 西1; the notice for
             // this is checked in the next test.
             b.scores[0] = 30000, b.scores[1] = 30000, b.scores[2] = 20000, b.scores[3] = 20000;
         }),
         {1, 3, 1, 0, false}},
        {"南4 top 30100 ends",
         B([](Before& b) {
             b.baKaze = 2, b.kyokuNo = 4, b.oya = 4, b.winner = 1;
             // 30100 is above 30000, so the game ends after 南4.
             b.scores[0] = 30100, b.scores[1] = 29900, b.scores[2] = 20000, b.scores[3] = 20000;
         }),
         {1, 3, 1, 0, true}},
        {"南4 without 西入 ends",
         B([](Before& b) { b.baKaze = 2, b.kyokuNo = 4, b.oya = 4, b.winner = 1, b.syaanyuu = 0; }),
         {1, 3, 1, 0, true}},
        {"西4 goes on to 北",
         B([](Before& b) { b.baKaze = 3, b.kyokuNo = 4, b.oya = 4, b.winner = 1; }),
         {1, 4, 1, 0, false}},
        {"北4 always ends",
         B([](Before& b) { b.baKaze = 4, b.kyokuNo = 4, b.oya = 4, b.winner = 1; }),
         {1, 5, 1, 0, true}},
        {"飛び at -100",
         B([](Before& b) {
             b.tobi = 1, b.winner = 3;
             // The scores still add to 100000: -100 + 50100 + 25000 + 25000.
             b.scores[0] = -100, b.scores[1] = 50100;
         }),
         {2, 1, 2, 1, true}},
        {"飛び at exactly 0 goes on",
         B([](Before& b) {
             b.tobi = 1, b.winner = 3;
             // A score of exactly 0 does not end the game, so the deal passes to seat 3 and the
             // honba resets.
             b.scores[0] = 0, b.scores[1] = 50000;
         }),
         {3, 1, 3, 0, false}},
        {"no 飛び rule: negative plays on",
         B([](Before& b) {
             b.winner = 3;
             // Same scores as the -100 case but with the 飛び rule off, so play goes on.
             b.scores[0] = -100, b.scores[1] = 50100;
         }),
         {3, 1, 3, 0, false}},
    };
    for (const Case& c : cases) {
        TestScreen screen;
        const After a = PlayCheck(c.b, screen);
        EXPECT_EQ(a.ended, c.want.ended) << c.name;
        // Once the game has ended, the round fields are not compared.
        if (a.ended) continue;
        EXPECT_EQ(a.oya, c.want.oya) << c.name;
        EXPECT_EQ(a.baKaze, c.want.baKaze) << c.name;
        EXPECT_EQ(a.kyokuNo, c.want.kyokuNo) << c.name;
        EXPECT_EQ(a.honba, c.want.honba) << c.name;
    }
}

TEST(RoundFlow, NoticesAndRankingAtTheEnd) {
    TestScreen screen;
    Before b;
    b.baKaze = 2, b.kyokuNo = 4, b.oya = 4, b.winner = 1;
    b.scores[0] = 30000, b.scores[1] = 30000, b.scores[2] = 20000, b.scores[3] = 20000;
    // The same 南4 tie at 30000 as the 西入 case; exactly one notice must be shown.
    PlayCheck(b, screen);
    ASSERT_EQ(screen.notices.size(), 1u);
    EXPECT_EQ(screen.notices[0], "三万点を超える人がいないので西入します");

    // Equal scores rank by nearness to the starting dealer; points floor-divide.
    TestScreen s2;
    Game g(s2, 1);
    g.Files.Enabled = false;
    g.Set.SiaiSum = 1;
    g.SiaiNo = 1;
    for (int s = 1; s <= 4; ++s) g.PlyNoOfSeat[s] = g.SeatOfPlyNo[s] = static_cast<int16_t>(s);
    // Seats 1 and 2 tie; from the starting dealer 3 the order is 3, 4, 1, 2.
    const int32_t scores[5] = {0, 25500, 25500, 49000, 0};
    for (int s = 1; s <= 4; ++s) g.Ply[s].Score = scores[s];
    g.Ba.StartOya = 3;
    g.Ba.KyokuCnt = 9;
    // 北4 ends the game whatever the outcome, as the case table shows, so this one call reaches the
    // ranking.
    g.Ba.BaKaze = 4;
    g.Ba.KyokuNo = 4;
    g.Ba.Oya = 2;
    g.Agari.AgariHNo = 3;
    g.CheckRenchan();
    ASSERT_EQ(g.Ba.Phase, 0);
    // Seat 3 leads with 49000. Seats 1 and 2 tie at 25500, and seat 1 ranks first because it comes
    // earlier counting from starting dealer 3. Seat 4 is last.
    EXPECT_EQ(g.OrderID[1], 3);
    EXPECT_EQ(g.OrderID[2], 1);
    EXPECT_EQ(g.OrderID[3], 2);
    EXPECT_EQ(g.OrderID[4], 4);
    // The four points add to zero: -5 - 5 - 30 + 40. The tied seats get the same points though
    // they hold different places.
    EXPECT_EQ(g.LastHanchan.PointOfSeat[1], -5);
    EXPECT_EQ(g.LastHanchan.PointOfSeat[2], -5);
    EXPECT_EQ(g.LastHanchan.PointOfSeat[4], -30);
    EXPECT_EQ(g.LastHanchan.PointOfSeat[3], 40);
    // Seat 1 is player 1 here, and its expected place of 2 matches its slot in OrderID.
    EXPECT_EQ(g.Siai.UserPlace[1], 2);
}

}  // namespace
}  // namespace quorint::test
