// The waits the user sees: unseen counts, the value of a ron and a tsumo or the reason
// it cannot win, the waits each discard leaves, and furiten, on scripted walls.
#include "saplomu/engine/wait_view.h"

#include <gtest/gtest.h>

#include "scripted_hand.h"

namespace saplomu::testing {
namespace {

using core::WinBlock;
constexpr WinBlock kWins = WinBlock::None;
// The COM waits on 2s/5s and declares riichi on its first draw, dropping it.
constexpr std::string_view kComHand = "234567p11z222z34s";

struct Want {
    const char* pi;
    int unseen;
    WinBlock ron;
    int ronPoints;
    WinBlock tumo;
    int tumoPoints;
};

void ExpectWaits(const core::WaitList& got, std::initializer_list<Want> want) {
    ASSERT_EQ(got.Count, static_cast<int>(want.size()));
    const core::WaitTile* t = got.begin();
    for (const Want& w : want) {
        SCOPED_TRACE(w.pi);
        EXPECT_EQ(t->Pi, Tiles(w.pi).at(0));
        EXPECT_EQ(t->Unseen, w.unseen);
        EXPECT_EQ(t->Ron.Block, w.ron);
        EXPECT_EQ(t->Ron.Points, w.ronPoints);
        EXPECT_EQ(t->Tumo.Block, w.tumo);
        EXPECT_EQ(t->Tumo.Points, w.tumoPoints);
        ++t;
    }
}
#define EXPECT_WAITS(got, ...)              \
    do {                                    \
        SCOPED_TRACE("waits checked here"); \
        ExpectWaits(got, __VA_ARGS__);      \
    } while (0)

class WaitViewTest : public ScriptedHand {
  protected:
    int Pos(std::string_view tile) {
        const PlyDat& p = g.ply[kUser];
        for (int i = 1; i <= p.TPiCnt; ++i) {
            if (p.TPi[i] == T(tile)) return i;
        }
        ADD_FAILURE() << "the user holds no " << tile;
        return 0;
    }
};

// The dealer's 123456789m 11p 56s: 平和 and 一気通貫 (3 han 30 fu on a ron, with 門前清ツモ
// 4 han 20 fu on a tsumo; two players share a tsumo like a ron).
TEST_F(WaitViewTest, DiscardChoiceShowsTheValues) {
    Start(1, "123456789m11p56s9p", kComHand, "3z3z8p8p8s8s", "7s");
    ASSERT_EQ(g.PlayState, Phase::UserDiscard);
    const PlyDat& p = g.ply[kUser];
    const Dim<bool, kHandMax> ready = ReadyDiscards(g, kUser);
    for (int pos = 1; pos <= p.TPiCnt; ++pos) {
        EXPECT_EQ(ready[pos], p.TPi[pos] == T("9p")) << "position " << pos;
        if (p.TPi[pos] != T("9p")) {
            EXPECT_FALSE(WaitsAfterDiscard(g, kUser, pos).Ready());
        }
    }
    EXPECT_WAITS(WaitsAfterDiscard(g, kUser, Pos("9p")),
                 {{"4s", 4, kWins, 5800, kWins, 7700}, {"7s", 4, kWins, 5800, kWins, 7700}});
}

TEST_F(WaitViewTest, OwnDiscardOfAWaitIsFuriten) {
    Start(1, "123456789m11p56s4s", kComHand, "3z3z8p8p8s8s", "7s");
    Click("4s");
    ASSERT_EQ(g.PlayState, Phase::UserDraw);
    EXPECT_TRUE(IsFuriten(g, kUser));
    // The COM's 7s is offered: it still counts as a tile to win on.
    EXPECT_WAITS(Waits(g, kUser), {{"4s", 3, WinBlock::Furiten, 0, kWins, 7700},
                                   {"7s", 4, WinBlock::Furiten, 0, kWins, 7700}});
}

TEST_F(WaitViewTest, RiichiLetPassIsFuritenForTheRestOfTheHand) {
    Start(1, "123456789m11p56s9p", kComHand, "3z3z8p8p8s8s", "7s");
    g.MenuReach();
    Click("9p");
    ASSERT_EQ(g.PlayState, Phase::UserDraw);
    ASSERT_EQ(g.ply[kUser].Reach, 2);
    EXPECT_FALSE(IsFuriten(g, kUser));
    // ダブル立直, 一発, 平和, 一気通貫: a dealer's ハネ満 (a tsumo adds 門前清ツモ).
    EXPECT_WAITS(Waits(g, kUser),
                 {{"4s", 4, kWins, 18000, kWins, 18000}, {"7s", 4, kWins, 18000, kWins, 18000}});
    g.TableMouseDown(MouseButton::Left);  // lets the 7s pass and draws
    ASSERT_EQ(g.PlayState, Phase::UserDiscard);
    EXPECT_TRUE(IsFuriten(g, kUser));
    // After the discard: no 一発 but 門前清ツモ, still 6 han on a tsumo.
    EXPECT_WAITS(Waits(g, kUser), {{"4s", 4, WinBlock::Furiten, 0, kWins, 18000},
                                   {"7s", 3, WinBlock::Furiten, 0, kWins, 18000}});
}

struct KanCase {
    const char* indicators;  // ura, dora, then the kan dora indicators
    int unseenAfter;
    WinBlock tumoAfter;
    int tumoPointsAfter;
};
class WaitViewKanTest : public WaitViewTest, public ::testing::WithParamInterface<KanCase> {};

// 1111m 234p 567p 88s 79s waits on 8s; the 8s indicator makes the 9s dora: 門前清ツモ and
// the dora, 2 han 40 fu. After the closed kan (the replacement is 5z) the kan dora
// indicator 9m makes the four 1m dora, 6 han; a second 8s leaves none to draw.
TEST_P(WaitViewKanTest, IndicatorsAndKanCountAsSeenAndKanDoraAddsAtOnce) {
    const KanCase& c = GetParam();
    Start(1, "1111m234p567p88s79s", kComHand, c.indicators, "5z");
    EXPECT_WAITS(WaitsAfterDiscard(g, kUser, Pos("1m")),
                 {{"8s", 1, WinBlock::NoYaku, 0, kWins, 3900}});
    g.MenuKan();
    g.TableMouseDown(MouseButton::Left);
    ASSERT_EQ(g.PlayState, Phase::UserDiscard);
    ASSERT_EQ(g.ply[kUser].Rinshan, 2);
    EXPECT_EQ(SeenTiles(g, kUser)[T("1m")], 4);
    EXPECT_WAITS(Waits(g, kUser),
                 {{"8s", c.unseenAfter, WinBlock::NoYaku, 0, c.tumoAfter, c.tumoPointsAfter}});
}

INSTANTIATE_TEST_SUITE_P(Indicators, WaitViewKanTest,
                         ::testing::Values(KanCase{"3z8s9m6z6z6z", 1, kWins, 18000},
                                           KanCase{"3z8s8s6z6z6z", 0, WinBlock::NoneLeft, 0}));

}  // namespace
}  // namespace saplomu::testing
