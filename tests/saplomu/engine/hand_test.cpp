/*
 * Tests the engine's hand rules on hands built from tile strings by Side, Discard and AddMeld.
 * These cover waits with and without a set-aside tile, furiten from rivers and riichi timing, the
 * winning shapes, sorting and removal. Wait sets are compared as sorted lists of distinct tile
 * kinds.
 */
#include <gtest/gtest.h>

#include "test_tiles.h"

namespace saplomu::testing {
namespace {

struct WaitCase {
    std::string_view hand;
    std::string_view waits;  // empty: not tenpai
};

TEST(CalMachi, FindsEveryWinningKind) {
    const WaitCase table[] = {
        {"1112345678999m", "123456789m"},  // nine gates
        {"2345m456p789s111z", "25m"},
        {"123456789m1122p", "12p"},
        {"1133557799m11p2z", "2z"},                  // seven pairs, the single
        {"19m19p19s1234567z", "19m19p19s1234567z"},  // thirteen orphans, 13-sided
        {"119m19p19s123456z", "7z"},                 // thirteen orphans, the missing kind
        {"1111m234p567s999s", ""},                   // a kind held four times is no wait
        {"13579m2468p1357s", ""},
    };
    for (const WaitCase& c : table) {
        MachiDat m;
        const PlyDat p = Side(c.hand);
        // Passing 0 sets no tile aside.
        const int tenpai = CalMachi(p, 0, m);
        std::vector<PiCode> want;
        if (!c.waits.empty()) want = Tiles(c.waits);
        // Sorting and removing duplicates makes the expected list independent of the order and
        // repeats in the case string.
        std::sort(want.begin(), want.end());
        want.erase(std::unique(want.begin(), want.end()), want.end());
        EXPECT_EQ(Waits(m), want) << c.hand;
        EXPECT_EQ(tenpai, want.empty() ? 0 : 1) << c.hand;
        // m.m[0] holds the number of waits found.
        EXPECT_EQ(m.m[0], static_cast<int16_t>(want.size())) << c.hand;
    }
}

TEST(CalMachi, SetsAsideTheTileAboutToBeDiscarded) {
    MachiDat m;
    // Setting 5z aside leaves the hand waiting on 1p and 2p. Setting 1m aside breaks a run, so the
    // hand is no longer tenpai.
    EXPECT_EQ(CalMachi(Side("123456789m1122p5z"), Tiles("5z")[0], m), 1);
    EXPECT_EQ(Waits(m), Tiles("12p"));
    EXPECT_EQ(CalMachi(Side("123456789m1122p5z"), Tiles("1m")[0], m), 0);
}

TEST(CalMachi, MeldsExcludeSevenPairsAndOrphans) {
    PlyDat p = Side("1133557799m2z");
    AddMeld(p, kMtPon, "1p");
    MachiDat m;
    // The seven-pairs shape does not count once the hand has a meld.
    EXPECT_EQ(CalMachi(p, 0, m), 0);
    // A tile held four times counting the meld cannot be waited on.
    PlyDat q = Side("4p234m567m789s");
    AddMeld(q, kMtPon, "4p");
    // The only wait would be 4p, whose other three copies are already in the pon.
    EXPECT_EQ(CalMachi(q, 0, m), 0);
}

TEST(CheckFuriten, OwnDiscardsAndDiscardsPassedInRiichi) {
    MachiDat m;
    PlyDat self = Side("123456789m1122p");
    ASSERT_EQ(CalMachi(self, 0, m), 1);
    PlyDat opp;
    Discard(opp, "5z6z1p7z");

    EXPECT_EQ(CheckFuriten(self, opp, m), 0) << "a passed wait without riichi is no furiten";
    PlyDat own = self;
    Discard(own, "9s2p");
    EXPECT_EQ(CheckFuriten(own, opp, m), 1) << "an own discard is furiten";
    own.KuwarePi[2] = own.SutePi[2];
    EXPECT_EQ(CheckFuriten(own, opp, m), 1) << "even when the opponent called it";

    PlyDat reach = self;
    reach.Reach = kReachOn;
    // ReachCnt[2] is how many discards the opponent had made at the riichi. At 1, its third
    // discard, 1p, came after.
    reach.ReachCnt[2] = 1;  // the opponent had discarded 5z at the riichi
    EXPECT_EQ(CheckFuriten(reach, opp, m), 1) << "1p passed after the riichi";
    reach.ReachCnt[2] = 3;
    // At 3, all three discards up to 1p came before the riichi.
    EXPECT_EQ(CheckFuriten(reach, opp, m), 0) << "1p came before the riichi";
    PlyDat claim;
    Discard(claim, "5z6z1p");
    reach.ReachCnt[2] = 2;
    EXPECT_EQ(CheckFuriten(reach, claim, m), 0) << "the discard being claimed does not count";
}

TEST(IsAgariShape, StandardSevenPairsAndOrphans) {
    const auto counts = [](std::string_view hand) {
        PlyCounts k = CountPly(Side(hand));
        return k.concealed;
    };
    // Passing true excludes seven pairs, which is why the same hand fails on the next line.
    EXPECT_TRUE(IsAgariShape(counts("123456789m11222p"), false));
    EXPECT_TRUE(IsAgariShape(counts("1133557799m1122p"), false));
    EXPECT_FALSE(IsAgariShape(counts("1133557799m1122p"), true));
    EXPECT_TRUE(IsAgariShape(counts("119m19p19s1234567z"), false));
    EXPECT_FALSE(IsAgariShape(counts("1111m22p"), false)) << "four of a kind is not two pairs";
    EXPECT_FALSE(IsAgariShape(counts("123456789m11223p"), false));
}

TEST(SortHand, DropsEmptyEntriesAndOrdersTheRest) {
    PlyDat p = Side("5z1m9s");
    // A zeroed entry is dropped by SortHand, leaving two tiles sorted by code, with 5z before 9s.
    p.TPi[2] = 0;
    SortHand(p);
    EXPECT_EQ(p.TPiCnt, 2);
    EXPECT_EQ(p.TPi[1], Tiles("5z")[0]);
    EXPECT_EQ(p.TPi[2], Tiles("9s")[0]);
    // RemoveFromHand succeeds once and then returns false, because no 5z is left.
    EXPECT_TRUE(RemoveFromHand(p, Tiles("5z")[0]));
    EXPECT_FALSE(RemoveFromHand(p, Tiles("5z")[0]));
    EXPECT_EQ(p.TPiCnt, 1);
}

}  // namespace
}  // namespace saplomu::testing
