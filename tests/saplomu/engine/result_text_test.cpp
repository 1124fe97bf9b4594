/*
 * Checks the text builders behind the result windows: MakeYakuText, MakeScoreText, MakeKirokuText,
 * MakeSougouText and MakeResultText each read a Game and return the strings for one window. Each
 * test fills the Game's win, table and hanchan records by hand, with no hand played, then compares
 * the built captions, rows and colours with the exact full-width text expected.
 */
#include <gtest/gtest.h>

#include "saplomu/engine/result_text.h"

namespace saplomu::testing {
namespace {

class ResultTextTest : public ::testing::Test {
  protected:
    // view is declared before g, so members initialise in that order and the view already exists
    // when the Game is built from it.
    ResultTextTest() : g(view, 1) {}
    GameView view;
    Game g;
};

TEST_F(ResultTextTest, YakuWindowOfANormalWin) {
    g.AgariSide = kUser;
    g.evalPly.OyaFlg = 0;
    g.evalPly.AgariKind = kWinRon;
    NmlRes& n = g.agariRes.Nml;
    n.YakuNmlHan[9] = 1;  // 立直
    n.YakuNmlHan[2] = 1;  // 平和
    n.DoraSum = 2;
    // HanSum counts only the two yaku han; DoraSum adds 2 more for a HanTotal of 4, which the 合計
    // row prints as 四飜.
    n.HanSum = 2;
    n.HanTotal = 4;
    n.Kihonhu = 30;
    n.UnitScore = 1920;
    n.TotalScore = 7700;
    g.ba.Tumiboo = 2;
    g.ba.Reachboo = 1;
    // Pay-outs print as signed full-width figures, COM first, after the two stick counts.
    g.agariRes.PlyScorePM = 9300;
    g.agariRes.ComScorePM = -8300;
    const YakuText t = MakeYakuText(g);
    EXPECT_EQ(t.caption, "あなた（子）のロンアガリ");
    // Yaku rows follow index order, so 平和 (index 2) comes before 立直 (index 9) although it was set
    // after it; dora, a rule, the total and a blank row follow, then the fu, han and score line.
    const std::vector<std::string> names = {
        "平和", "立直", "ドラ", "--------------", "合　計", "", "《３０符》四飜    ７７００点"};
    const std::vector<std::string> values = {"一飜", "一飜", "二飜", "----", "四飜", "", ""};
    EXPECT_EQ(t.names, names);
    EXPECT_EQ(t.values, values);
    const std::vector<std::string> score = {"ツミ棒＝２本", "リーチ棒＝１本",
                                            "ＣＯＭ　－８３００点", "あなた　＋９３００点"};
    EXPECT_EQ(t.score, score);

    n.UnitScore = 2000;  // 4 han capped at the limit
    // With UnitScore at 2000, the 4-han hand's last line becomes a limit note instead of the fu
    // line.
    EXPECT_EQ(MakeYakuText(g).names.back(), "     （満貫）");
    // From 5 han the limit name leads the line with the score, and no fu is shown.
    n.HanTotal = 5;
    n.TotalScore = 8000;
    EXPECT_EQ(MakeYakuText(g).names.back(), "満貫        ８０００点") << "5 han: the limit line";
}

TEST_F(ResultTextTest, YakuWindowOfAYakuman) {
    g.AgariSide = kCom;
    // OyaFlg 1 gives （親） in the caption, and kWinTumo gives ツモアガリ.
    g.evalPly.OyaFlg = 1;
    g.evalPly.AgariKind = kWinTumo;
    ManRes& m = g.agariRes.Man;
    m.YakuManFlg[4] = 1;  // 大三元
    m.YakuManFlg[9] = 1;  // 字一色
    m.ManBai = 2;
    m.TotalScore = 96000;
    const YakuText t = MakeYakuText(g);
    EXPECT_EQ(t.caption, "ＣＯＭ（親）のツモアガリ");
    const std::vector<std::string> names = {"大三元", "字一色", "--------------",
                                            "合　計", "",       "点　数　　　　９６０００点"};
    EXPECT_EQ(t.names, names);
    // Each yakuman row reads 役満, while the total row shows ManBai 2 as 二倍役満.
    EXPECT_EQ(t.values[0], "役満");
    EXPECT_EQ(t.values[3], "二倍役満");
}

TEST_F(ResultTextTest, ScoreWindowStates) {
    g.AgariSide = kCom;
    // On a COM ron the user dealt in, so the user's state reads 振込み; after a tsumo it is blank.
    g.evalPly.AgariKind = kWinRon;
    g.agariRes.ComScorePast = 25000;
    g.agariRes.ComScorePM = 0;
    ScoreText t = MakeScoreText(g);
    EXPECT_EQ(t.state[kCom], "ロンアガリ");
    EXPECT_EQ(t.state[kUser], "振込み");
    EXPECT_EQ(t.past[kCom], "２５０００");
    // A zero change prints as ±０, not as a signed zero.
    EXPECT_EQ(t.pm[kCom], "±０");
    g.evalPly.AgariKind = kWinTumo;
    EXPECT_EQ(MakeScoreText(g).state[kUser], "");
    // AgariSide 0 is a drawn hand: each side's state comes from its TenpaiFlg alone.
    g.AgariSide = 0;
    g.ply[kUser].TenpaiFlg = 1;
    t = MakeScoreText(g);
    EXPECT_EQ(t.state[kUser], "聴牌");
    EXPECT_EQ(t.state[kCom], "ノー聴");
}

TEST_F(ResultTextTest, HanchanRecordAndTotals) {
    // A fresh Game has played nothing, so no rows are filled and the button only closes the
    // window.
    KirokuText k = MakeKirokuText(g);
    EXPECT_EQ(k.rowsShown, 0) << "before any game: row numbers only";
    EXPECT_EQ(k.siai[5], "５");
    EXPECT_EQ(k.ply[1], "");
    EXPECT_EQ(k.button, "閉じる");

    HanchanRec& h = g.hanchan;
    // Hanchans 1 to 5, with ComPoint the negation of PlyPoint; winner 2 in hanchan 2 shows as 負け
    // and winner 0 in hanchan 3 as 引き分け.
    const int winners[] = {1, 2, 0, 1, 2};
    const int points[] = {6, -10, 0, 12, -3};
    for (int i = 1; i <= 5; ++i) {
        h.Winner[i] = static_cast<int16_t>(winners[i - 1]);
        h.PlyPoint[i] = static_cast<int16_t>(points[i - 1]);
        h.ComPoint[i] = static_cast<int16_t>(-points[i - 1]);
    }
    h.HanchanNo = 5;
    h.PlyWin = 2;
    h.ComWin = 2;
    // Once the hanchan has ended, all five rows show and the button leads to the result
    // announcement.
    g.GameMode = GameStage::HanchanEnded;
    k = MakeKirokuText(g);
    EXPECT_EQ(k.rowsShown, 5);
    EXPECT_EQ(k.button, "結果発表");
    EXPECT_EQ(k.ply[2], "－１０");
    EXPECT_EQ(k.winLos[2], "負け");
    EXPECT_EQ(k.winLos[3], "引き分け");
    g.GameMode = GameStage::Playing;
    EXPECT_EQ(MakeKirokuText(g).rowsShown, 4) << "opened during a hand of the fifth hanchan";

    // PlyWin 2 against ComWin 2 is a tie in white, but the point sum 6 − 10 + 0 + 12 − 3 = +5
    // still makes the user the overall winner, in yellow.
    const SougouText s = MakeSougouText(g);
    EXPECT_EQ(s.winLos, "２勝２敗で引き分けです");
    EXPECT_EQ(s.winLosColour, ResultColour::White);
    EXPECT_EQ(s.winLosFaces[0], "（－＿－）");
    EXPECT_EQ(s.total1, "あなた＋５／ＣＯＭ－５で");
    EXPECT_EQ(s.total2, "あなたの勝ちです");
    EXPECT_EQ(s.totalColour, ResultColour::Yellow);
    EXPECT_EQ(s.totalFaces[3], "（＾０＾）／");

    // Final scores of 24000 against 26000 in hanchan 1 put the user behind, which is shown in red.
    h.PlyScore[1] = 24000;
    h.ComScore[1] = 26000;
    const ResultText r = MakeResultText(g, 1);
    EXPECT_EQ(r.caption, "☆☆☆　１半荘目の結果発表　☆☆☆");
    EXPECT_EQ(r.result, "あなたの負けです");
    EXPECT_EQ(r.colour, ResultColour::Red);
    EXPECT_EQ(r.comScore, "ＣＯＭの得点　２６０００点");
}

}  // namespace
}  // namespace saplomu::testing
