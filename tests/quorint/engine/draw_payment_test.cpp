// Payments at an exhaustive draw, by the number of ready seats: the 3000 points are
// split among the ready seats and paid by the others.
#include <gtest/gtest.h>

#include "scripted_table.h"

namespace quorint::test {
namespace {

// Each seat holds either a ready hand or the same hand broken by three isolated honours;
// the suits never mix, so no hand helps another and nobody can claim the user's 7z.
// Seats 1-3 hold 九蓮宝燈 shapes (ready on every tile of their suit), seat 4 honours.
constexpr const char* kReady[5] = {"", "1112345678999m", "1112345678999p", "1112345678999s",
                                   "111z222z333z444z5z"};
constexpr const char* kNotReady[5] = {"", "111m2468m999m567z", "111p2468p999p567z",
                                      "111s2468s999s567z", "111z222z333z2m5p8s4z"};

TEST(DrawPayment, ExhaustiveDrawPaysByReadySeats) {
    struct Case {
        const char* ready;  // '1' for each ready seat 1-4
        int change[5];
    };
    const Case cases[] = {
        {"0000", {0, 0, 0, 0, 0}},
        {"1000", {0, 3000, -1000, -1000, -1000}},
        {"0010", {0, -1000, -1000, 3000, -1000}},
        {"0101", {0, -1500, 1500, -1500, 1500}},
        {"1100", {0, 1500, 1500, -1500, -1500}},
        {"1110", {0, 1000, 1000, 1000, -3000}},
        {"0111", {0, -3000, 1000, 1000, 1000}},
        {"1111", {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ready);
        WallSpec w;
        w.oya = 1;
        for (int s = 1; s <= 4; ++s) w.hands[s] = c.ready[s - 1] == '1' ? kReady[s] : kNotReady[s];
        w.hands[1] += "7z";
        // No 流し満貫: nobody but the dealer has discarded when the wall runs out.
        ScriptedTable t(w, "0010111120");
        t.Start();
        t.g.Ba.RestPiSum = 0;  // the user's discard is the last of the hand
        t.UserSute("7z");
        ASSERT_EQ(t.failure, "");
        ASSERT_GE(t.ends.size(), 1u);
        const HandEnd& e = t.ends[0];
        ASSERT_EQ(e.agari.RkKind, kRkKouhai);
        for (int s = 1; s <= 4; ++s) {
            EXPECT_EQ(e.agari.TenpaiFlg[s], c.ready[s - 1] == '1' ? 1 : 0) << "seat " << s;
            EXPECT_EQ(e.agari.ScoreChange[s], c.change[s]) << "seat " << s;
            EXPECT_EQ(e.ply[s].Score, 25000 + c.change[s]) << "seat " << s;
        }
        EXPECT_EQ(t.screen.rkTitles.front(), kRkKouhai);
    }
}

}  // namespace
}  // namespace quorint::test
