// The COM never wins by ron while furiten. It is dealt a hand waiting on 2s/5s and
// declares riichi on its first draw; the user throws 2s on its third discard. Each
// case first moves a 5s into one river (trading places with a 5s still in the wall,
// so every tile stays accounted for).
#include <gtest/gtest.h>

#include "scripted_hand.h"

namespace saplomu::testing {
namespace {

struct FuritenCase {
    const char* name;
    int river;  // 0 none, else the side whose river receives a 5s
    int pos;    // at this discard position
    bool ron;
};

void PrintTo(const FuritenCase& c, std::ostream* os) {
    *os << c.name;
}

class ComFuritenTest : public ScriptedHand, public ::testing::WithParamInterface<FuritenCase> {};

TEST_P(ComFuritenTest, NoRonWhileFuriten) {
    const FuritenCase& c = GetParam();
    Start(1, "147m258p369s13z2s5s9m", "234567p11z222z34s", "3z3z6z6z6z6z", "9m", "2s5s");
    Click("9m");
    ASSERT_EQ(LastSute(kCom), T("9m")) << "the COM drops its first draw";
    g.TableMouseDown(MouseButton::Left);
    ASSERT_EQ(g.PlayState, Phase::UserDiscard);
    g.PlyPiMouseDown(g.ply[kUser].TPiCnt, MouseButton::Left);
    ASSERT_EQ(g.PlayState, Phase::UserDraw);
    ASSERT_EQ(g.ply[kCom].Reach, 2) << "double riichi, established";
    ASSERT_EQ(g.ply[kCom].ReachCnt[2], 1) << "the user had discarded once";
    g.TableMouseDown(MouseButton::Left);
    ASSERT_EQ(g.PlayState, Phase::UserDiscard);
    if (c.river != 0) {
        // Swap the river's tile with a 5s still in the wall, and the two tiles' places
        // in the wall, so the wall stays a shuffle of the pool.
        PiCode& river = g.ply[c.river].SutePi[c.pos];
        int at = g.pool.Cnt;
        while (at > g.ba.WanPtr && g.ba.WanPi[at] != T("5s")) --at;
        ASSERT_GT(at, g.ba.WanPtr) << "a 5s left in the wall";
        int from = 1;
        while (from <= 27 && g.ba.WanPi[from] != river) ++from;
        if (from > 27) {
            from = g.rule.KanDora == 1 ? 34 : 30;
            while (from <= g.ba.WanPtr && g.ba.WanPi[from] != river) ++from;
        }
        ASSERT_LE(from, g.ba.WanPtr) << "where the river's tile came from";
        std::swap(g.ba.WanPi[from], g.ba.WanPi[at]);
        river = T("5s");
    }
    const int comDiscards = g.ply[kCom].SuteCnt;
    Click("2s");
    if (c.ron) {
        ASSERT_EQ(view.wins.size(), 1u);
        EXPECT_EQ(view.wins[0].winner, kCom);
    } else {
        EXPECT_TRUE(view.wins.empty());
        EXPECT_EQ(g.PlayState, Phase::UserDraw) << "play goes on: the user's turn to draw";
        EXPECT_EQ(g.ply[kCom].SuteCnt, comDiscards + 1) << "the COM drew and discarded";
    }
}

INSTANTIATE_TEST_SUITE_P(Rivers, ComFuritenTest,
                         ::testing::Values(FuritenCase{"NotFuriten", 0, 0, true},
                                           FuritenCase{"OwnDiscard", kCom, 1, false},
                                           FuritenCase{"PassedAfterRiichi", kUser, 2, false},
                                           FuritenCase{"PassedBeforeRiichi", kUser, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace saplomu::testing
