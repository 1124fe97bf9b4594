#include <gtest/gtest.h>

#include <random>

#include "saplomu/engine/com_think.h"
#include "test_tiles.h"

namespace saplomu::testing {
namespace {

class ComThinkTest : public ::testing::Test {
  protected:
    ComThinkTest() {
        ba.BaKaze = 1;
        ba.DoraOpen = 1;
        ba.DoraPi[1] = Tiles("9s")[0];
        ba.TumoResInit = 35;
        ba.TumoRes = 20;
    }
    PiCode Think(PlyDat& self) {
        self.ZaKaze = 2;
        in.self = &self;
        in.opp = &opp;
        in.ba = &ba;
        in.side = kCom;
        return brain.ComThink(in, ev, rng);
    }
    // No discard of the hand leaves it waiting.
    static bool FarFromTenpai(const PlyDat& p) {
        MachiDat m;
        for (int i = 1; i <= p.TPiCnt; ++i) {
            if (CalMachi(p, p.TPi[i], m) == 1) return false;
        }
        return true;
    }

    BaDat ba;
    PlyDat opp;
    ThinkInput in;
    ComBrain brain;
    Evaluation ev;
    std::mt19937 rng{7};
};

TEST(PlanThreshold, TablesByDrawsLeft) {
    // The first character is the width; value i belongs to 18 - i draws left.
    const ThresholdTable t =
        BuildThreshold("2 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19");
    for (int d = 0; d <= 18; ++d) EXPECT_EQ(t[d], 19 - d) << d;
    EXPECT_EQ(BuildThreshold("3 100 120")[18], 100);
    EXPECT_EQ(BuildThreshold("3 100 120")[17], 120);
    // A plan is never easier to start as the draws run out.
    for (int plan : {kPlanFlush, kPlanOutside, kPlanToitoi, kPlanChiitoi}) {
        for (int d = 1; d <= 18; ++d) {
            EXPECT_GE(PlanThreshold(plan)[d - 1], PlanThreshold(plan)[d]) << plan << " " << d;
        }
    }
    // Seven pairs: five pairs at 14 or more draws left, six at 9-13, seven at 8 or fewer.
    for (int d = 0; d <= 18; ++d) {
        EXPECT_EQ(PlanThreshold(kPlanChiitoi)[d], d >= 14 ? 5 : d >= 9 ? 6 : 7) << d;
    }
}

TEST_F(ComThinkTest, TenpaiClosedHandDeclaresRiichiWithFourDrawsLeft) {
    PlyDat self = Side("123456789m1122p5z");
    Discard(self, "6z6z7z");
    self.TumoLeft = 4;
    EXPECT_EQ(Think(self), Tiles("5z")[0]);
    EXPECT_EQ(brain.ComReachReq, 1);
    EXPECT_EQ(brain.CallTbl, (Dim<int16_t, 39>{})) << "no calls planned while tenpai";

    self.TumoLeft = 3;
    EXPECT_EQ(Think(self), Tiles("5z")[0]);
    EXPECT_EQ(brain.ComReachReq, 0);

    ba.TumoResInit = 10;  // a short hand needs one draw left only
    self.TumoLeft = 1;
    Think(self);
    EXPECT_EQ(brain.ComReachReq, 1);

    PlyDat open = Side("123456m1122p5z");
    AddMeld(open, kMtChii, "7m");
    open.TumoLeft = 8;
    EXPECT_EQ(Think(open), Tiles("5z")[0]);
    EXPECT_EQ(brain.ComReachReq, 0) << "an open hand never declares riichi";
}

TEST_F(ComThinkTest, FlushPlanSwitchesOnAndDropsTheOtherSuit) {
    // Eleven 筒子, one 萬子 and a pair of 白: 20 + 11 x 10 = 130 >= 100 at 18 draws left.
    PlyDat self = Side("11245788999p5m55z");
    self.TumoLeft = 18;
    ASSERT_TRUE(FarFromTenpai(self));
    EXPECT_EQ(Think(self), Tiles("5m")[0]);
    EXPECT_EQ(brain.PlanFlg[kPlanFlush], 1);
}

TEST_F(ComThinkTest, LoneHonourWithNoCopyUnseenIsTheDefaultDiscard) {
    PlyDat self = Side("13m46m79m2589p147s3z");
    self.TumoLeft = 10;
    ASSERT_TRUE(FarFromTenpai(self));
    Discard(opp, "3z3z");
    ba.DoraPi[1] = Tiles("3z")[0];
    EXPECT_EQ(Think(self), Tiles("3z")[0]);
    EXPECT_EQ(brain.PlanFlg, (Dim<int16_t, 4>{}));
}

TEST_F(ComThinkTest, AlwaysDiscardsAHeldTileAndPlansOnlyHeldCalls) {
    // Random deals: the discard is in the hand and every planned call can be made
    // with the tiles left after it.
    std::mt19937 deal(11);
    std::vector<PiCode> wall;
    for (int copy = 0; copy < 4; ++copy)
        wall.insert(wall.end(), core::kAllTiles.begin(), core::kAllTiles.end());
    for (int round = 0; round < 300; ++round) {
        std::shuffle(wall.begin(), wall.end(), deal);
        PlyDat self;
        for (int i = 0; i < 14; ++i) self.TPi[++self.TPiCnt] = wall[i];
        SortHand(self);
        self.TumoLeft = static_cast<int16_t>(round % 19);
        if (round % 3 == 0) brain.NewHand();
        const PiCode d = Think(self);
        PlyCounts k = CountPly(self);
        ASSERT_GT(k.concealed[d], 0) << round;
        --k.concealed[d];
        for (int c = 1; c <= 39; ++c) {
            const auto has = [&k](int x) { return x >= 1 && x <= 39 && k.concealed[x] > 0; };
            switch (brain.CallTbl[c]) {
                case kCallNone:
                    break;
                case kCallChiiLow:
                    EXPECT_TRUE(c > 10 && has(c + 1) && has(c + 2));
                    break;
                case kCallChiiMid:
                    EXPECT_TRUE(c > 10 && has(c - 1) && has(c + 1));
                    break;
                case kCallChiiHigh:
                    EXPECT_TRUE(c > 10 && has(c - 2) && has(c - 1));
                    break;
                case kCallPon:
                    EXPECT_GE(k.concealed[c], 2);
                    break;
                default:
                    ADD_FAILURE() << "call kind " << brain.CallTbl[c];
            }
        }
    }
}

}  // namespace
}  // namespace saplomu::testing
