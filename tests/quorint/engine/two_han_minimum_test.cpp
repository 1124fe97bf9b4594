// 二飜縛り: from the fifth honba on, a win needs two han without dora.
#include <gtest/gtest.h>

#include "scripted_table.h"

namespace quorint::test {
namespace {

// The user deals nine terminal and honour kinds and ends hands by 九種倒牌 to build
// up honba (the dealer stays); seat 2 waits on 4m with 断么九 as its only yaku and a
// dora (a computer player takes no win worth one han in all). The 4m comes in the
// second go-around (a win on the first would be 人和).
WallSpec TanyaoWall() {
    WallSpec w;
    w.oya = 1;
    w.dead = "6m6m6m6m1p";  // dora 2p
    w.hands[1] = "19m19p19s123z4m4567z";
    w.hands[2] = "35m234p567p345s88s";
    w.hands[3] = "123m258p369s1234z";
    w.hands[4] = "789m258p369s5671z";
    w.draws = "9m9p9s2z";
    return w;
}

TEST(TwoHanMinimum, OneHanWinIsRefusedFromTheFifthHonba) {
    struct Case {
        int honba;
        const char* rules;
        int minHan;
        bool ron;
    };
    const Case cases[] = {
        {4, "0011111120", 1, true},
        {5, "0011111120", 2, false},
        {6, "0011111120", 2, false},
        {5, "0001111120", 1, true},  // the rule off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.honba << " honba, rules " << c.rules);
        ScriptedTable t(TanyaoWall(), c.rules);
        t.screen.kyuusyuYes = c.honba;
        t.handsToPlay = c.honba + 1;
        t.Start();
        ASSERT_EQ(t.ends.size(), static_cast<size_t>(c.honba));
        ASSERT_EQ(t.g.Ba.TumibooSum, c.honba);
        EXPECT_EQ(t.g.Ba.MinHan, c.minHan);
        // The table showed "（二飜縛り）" from the hand's own minimum when it was dealt.
        ASSERT_EQ(t.screen.minHanShown.size(), static_cast<size_t>(c.honba + 1));
        EXPECT_EQ(t.screen.minHanShown.back(), c.minHan);
        t.UserSute("7z");
        ASSERT_EQ(t.g.Waiting(), Game::UserWait::Discard);
        t.UserSute("4m");
        ASSERT_EQ(t.failure, "");
        if (c.ron) {
            ASSERT_EQ(t.ends.size(), static_cast<size_t>(c.honba + 1));
            EXPECT_EQ(t.ends.back().agari.AgariHNo, 2);
            EXPECT_EQ(t.ends.back().agari.FuriHNo, 1);
        } else {
            EXPECT_EQ(t.ends.size(), static_cast<size_t>(c.honba)) << "the hand goes on";
            EXPECT_EQ(t.g.Waiting(), Game::UserWait::Discard);
        }
    }
}

}  // namespace
}  // namespace quorint::test
