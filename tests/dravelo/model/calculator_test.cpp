/*
 * Tests of the calculator model: tiles go into c.entry through the helpers, PushAgari(kind) checks
 * the hand and moves CalState from entry to choosing, and ChooseWinTile moves it on to result. A
 * second PushAgari while choosing cancels back to entry. Refused hands fall back to entry with a
 * PushResult naming the cause. The last tests cover re-evaluation with CheckAgari, replay of a
 * stored win, and MakeAgariSit, which turns the entry and win data into the core situation.
 */
#include "dravelo/model/calculator.h"

#include "core/score.h"
#include "entry_helper.h"

namespace dravelo {
namespace {

using test::AddClosed;
using test::AddMeld;
using test::SlotOf;
using test::Tile;

class CalculatorTest : public ::testing::Test {
  protected:
    void SetUp() override { c.Reset(); }
    // PushAgari, then a click on the first slot holding the tile.
    void Win(int kind, const char* tile) {
        ASSERT_EQ(c.PushAgari(kind), PushResult::Choosing);
        ASSERT_TRUE(c.ChooseWinTile(SlotOf(c.entry, tile)));
        ASSERT_EQ(c.CalState, kStateResult);
    }
    Calculator c;
};

// The first hand has 13 tiles. The second has 11 closed tiles plus a pon counted as three, which
// makes 14.
TEST_F(CalculatorTest, IncompleteHandIsRefusedAndElevenTilesWithAMeldAreComplete) {
    AddClosed(c.entry, "234m567p345s678s5p");
    EXPECT_EQ(c.PushAgari(0), PushResult::Incomplete);
    EXPECT_EQ(c.CalState, kStateEntry);
    c.Reset();
    AddClosed(c.entry, "234m567p345s55p");
    AddMeld(c.entry, core::kPon, "7z");
    EXPECT_EQ(c.PushAgari(0), PushResult::Choosing);
}

TEST_F(CalculatorTest, CandidatesAreTheTilesThatWin) {
    // タンヤオ wins on any tile of this hand, so every slot is a candidate.
    AddClosed(c.entry, "234m567p345s678s55p");
    ASSERT_EQ(c.PushAgari(0), PushResult::Choosing);
    for (int s = 1; s <= 14; ++s) EXPECT_EQ(c.entry.TPi.Cand[s], 1) << s;
    c.PushAgari(0);  // 解除
    EXPECT_EQ(c.CalState, kStateEntry);
    // Without tanyao only the 両面 waits of pinfu win.
    c.Reset();
    AddClosed(c.entry, "234m567p345s789s55p");
    ASSERT_EQ(c.PushAgari(0), PushResult::Choosing);
    EXPECT_EQ(c.entry.TPi.Cand[SlotOf(c.entry, "2m")], 1);
    EXPECT_EQ(c.entry.TPi.Cand[SlotOf(c.entry, "3m")], 0) << "嵌張: no yaku";
    EXPECT_EQ(c.entry.TPi.Cand[SlotOf(c.entry, "7s")], 0) << "辺張: no yaku";
    EXPECT_EQ(c.entry.TPi.Cand[SlotOf(c.entry, "9s")], 1);
    // A click on a non-candidate slot returns false and leaves the state in choosing.
    EXPECT_FALSE(c.ChooseWinTile(SlotOf(c.entry, "3m")));
    EXPECT_EQ(c.CalState, kStateChoose);
}

// 222z is a triplet, so there is no pinfu. A ron gives no tsumo yaku either, so nothing scores.
TEST_F(CalculatorTest, NoYakuAndDoraLimitGoBackToEntry) {
    AddClosed(c.entry, "123m456p789s222z99m");
    c.entry.InSide.ZaKaze = 3;  // 南 is no yakuhai for 西家 in 東場
    EXPECT_EQ(c.PushAgari(0), PushResult::NoWin);
    EXPECT_EQ(c.CalState, kStateEntry);

    c.Reset();
    AddClosed(c.entry, "234m567p345s678s55p");
    // Five indicators are too many without riichi, and the hand is sent back before any tile is
    // chosen.
    test::AddDora(c.entry, "1z2z3z4z5z");
    EXPECT_EQ(c.PushAgari(0), PushResult::DoraLimit);
    EXPECT_EQ(c.CalState, kStateEntry);
    c.entry.InSide.ReachKind = 1;
    EXPECT_EQ(c.PushAgari(0), PushResult::Choosing) << "with riichi up to eight";
}

// seat goes to ZaKaze, kind 0 is a ron and 1 a tsumo, tumi goes to Tumiboo, sticks to Reachboo and
// reach to ReachKind. change is indexed from 1 like the seats.
struct PayCase {
    const char* what;
    int seat, kind, furikomi, tumi, sticks, reach;
    int32_t total;
    core::Dim<int32_t, 4> change;
};

TEST_F(CalculatorTest, ScoreChangeOfEverySeat) {
    // 234m567p345s678s55p won on 2m: 平和 タンヤオ (+ 門前清ツモ on a tsumo).
    const PayCase cases[] = {
        {"non-dealer ron from 上家", 2, 0, 1, 0, 0, 0, 2000, {{-2000, 2000, 0, 0}}},
        {"dealer ron from 対家 with sticks", 1, 0, 2, 2, 1, 0, 2900, {{4500, 0, -3500, 0}}},
        {"dealer tsumo", 1, 1, 1, 1, 0, 0, 3900, {{4200, -1400, -1400, -1400}}},
        {"non-dealer tsumo", 3, 1, 1, 0, 0, 0, 2700, {{-1300, -700, 2700, -700}}},
        {"riichi with no stick entered counts one",
         4,
         1,
         1,
         0,
         0,
         1,
         5200,
         {{-2600, -1300, -1300, 6200}}},
    };
    for (const PayCase& p : cases) {
        c.Reset();
        AddClosed(c.entry, "234m567p345s678s55p");
        c.entry.InSide.ZaKaze = static_cast<int16_t>(p.seat);
        c.entry.InSide.Furikomi = static_cast<int16_t>(p.furikomi);
        c.entry.InSide.Tumiboo = static_cast<int16_t>(p.tumi);
        c.entry.InSide.Reachboo = static_cast<int16_t>(p.sticks);
        c.entry.InSide.ReachKind = static_cast<int16_t>(p.reach);
        Win(p.kind, "2m");
        EXPECT_EQ(c.result.Summary.Kind, 2) << p.what;
        EXPECT_EQ(c.result.Nml.TotalScore, p.total) << p.what;
        for (int s = 1; s <= 4; ++s) EXPECT_EQ(c.result.ScoreChange[s], p.change[s]) << p.what << s;
    }
}

TEST_F(CalculatorTest, YakumanSevenPairsAndOpenHand) {
    AddClosed(c.entry, "119m19p19s1234567z");
    c.entry.InSide.ZaKaze = 1;
    // A dealer tsumo of this yakuman gives the winner 48000.
    Win(1, "9m");
    EXPECT_EQ(c.result.Summary.Kind, 1);
    EXPECT_EQ(c.result.Man.KokusiFlg, 1);
    EXPECT_EQ(c.result.ScoreChange[1], 48000);

    c.Reset();
    AddClosed(c.entry, "11m33m55p77p99s22z66z");
    c.entry.InSide.ZaKaze = 2;
    Win(0, "1m");
    EXPECT_EQ(c.result.Summary.ChiitoiFlg, 1);
    // Seven pairs alone, non-dealer ron.
    EXPECT_EQ(c.result.Nml.TotalScore, 1600);

    c.Reset();
    AddClosed(c.entry, "234m567p345s55p");
    AddMeld(c.entry, core::kPon, "7z");
    c.entry.InSide.ZaKaze = 2;
    c.entry.InSide.ReachKind = 1;  // dropped: the hand is open
    Win(0, "2m");
    EXPECT_EQ(c.used.ReachKind, 0);
    EXPECT_EQ(c.result.Nml.TotalScore, 1000);
}

TEST_F(CalculatorTest, KeptResultSurvivesLaterEvaluations) {
    AddClosed(c.entry, "234m567p345s678s55p");
    c.entry.InSide.ZaKaze = 2;
    Win(0, "2m");
    // Copied before CheckAgari runs on a different winning tile with the same used inside data.
    const AgariResult kept = c.result;
    AgariDat other = c.dat;
    other.AgariPi = Tile("6p");
    // CheckAgari evaluates the other data but must not overwrite the result already held.
    c.CheckAgari(other, c.used);
    EXPECT_EQ(c.result.Nml.TotalScore, kept.Nml.TotalScore);
    EXPECT_EQ(c.result.Nml.Kihonhu, kept.Nml.Kihonhu);
    EXPECT_EQ(c.result.ScoreChange, kept.ScoreChange);
}

TEST_F(CalculatorTest, ReplayStoredStaysInChoiceWhenTheTileNoLongerWins) {
    AddClosed(c.entry, "234m567p345s789s55p");
    c.dat.AgariKind = 0;
    c.dat.AgariPi = Tile("2m");
    c.CalState = kStateResult;
    // 2m still wins (両面 with pinfu), so the stored win is shown again and the state stays at
    // result.
    EXPECT_EQ(c.ReplayStored(), PushResult::Choosing);
    EXPECT_EQ(c.CalState, kStateResult);
    EXPECT_EQ(c.dat.AgariPi, Tile("2m"));

    c.PushAgari(0);
    c.dat.AgariPi = Tile("3m");  // 嵌張: no yaku
    c.CalState = kStateResult;
    // The return value is the same, but the tile no longer wins, so the state falls back to
    // choosing.
    EXPECT_EQ(c.ReplayStored(), PushResult::Choosing);
    EXPECT_EQ(c.CalState, kStateChoose);
}

TEST(HandOverTest, FillsAgariSitFromTheEntry) {
    Calculator c;
    c.Reset();
    AddClosed(c.entry, "55p");
    AddMeld(c.entry, core::kTii, "3m");
    AddMeld(c.entry, core::kPon, "5z");
    AddMeld(c.entry, core::kMinkan, "9p");
    AddMeld(c.entry, core::kAnkan, "1z");
    test::AddDora(c.entry, "4z1m");
    c.entry.InSide.BaKaze = 2;
    c.entry.InSide.ZaKaze = 1;
    AgariDat d;
    d.AgariKind = 1;
    d.AgariPi = Tile("5p");
    d.ZaKaze = 1;
    d.FuriZaKaze = 4;
    AgariInSide u;
    u.TkKind = 3;
    RuleFlags rules;
    rules.KuitanFlg = 0;
    // The melds were entered tii, pon, minkan, ankan; the expectations below read them back in the
    // reverse order.
    const core::AgariSit s = MakeAgariSit(c.entry, d, u, true, rules);
    EXPECT_EQ(s.MtSum, 4);
    const int kinds[] = {core::kAnkan, core::kMinkan, core::kPon, core::kTii};
    const PiCode tiles[] = {Tile("1z"), Tile("9p"), Tile("5z"), Tile("3m")};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(s.MtKind[i], kinds[i - 1]);
        EXPECT_EQ(s.MtPi[i], tiles[i - 1]);
    }
    // 55p is the pair and already holds the winning tile, so the map counts 2 and not 3.
    EXPECT_EQ(s.TPiMap[Tile("5p")], 2);
    // d.FuriZaKaze is 4, but AgariKind 1 is a tsumo, so it is dropped.
    EXPECT_EQ(s.FuriZaKaze, 0) << "a tsumo has no discarder";
    EXPECT_EQ(s.OyaFlg, 1);
    EXPECT_EQ(s.NakiFlg, 1);
    EXPECT_EQ(s.BaKaze, 2);
    EXPECT_EQ(s.TkKind, 3);
    EXPECT_EQ(s.DoraIndiSum, 2);
    EXPECT_EQ(s.DoraIndi[1], Tile("4z"));
    EXPECT_EQ(s.BeginnerFlg, 1);
    EXPECT_EQ(s.KuitanFlg, 0);
}

}  // namespace
}  // namespace dravelo
