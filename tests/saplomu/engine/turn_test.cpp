// Scripted hands for the turn actions that carry risk. The COM is dealt a hand that
// waits on 2s/5s; its first draw is the one tile it can drop while staying tenpai, so
// it declares riichi and from then on discards every tile it draws.
#include <gtest/gtest.h>

#include <algorithm>

#include "saplomu/engine/auto_player.h"
#include "scripted_hand.h"
#include "winlog/agari_log_reader.h"
#include "winlog/agari_log_writer.h"

namespace saplomu::testing {
namespace {

// The COM's deal in every test; the scripted draws decide whether it can drop a tile and declare
// riichi.
constexpr std::string_view kComHand = "234567p11z222z34s";
// Indices into NmlRes::YakuNmlHan for the yaku the tests check.
constexpr int kTwoIppatu = 11, kTwoDoubleReach = 10, kTwoIttuu = 14, kTwoPinhu = 2;
constexpr int kTwoRinshan = 7, kTwoTumo = 1;

// True if the view opened this window kind at any point in the test.
bool Shown(const CheckingView& v, WindowKind w) {
    return std::find(v.windows.begin(), v.windows.end(), w) != v.windows.end();
}

using TurnTest = ScriptedHand;

TEST_F(TurnTest, DoubleRiichiIppatsuRonOnTheComsRiichiDiscard) {
    // firstOya 1 makes the user the dealer, as the later ba.Oya checks show; discarding 9p from
    // this hand leaves a 4s/7s wait, and the six indicators fill the places a kan-dora wall needs.
    Start(1, "123456789m11p56s9p", kComHand, "3z3z8p8p8s8s", "7s");
    ASSERT_EQ(g.PlayState, Phase::UserDiscard);
    // Menu flag 4 offers riichi, flag 5 the win, and flags 1 to 3 the calls.
    ASSERT_TRUE(g.SetMenu().f[4]);
    g.MenuReach();
    // Reach −1 marks a declared riichi that is not yet in effect; it becomes 2, a double riichi,
    // once the discard passes.
    EXPECT_EQ(g.ply[kUser].Reach, -1);
    Click("9p");
    // The COM drew 7s, dropped it and declared riichi; the user's riichi took effect.
    ASSERT_EQ(g.PlayState, Phase::UserDraw);
    EXPECT_EQ(LastSute(kCom), T("7s"));
    EXPECT_EQ(g.ply[kUser].Reach, 2) << "first discard, no meld: double riichi";
    EXPECT_EQ(g.ply[kCom].Reach, -1);
    EXPECT_EQ(g.ba.Reachboo, 1);

    const ActionFlags a = g.SetMenu();
    EXPECT_FALSE(a.f[1] || a.f[2] || a.f[3]) << "no calls in riichi";
    ASSERT_TRUE(a.f[5]);
    // The user wins by ron on the COM's 7s, for 2 + 1 + 2 + 1 = 6 han.
    g.MenuAgari();
    const NmlRes& n = g.agariRes.Nml;
    EXPECT_EQ(n.YakuNmlHan[kTwoDoubleReach], 2);
    EXPECT_EQ(n.YakuNmlHan[kTwoIppatu], 1);
    EXPECT_EQ(n.YakuNmlHan[kTwoIttuu], 2);
    EXPECT_EQ(n.YakuNmlHan[kTwoPinhu], 1);
    EXPECT_EQ(n.HanTotal, 6);
    const core::AgariSit& sit = view.winSit;
    EXPECT_EQ(sit.ReachKind, 2);
    EXPECT_EQ(sit.Ippatu, 1);
    EXPECT_EQ(sit.AgariKind, core::kRon);
    // With the user in seat 1, the COM that dealt in sits in seat 2; the log stores this as
    // FuriPos 3.
    EXPECT_EQ(sit.FuriZaKaze, 2);
    EXPECT_EQ(sit.DoraIndiSum, 2) << "the dora indicator and, for a riichi, the ura indicator";
    EXPECT_EQ(sit.TwoPlyFlg, 1);
    EXPECT_EQ(n.TotalScore, 18000) << "ハネ満 of the dealer";
    // The COM's riichi never took effect: only the user's own stick is on the table.
    EXPECT_EQ(g.agariRes.PlyScorePM, 19000);
    EXPECT_EQ(g.agariRes.ComScorePM, -18000);
    // The user paid 1000 for the riichi stick, and the 19000 gain is the 18000 hand plus that
    // stick returned.
    EXPECT_EQ(g.agariRes.PlyScoreLast, 25000 - 1000 + 19000);
    EXPECT_EQ(g.agariRes.ComScoreLast, 25000 - 18000);
    EXPECT_TRUE(std::find(view.speeches.begin(), view.speeches.end(), 4115) != view.speeches.end());
    EXPECT_TRUE(Shown(view, WindowKind::Yaku) && Shown(view, WindowKind::Score));
    // The dealer won: the next hand is a renchan with one honba.
    EXPECT_EQ(g.ba.Tumiboo, 1);
    EXPECT_EQ(g.ba.Oya, kUser);
    EXPECT_EQ(g.ba.KyokuNo, 1);
    EXPECT_EQ(g.ba.Reachboo, 0);

    const auto log = winlog::ReadAgariLog(winlog::LogSource::Saplomu,
                                          winlog::AgariLogPath(winlog::LogSource::Saplomu, dir));
    ASSERT_EQ(log.Recs.size(), 1u);
    const winlog::AgariLogRec& r = log.Recs[0];
    EXPECT_EQ(r.ReachKind, 2);
    EXPECT_EQ(r.Ippatu, 1);
    // The log stores a ron as AgariKind 0 and keeps the ura indicator of a riichi.
    EXPECT_EQ(r.AgariKind, 0);
    EXPECT_EQ(r.AgariPi, T("7s"));
    EXPECT_EQ(r.FuriPos, 3);
    EXPECT_EQ(r.UraIndi[1], T("3z"));
    // The heading holds the hanchan, the round, the honba count, the winner and the limit name.
    EXPECT_EQ(r.Midasi, "半荘１東一局０本場＜あなた＞ハネ満　");
}

TEST_F(TurnTest, OwnDiscardOfAWaitForbidsRon) {
    // Discarding 4s keeps the 4s/7s wait, so the user's own river holds a winning tile when the
    // COM drops 7s.
    Start(1, "123456789m11p56s4s", kComHand, "3z3z8p8p8s8s", "7s");
    Click("4s");
    ASSERT_EQ(g.PlayState, Phase::UserDraw);
    ASSERT_EQ(LastSute(kCom), T("7s"));
    // CheckMenuAgari returns 2 instead of allowing the ron, and the win flag stays off.
    EXPECT_EQ(g.CheckMenuAgari(), 2);
    const ActionFlags a = g.SetMenu();
    EXPECT_FALSE(a.f[5]);
    EXPECT_TRUE(a.f[1]) << "5-6-7 can still be called";
    // Calling MenuAgari anyway changes nothing: there is no winner, the phase is the same and the
    // hand still has 13 tiles.
    g.MenuAgari();
    EXPECT_EQ(g.AgariSide, 0);
    EXPECT_EQ(g.PlayState, Phase::UserDraw);
    EXPECT_EQ(g.ply[kUser].TPiCnt, 13);
}

TEST_F(TurnTest, ChiiWithTwoRunsIsChosenByPointing) {
    // The COM draws and drops 4m; with 3456m the user can chii 3-4-5 or 4-5-6, but not 2-3-4, for
    // lack of a 2m.
    Start(1, "3456m111222333p1z", kComHand, "3z3z8p8p8s8s", "4m");
    Click("1z");
    ASSERT_EQ(g.PlayState, Phase::UserDraw);
    ASSERT_EQ(LastSute(kCom), T("4m"));
    const ActionFlags a = g.SetMenu();
    EXPECT_TRUE(a.f[1]);
    EXPECT_FALSE(a.f[2]);
    g.MenuChii();
    ASSERT_TRUE(g.ChiiSelect) << "3-4-5 and 4-5-6 are both possible";
    // The test takes posOf[2] as the position of 6m; moving over it selects option 3, the 4-5-6
    // run, before the click confirms it.
    const int six = g.chii.posOf[2];
    ASSERT_GT(six, 0);
    g.PlyPiMouseMove(six);
    EXPECT_EQ(g.chii.chosen, 3);
    g.PlyPiMouseDown(six, MouseButton::Left);

    const PlyDat& u = g.ply[kUser];
    EXPECT_EQ(g.PlayState, Phase::UserCallDiscard);
    EXPECT_FALSE(g.ChiiSelect);
    ASSERT_EQ(u.MtCnt, 1);
    EXPECT_EQ(u.MtKind[1], kMtChii);
    EXPECT_EQ(u.MtPi[1], T("4m")) << "a chii is stored by its lowest tile";
    EXPECT_EQ(u.MtNakiPi[1], T("4m"));
    EXPECT_EQ(u.NakiFlg, 1);
    // 13 tiles less the 5m and 6m used leaves 11, with 3m and the spare 4m at the front.
    EXPECT_EQ(u.TPiCnt, 11);
    EXPECT_EQ(u.TPi[1], T("3m"));
    EXPECT_EQ(u.TPi[2], T("4m"));
    // The called tile left the COM's river; its riichi took effect before the call.
    EXPECT_EQ(g.ply[kCom].KuwareCnt, 1);
    EXPECT_EQ(g.ply[kCom].KuwarePi[1], T("4m"));
    EXPECT_EQ(g.ply[kCom].Reach, 2) << "its first discard, no meld before";
    EXPECT_EQ(g.ba.Reachboo, 1);
    EXPECT_FALSE(g.SetMenu().Any()) << "after a call the user only discards";
    Click("3m");
    // The second discard: 1z before the call, then 3m now.
    EXPECT_EQ(g.ply[kUser].SuteCnt, 2);
}

TEST_F(TurnTest, ChiiChoiceByKeyboard) {
    Start(1, "3456m111222333p1z", kComHand, "3z3z8p8p8s8s", "4m");
    g.KeyDown(Key::Right);
    EXPECT_EQ(g.CursorIdx, 1) << "the cursor moves over the hand in state 2";
    g.KeyDown(Key::Left);
    EXPECT_EQ(g.CursorIdx, g.ply[kUser].TPiCnt) << "and wraps around";
    Click("1z");
    g.MenuChii();
    ASSERT_TRUE(g.ChiiSelect);
    // From no choice, Right stops at the first tile of a group: 3m (offset -1, middle run).
    g.KeyDown(Key::Right);
    EXPECT_EQ(g.ply[kUser].TPi[g.CursorIdx], T("3m"));
    EXPECT_EQ(g.chii.chosen, 2);
    // The next Right skips 5m (same group) and stops at 6m: the upper run.
    g.KeyDown(Key::Right);
    EXPECT_EQ(g.ply[kUser].TPi[g.CursorIdx], T("6m"));
    EXPECT_EQ(g.chii.chosen, 3);
    g.KeyDown(Key::Left);
    EXPECT_EQ(g.chii.chosen, 2);
    // Enter confirms the highlighted choice 2, the 3-4-5 run.
    g.KeyDown(Key::Enter);
    ASSERT_EQ(g.ply[kUser].MtCnt, 1);
    EXPECT_EQ(g.ply[kUser].MtPi[1], T("3m")) << "3-4-5 by its lowest tile";
    EXPECT_EQ(g.PlayState, Phase::UserCallDiscard);
}

TEST_F(TurnTest, ClosedKanRevealsKanDoraAndWinsOnTheReplacementTile) {
    // Four 1m allow a closed kan on the deal, and the scripted 8s becomes the replacement tile
    // that completes 789s; the second indicator is a 6z, which the log check reads.
    Start(1, "1111m234p567p88s79s", kComHand, "3z3z6z6z6z6z", "8s");
    ASSERT_TRUE(g.SetMenu().f[3]);
    g.MenuKan();
    const PlyDat& u = g.ply[kUser];
    ASSERT_EQ(u.MtCnt, 1);
    EXPECT_EQ(u.MtKind[1], kMtAnkan);
    EXPECT_EQ(u.NakiFlg, 0) << "a closed kan keeps the hand closed";
    // DoraOpen counts revealed indicators, and the kan adds the second.
    EXPECT_EQ(g.ba.DoraOpen, 2);
    EXPECT_EQ(g.PlayState, Phase::UserDraw);
    // Rinshan is 1 after the kan and 2 once the table click has drawn the replacement.
    EXPECT_EQ(u.Rinshan, 1);
    EXPECT_FALSE(g.SetMenu().Any()) << "nothing but the replacement draw";
    g.TableMouseDown(MouseButton::Left);
    ASSERT_EQ(g.PlayState, Phase::UserDiscard);
    EXPECT_EQ(u.Rinshan, 2);
    ASSERT_TRUE(g.SetMenu().f[5]);
    g.MenuAgari();
    EXPECT_EQ(view.winSit.TkKind, core::kTkRinshan);
    EXPECT_EQ(view.winSit.DoraIndiSum, 2) << "the kan dora counts at once";
    EXPECT_EQ(g.agariRes.Nml.YakuNmlHan[kTwoRinshan], 1);
    EXPECT_EQ(g.agariRes.Nml.YakuNmlHan[kTwoTumo], 1);
    const auto log = winlog::ReadAgariLog(winlog::LogSource::Saplomu,
                                          winlog::AgariLogPath(winlog::LogSource::Saplomu, dir));
    ASSERT_EQ(log.Recs.size(), 1u);
    // The log writes the rinshan win as TkKind 3 and the closed kan as meld kind 4.
    EXPECT_EQ(log.Recs[0].TkKind, 3);
    EXPECT_EQ(log.Recs[0].MtKind[1], 4);
    EXPECT_EQ(log.Recs[0].DoraIndi[2], T("6z"));
}

TEST_F(TurnTest, HeavenlyHandOnTheDealersDeal) {
    // The dealer's 14 tiles are already complete and no draw is scripted, so the win is offered at
    // once.
    Start(1, "123456789m11p567s", kComHand, "3z3z8p8p8s8s", "");
    ASSERT_TRUE(g.SetMenu().f[5]);
    g.MenuAgari();
    EXPECT_EQ(view.winSit.TkKind, core::kTkFirstTurn);
    EXPECT_EQ(g.agariRes.Man.YakuManFlg[1], 1) << "天和";
    // A dealer yakuman by tsumo pays 48000.
    EXPECT_EQ(g.agariRes.PlyScorePM, 48000);
}

TEST_F(TurnTest, HandOfManOnTheDealersFirstDiscard) {
    // The user's 2s is one of the COM's 2s/5s winning tiles and is discarded before the COM has
    // drawn.
    Start(1, "123456789m11p56s2s", kComHand, "3z3z8p8p8s8s", "");
    // The ron comes before the user's riichi takes effect: no stick is paid.
    g.MenuReach();
    Click("2s");
    EXPECT_EQ(g.agariRes.Man.YakuManFlg[3], 1) << "人和 for the COM's ron";
    // The COM, not the dealer, wins a 32000 yakuman from the user.
    EXPECT_EQ(g.agariRes.ComScorePM, 32000);
    EXPECT_EQ(g.agariRes.PlyScorePM, -32000);
    // PlyScorePast stays at 25000 because the riichi stick was never taken.
    EXPECT_EQ(g.agariRes.PlyScorePast, 25000);
    EXPECT_EQ(g.ba.Oya, kCom) << "the dealer passes";
}

TEST_F(TurnTest, ComTsumoOnlyNeverRons) {
    // This is set before Start, so the COM plays the whole hand with tsumo only.
    g.env.TumoOnly = 1;
    Start(1, "123456789m11p56s2s", kComHand, "3z3z8p8p8s8s", "9m");
    // The COM lets the 2s pass without a ron, then draws 9m and discards once.
    Click("2s");
    EXPECT_EQ(g.AgariSide, 0);
    EXPECT_EQ(g.ply[kCom].SuteCnt, 1);
    EXPECT_EQ(g.PlayState, Phase::UserDraw);
}

TEST_F(TurnTest, KanWithoutKanDoraRevealsNothing) {
    // Without kan dora the wall takes only two indicators, as the scripted wall requires.
    g.rule.KanDora = 0;
    Start(1, "1111m234p567p88s79s", kComHand, "3z3z", "8s");
    g.MenuKan();
    EXPECT_EQ(g.ba.DoraOpen, 1);
    // WanPtr reads 29, the count of the 27 hand tiles plus the 2 indicators.
    EXPECT_EQ(g.ba.WanPtr, 29);
}

TEST_F(TurnTest, ExhaustiveDrawAfterThirtyFiveDraws) {
    // last=2s5s puts the COM's winning kinds past the reach of any draw, so the wall runs out; the
    // COM drops its 9m draw and declares riichi.
    Start(1, "147m2589p369s137z9m", kComHand, "3z3z6z6z6z6z", "9m", "2s5s");
    Click("9m");
    ASSERT_EQ(g.ply[kCom].Reach, -1);
    int actions = 0;
    // Each pass either draws by clicking the table or discards the tile at the last hand position;
    // 100 actions bound the loop.
    while (!Shown(view, WindowKind::Ryukyoku) && actions++ < 100) {
        if (g.PlayState == Phase::UserDraw) {
            // With TumoRes at 0 the wall is empty: the dealer's 14th tile plus 35 draws make 18
            // discards for each side.
            if (g.ba.TumoRes == 0) {
                const ActionFlags a = g.SetMenu();
                EXPECT_FALSE(a.f[1] || a.f[2] || a.f[3]) << "no call on the last discard";
                EXPECT_EQ(g.ply[kUser].SuteCnt, 18);
                EXPECT_EQ(g.ply[kCom].SuteCnt, 18);
            }
            g.TableMouseDown(MouseButton::Left);
        } else {
            ASSERT_EQ(g.PlayState, Phase::UserDiscard);
            g.PlyPiMouseDown(g.ply[kUser].TPiCnt, MouseButton::Left);
        }
    }
    ASSERT_TRUE(Shown(view, WindowKind::Ryukyoku));
    EXPECT_EQ(g.agariRes.PlyScorePM, -1500) << "only the COM is tenpai";
    EXPECT_EQ(g.agariRes.ComScorePM, 1500);
    // The noten dealer passes under 親の聴牌; honba and the riichi stick stay.
    EXPECT_EQ(g.ba.Tumiboo, 1);
    EXPECT_EQ(g.ba.Reachboo, 1);
    EXPECT_EQ(g.ba.KyokuNo, 2);
    EXPECT_EQ(g.ba.Oya, kCom);
    // The 50000 the two sides started with, less the one riichi stick left on the table.
    EXPECT_EQ(g.ply[kUser].Score + g.ply[kCom].Score, 49000);
}

TEST_F(TurnTest, RiichiDiscardThatLeavesNoWaitIsRefused) {
    // This hand is far from tenpai, so a discard after declaring riichi must be refused.
    Start(1, "147m2589p369s137z9m", kComHand, "3z3z6z6z6z6z", "9m");
    ASSERT_TRUE(g.SetMenu().f[4]) << "riichi is offered on a closed hand";
    g.MenuReach();
    Click("9m");
    // The refusal shows one message and undoes the discard, leaving the discard phase with 14
    // tiles.
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0], "☆☆ 警告 ☆☆|リーチできません");
    EXPECT_EQ(g.PlayState, Phase::UserDiscard);
    EXPECT_EQ(g.ply[kUser].TPiCnt, 14);
    // A second MenuReach withdraws the declaration, after which the same discard goes through.
    g.MenuReach();
    EXPECT_EQ(g.ply[kUser].Reach, 0) << "リーチ解除";
    Click("9m");
    EXPECT_EQ(g.ply[kUser].SuteCnt, 1);
    EXPECT_EQ(g.ply[kUser].Reach, 0);
}

}  // namespace
}  // namespace saplomu::testing
