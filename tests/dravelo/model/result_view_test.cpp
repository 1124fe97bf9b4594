/*
 * Tests the texts and tile pictures that the result screen builds from a scored hand. DispYaku
 * gives the yaku, han and score columns; DispHPi gives the decomposed hand with fu notes once
 * SquMode is 2; ResultButtonState gives the button captions. Each test starts from a reset
 * Calculator, enters closed tiles, then wins through Win, which pushes the win kind and picks the
 * winning tile's slot.
 */
#include "dravelo/model/result_view.h"

#include "core/num_to_str.h"
#include "entry_helper.h"

namespace dravelo {
namespace {

using test::AddClosed;
using test::SlotOf;

class ResultViewTest : public ::testing::Test {
  protected:
    void SetUp() override { c.Reset(); }
    void Win(int kind, const char* tile) {
        // Kind 0 is a ron and 1 a tsumo. Both steps must succeed before any result exists to
        // display.
        ASSERT_EQ(c.PushAgari(kind), PushResult::Choosing);
        ASSERT_TRUE(c.ChooseWinTile(SlotOf(c.entry, tile)));
    }
    Calculator c;
};

TEST_F(ResultViewTest, RonBelowTheLimitsShowsFuAndTwoPaymentLines) {
    AddClosed(c.entry, "234m567p345s678s55p");
    c.entry.InSide.ZaKaze = 2;
    c.entry.InSide.Tumiboo = 1;
    // 平和 タンヤオ at 30 fu 2 han is 2000, and the one tumiboo adds 300, so 南家 receives 2300 and 東家
    // pays it.
    Win(0, "2m");
    const YakuView v = DispYaku(c);
    EXPECT_EQ(v.Yaku, "平和\nタンヤオ\n--------------\n合　計\n");
    EXPECT_EQ(v.Han, "一飜\n一飜\n----\n二飜\n");
    EXPECT_EQ(v.Score,
              "《３０符》二飜  ２０００点\n\nツミ棒＝１本\nリーチ棒＝０本\n"
              "南家　＋２３００点\n東家　－２３００点\n");
}

TEST_F(ResultViewTest, CappedBaseShowsManganLineAndTsumoPayments) {
    // 立直 門前清ツモ 一盃口 ドラ, 40 fu (嵌張, 九筒の暗刻): 4 han 40 fu is capped at 2000.
    AddClosed(c.entry, "223344m999p456s88s");
    test::AddDora(c.entry, "3s");
    c.entry.InSide.ZaKaze = 3;
    c.entry.InSide.ReachKind = 1;
    Win(1, "3m");
    ASSERT_EQ(c.result.Nml.UnitScore, 2000);
    const YakuView v = DispYaku(c);
    EXPECT_NE(v.Score.find("》四飜  ８０００点\n     （満貫）\n（２０００点・４０００点）\n"),
              std::string::npos)
        << v.Score;
    // Payers are listed from the seat after the winner: 北, then the dealer 東, then 南.
    EXPECT_NE(v.Score.find("西家　＋９０００点\n北家　－２０００点\n東家　－４０００点\n"
                           "南家　－２０００点\n"),
              std::string::npos)
        << v.Score;
}

TEST_F(ResultViewTest, DealerTsumoAllAndBeginnerWording) {
    AddClosed(c.entry, "234m567p345s678s55p");
    c.env.Beginner = 1;
    Win(1, "2m");
    const YakuView v = DispYaku(c);
    // Beginner scoring ignores fu: 3 han count 30 fu, 960 base points; the dealer's tsumo
    // takes 2 x 960 = 1920, rounded up to 2000, from each of three (平和ツモ would be 20 fu).
    EXPECT_EQ(v.Score.substr(0, v.Score.find("\n\n")), "三飜  ６０００点\n（２０００点ＡＬＬ）");
    const ResultButtons b = ResultButtonState(c);
    // In beginner mode the decomposition button reads 面子構成 and SikiOn is off.
    EXPECT_EQ(b.SquChange, "面子構成");
    EXPECT_FALSE(b.SikiOn);
    EXPECT_TRUE(b.HayamiOn);
}

TEST_F(ResultViewTest, YakumanLines) {
    AddClosed(c.entry, "119m19p19s1234567z");
    c.entry.InSide.ZaKaze = 2;
    Win(0, "1z");
    const YakuView v = DispYaku(c);
    EXPECT_EQ(v.Yaku, "国士無双\n--------------\n合　計\n");
    EXPECT_EQ(v.Han, "役満\n----\n役満\n");
    // A non-dealer's yakuman shows 32000 with no fu.
    EXPECT_EQ(v.Score.substr(0, v.Score.find('\n')), "役　満　  ３２０００点");
}

TEST_F(ResultViewTest, GroupViewOfAStandardHand) {
    AddClosed(c.entry, "234m567p345s55p");
    test::AddMeld(c.entry, core::kPon, "7z");
    c.entry.InSide.ZaKaze = 2;
    Win(0, "4m");
    // SquMode 2 switches the result view to the decomposed hand.
    c.SquMode = 2;
    const HandView v = DispHPi(c);
    EXPECT_EQ(v.Shape, HandShape::Standard);
    EXPECT_EQ(v.Pic[1], kPicTile + 25);
    // The ポン is meld 1 in slot 4 of the decomposition: tiles 12-14 with bars.
    for (int s = 12; s <= 14; ++s) {
        EXPECT_EQ(v.Pic[s], kPicTile + 7);
        EXPECT_EQ(v.Bar[s], 1);
    }
    // The winning 4m is the high end of the 234m run: highlighted in place.
    int hi = 0;
    for (int s = 1; s <= 14; ++s) {
        if (v.Pic[s] == kPicTileHi + 14) hi = s;
    }
    EXPECT_NE(hi, 0);
    EXPECT_EQ(v.Bar[hi], 0);
    EXPECT_EQ(v.HuMt[4], "明刻/■\n４符");
    // 20 base fu plus 4 for the open honour triplet makes 24, rounded up to 30. The two-sided
    // wait, the ron and the concealed bonus each add 0 for this open hand.
    EXPECT_EQ(v.Machi, "待ち（両面）０符");
    EXPECT_EQ(v.Agari, "アガリ（ロン）０符");
    EXPECT_EQ(v.Kahu, "門前加符０符");
    EXPECT_EQ(v.Kihonhu, "合計３０符（２４符切り上げ）");
    const ResultButtons b = ResultButtonState(c);
    EXPECT_EQ(b.SquChange, "役と点数");
    EXPECT_EQ(b.Yaku, "用語説明");
    EXPECT_TRUE(b.HayamiOn);
}

TEST_F(ResultViewTest, SevenPairsAndPinfuTsumoNotes) {
    AddClosed(c.entry, "11m33m55p77p99s22z66z");
    c.entry.InSide.ZaKaze = 2;
    Win(0, "3m");
    c.SquMode = 2;
    HandView v = DispHPi(c);
    EXPECT_EQ(v.Shape, HandShape::Chiitoi);
    EXPECT_EQ(v.Pic[13], kPicTile + 2);  // 南 is the lowest code
    EXPECT_EQ(v.Pic[7], kPicTileHi + 13) << "the pair of the winning tile";
    EXPECT_EQ(v.Pic[8], kPicTile + 13);
    EXPECT_EQ(v.Machi, "七対子の場合は\n基本符２５符");
    // Seven pairs earn no group fu, so every HuMt line is empty.
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(v.HuMt[i], "");

    // Resetting between the two hands makes the second one start from an empty entry.
    c.Reset();
    AddClosed(c.entry, "234m567p345s678s55p");
    c.entry.InSide.ZaKaze = 2;
    Win(1, "2m");
    c.SquMode = 2;
    v = DispHPi(c);
    EXPECT_EQ(v.Machi, "平和ツモの場合は\n基本符２０符");
    // For 平和ツモ the note stands in for the fu total, which stays empty.
    EXPECT_EQ(v.Kihonhu, "");
}

}  // namespace
}  // namespace dravelo
