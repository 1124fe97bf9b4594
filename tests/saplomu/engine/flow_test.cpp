// Game flow: hanchan points, the dealer and honba after every hand, the deal.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "checking_view.h"
#include "saplomu/engine/auto_player.h"
#include "saplomu/engine/hanchan_point.h"
#include "tests/support/temp_folder.h"

namespace saplomu::testing {
namespace {

// The cases pin the rounding edges: 24500 still gives -6 while 24600 gives -5, and -400 gives -30
// while -401 gives -31.
TEST(LoserPoint, RoundsTheLowerScoreDownwards) {
    const std::pair<int32_t, int> cases[] = {
        {24000, -6}, {24500, -6}, {24600, -5}, {25000, -5}, {-4600, -35},
        {-400, -30}, {-401, -31}, {0, -30},    {30000, 0},
    };
    for (const auto& [score, point] : cases) EXPECT_EQ(LoserPoint(score), point) << score;
}

// Records the table when a hand's scores are shown and checks the next deal against
// the rules of the hand advance.
class FlowView : public CheckingView {
  public:
    // The hand's state as it stood when its scores were shown, which the next deal is judged
    // against.
    struct Snap {
        int hanchanNo, baKaze, kyokuNo, honba, dealer, winner, dealerTenpai, sticks;
    };
    void ShowWindow(WindowKind w) override {
        CheckingView::ShowWindow(w);
        if (w == WindowKind::Score) {
            const Game& g = *game;
            pending = Snap{g.hanchan.HanchanNo,
                           g.ba.BaKaze,
                           g.ba.KyokuNo,
                           g.ba.Tumiboo,
                           g.ba.Oya,
                           g.AgariSide,
                           g.ply[g.ba.Oya].TenpaiFlg,
                           g.ba.Reachboo};
            // The hand counter is remembered so that Changed can tell when the next hand has
            // begun.
            kyokuCnt = g.KyokuCnt;
        }
    }
    void Changed() override {
        CheckingView::Changed();
        const Game& g = *game;
        // Nothing is checked until the hand counter moves or the game has returned to
        // GameStage::None.
        if (!pending || (g.KyokuCnt == kyokuCnt && g.GameMode != GameStage::None)) return;
        // If the count is back at 1 but the hanchan number is unchanged, the check waits until the
        // number moves as well.
        if (g.KyokuCnt == 1 && g.hanchan.HanchanNo == pending->hanchanNo) return;
        const Snap s = *pending;
        pending.reset();
        ++hands;
        bool pass;
        int honba;
        // After a win, the dealer keeps the seat only by winning, and only then does honba rise.
        if (s.winner != 0) {
            pass = s.winner != s.dealer;
            honba = pass ? 0 : s.honba + 1;
        } else {
            // After a draw honba always rises. The seat passes under Renchan 0, or under Renchan 1
            // when the dealer was not tenpai; under Renchan 2 it stays.
            honba = s.honba + 1;
            pass = g.rule.Renchan == 0 || (g.rule.Renchan == 1 && s.dealerTenpai != 1);
        }
        // The hanchan ends when the seat passes after the second hand of the second wind.
        const bool ends = pass && s.baKaze == 2 && s.kyokuNo == 2;
        if (ends) {
            ++hanchanEnds;
            // After the last hanchan the game stops rather than dealing again.
            if (s.hanchanNo == kHanchanPerGame) {
                EXPECT_EQ(g.GameMode, GameStage::None);
                return;
            }
            EXPECT_EQ(g.hanchan.HanchanNo, s.hanchanNo + 1);
            EXPECT_EQ(g.ba.BaKaze, 1);
            EXPECT_EQ(g.ba.KyokuNo, 1);
            EXPECT_EQ(g.ba.Tumiboo, 0);
            EXPECT_EQ(g.ba.Reachboo, 0) << "sticks left at a hanchan end are lost";
        } else {
            ASSERT_EQ(g.hanchan.HanchanNo, s.hanchanNo);
            // A pass at wind 1, hand 2 moves to wind 2, hand 1. A pass at hand 1 moves to hand 2
            // with the same wind.
            const int kyoku = pass ? (s.kyokuNo == 2 ? 1 : 2) : s.kyokuNo;
            const int baKaze = pass && s.kyokuNo == 2 ? 2 : s.baKaze;
            EXPECT_EQ(g.ba.KyokuNo, kyoku);
            EXPECT_EQ(g.ba.BaKaze, baKaze);
            EXPECT_EQ(g.ba.Tumiboo, honba);
            // A win collects the sticks, while after a draw they carry over.
            EXPECT_EQ(g.ba.Reachboo, s.winner != 0 ? 0 : s.sticks);
            EXPECT_EQ(g.ba.Oya == s.dealer, !pass);
        }
        // The dealer follows from FirstOya and KyokuNo: FirstOya 1 at hand 1 gives the user, and
        // so does FirstOya 2 at hand 2.
        const int f = g.ba.FirstOya, k = g.ba.KyokuNo;
        EXPECT_EQ(g.ba.Oya, (f == 1) == (k == 1) ? kUser : kCom);
        for (int side : {kUser, kCom}) {
            const PlyDat& p = g.ply[side];
            EXPECT_EQ(p.OyaFlg, side == g.ba.Oya);
            // The dealer sits at seat wind 1 and the other side at 2.
            EXPECT_EQ(p.ZaKaze, side == g.ba.Oya ? 1 : 2);
        }
    }

    const Game* game = nullptr;
    std::optional<Snap> pending;
    int kyokuCnt = 0;
    int hands = 0, hanchanEnds = 0;
};

TEST(HandAdvance, DealerHonbaRoundAndHanchanFollowEveryHand) {
    const testsupport::TempFolder folder;
    int hands = 0, ends = 0;
    // Three Renchan settings times four seeds make 12 whole games.
    for (int renchan = 0; renchan <= 2; ++renchan) {
        for (uint32_t seed = 1; seed <= 4; ++seed) {
            FlowView view;
            Game g(view, seed * 31 + renchan);
            view.Attach(&g);
            view.game = &g;
            g.workDir = folder.path();
            g.rule.Renchan = static_cast<int16_t>(renchan);
            AutoPlayer user(g);
            ASSERT_TRUE(user.PlayGame());
            hands += view.hands;
            ends += view.hanchanEnds;
            EXPECT_EQ(view.hanchanEnds, kHanchanPerGame);
        }
    }
    // The total hand count shows the games played many hands, not just the minimum.
    EXPECT_GT(hands, 100);
    EXPECT_EQ(ends, 3 * 4 * kHanchanPerGame);
}

// Checks the deal of the first hand.
class DealView : public CheckingView {
  public:
    void Changed() override {
        CheckingView::Changed();
        // Only the first deal of the game is checked.
        if (seen || game->KyokuCnt != 1) return;
        seen = true;
        const Game& g = *game;
        const PlyDat& oya = g.ply[g.ba.Oya];
        const PlyDat& ko = g.ply[Opp(g.ba.Oya)];
        EXPECT_EQ(oya.TPiCnt, 14);
        EXPECT_EQ(ko.TPiCnt, 13);
        const bool kanDora = g.rule.KanDora == 1;
        EXPECT_EQ(g.ba.DoraOpen, 1);
        // The indicators sit at wall positions 28 and 29, plus 33 when kan dora is on.
        EXPECT_EQ(g.ba.DoraPi[0], g.ba.WanPi[28]);
        EXPECT_EQ(g.ba.DoraPi[1], g.ba.WanPi[29]);
        EXPECT_EQ(g.ba.DoraPi[5], kanDora ? g.ba.WanPi[33] : 0);
        // Draws are the pool minus the dealt tiles and the dead wall, capped at kDrawLimit. A
        // 36-tile pool gives 36 - 33 = 3 draws with kan dora and 36 - 29 = 7 without.
        EXPECT_EQ(g.ba.TumoResInit, std::min(g.pool.Cnt - (kanDora ? 33 : 29), kDrawLimit));
        drawsInit = g.ba.TumoResInit;
        dealer = g.ba.Oya;
        tumoLeft[g.ba.Oya] = oya.TumoLeft;
        tumoLeft[Opp(g.ba.Oya)] = ko.TumoLeft;
        // The user's tiles come first in the wall, whoever deals.
        int pos = 0;
        for (int side : {kUser, kCom}) {
            const PlyDat& p = g.ply[side];
            std::multiset<PiCode> dealt, held;
            // pos runs from 1 to 27 through the user's tiles and then the COM's.
            for (int i = 1; i <= p.TPiCnt; ++i)
                dealt.insert(g.ba.WanPi[++pos]), held.insert(p.TPi[i]);
            EXPECT_EQ(dealt, held) << "side " << side;
        }
    }
    const Game* game = nullptr;
    bool seen = false;
    int drawsInit = 0;
    int dealer = 1;
    Dim<int, 2> tumoLeft;
};

TEST(Deal, HandsIndicatorsAndDrawsByPoolAndKanDora) {
    const testsupport::TempFolder folder;
    struct Case {
        std::string_view pattern;
        int16_t kanDora;
        int draws;
    };
    // With no pattern the default pool is kept, and it reaches 35 draws under both kan dora
    // settings. The pattern pool gives 3 and 7 draws, four apart because kan dora reserves
    // positions 30-33.
    const Case cases[] = {
        {"", 1, 35},
        {"", 0, 35},
        {"0000000---111111111-000000000-000000000", 1, 3},
        {"0000000---111111111-000000000-000000000", 0, 7},
    };
    for (const Case& c : cases) {
        DealView view;
        Game g(view, 5);
        view.Attach(&g);
        view.game = &g;
        g.workDir = folder.path();
        g.rule.KanDora = c.kanDora;
        if (!c.pattern.empty()) {
            ASSERT_TRUE(ParsePattern(c.pattern, g.env.UsePi));
        }
        AutoPlayer user(g);
        ASSERT_TRUE(user.PlayGame());
        EXPECT_TRUE(view.seen);
        EXPECT_EQ(view.drawsInit, c.draws) << c.pattern << " kan dora " << c.kanDora;
        // The 35 draws split 17 to the dealer, which already holds its 14th tile, and 18 to the
        // other side.
        if (c.draws == 35) {
            EXPECT_EQ(view.tumoLeft[view.dealer], 17);
            EXPECT_EQ(view.tumoLeft[Opp(view.dealer)], 18);
        }
    }
}

TEST(Deal, RefusesAPoolThatLeavesNoDraw) {
    const testsupport::TempFolder folder;
    CheckingView view;
    Game g(view, 1);
    view.Attach(&g);
    ASSERT_TRUE(ParsePattern("0000000---111111110-000000000-000000000", g.env.UsePi));
    // StartGame refuses this pool and leaves the game at GameStage::None.
    EXPECT_FALSE(g.StartGame());
    EXPECT_EQ(g.GameMode, GameStage::None);
    // With kan dora off, the same pool goes on to play a whole game.
    g.rule.KanDora = 0;
    g.workDir = folder.path();
    AutoPlayer user(g);
    EXPECT_TRUE(user.PlayGame());
}

}  // namespace
}  // namespace saplomu::testing

namespace saplomu::testing {
namespace {

// Plays one whole game in a fresh folder and returns its hanchan record.
HanchanRec PlayWithSeed(uint32_t seed) {
    const testsupport::TempFolder folder;
    CheckingView view;
    Game g(view, seed);
    view.Attach(&g);
    g.workDir = folder.path();
    AutoPlayer user(g);
    EXPECT_TRUE(user.PlayGame());
    return g.hanchan;
}

TEST(Seed, ReproducesAWholeGame) {
    // The same seed must give the same scores and winner, while seed 43 must give different user
    // scores.
    const HanchanRec a = PlayWithSeed(42), b = PlayWithSeed(42), c = PlayWithSeed(43);
    EXPECT_EQ(a.PlyScore, b.PlyScore);
    EXPECT_EQ(a.ComScore, b.ComScore);
    EXPECT_EQ(a.Winner, b.Winner);
    EXPECT_NE(a.PlyScore, c.PlyScore);
}

}  // namespace
}  // namespace saplomu::testing
