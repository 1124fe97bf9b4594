// What the window relies on: the keyboard and highlight queries, ending a game at once,
// and the rulings the window review asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "auto_player.h"
#include "game_records.h"
#include "scripted_table.h"
#include "textfile/write_failure.h"

namespace quorint::test {
namespace {

TEST(UserKeys, CursorWrapsAndEnterDiscardsTheTileUnderIt) {
    WallSpec w;
    w.oya = 1;
    w.hands[1] = "123456789m12345p";
    w.draws = "1z1z1z2z";
    ScriptedTable t(w);
    Game& g = t.g;
    t.Start();
    ASSERT_EQ(g.Waiting(), Game::UserWait::Discard);
    // At the deal the cursor is one past the hand: nothing lit.
    EXPECT_EQ(g.KeyPos, 15);
    for (int i = 1; i <= 14; ++i) EXPECT_FALSE(g.HandTileLit(i));
    g.KeyMove(1);  // wraps to the first tile
    EXPECT_EQ(g.KeyPos, 1);
    EXPECT_TRUE(g.HandTileLit(1));
    g.KeyMove(-1);  // and back round to the last
    EXPECT_EQ(g.KeyPos, 14);
    g.KeyMove(-1);
    g.KeyMove(-1);
    ASSERT_EQ(g.KeyPos, 12);
    const PiCode chosen = g.Ply[1].TePi[12];
    g.KeyClick();
    ASSERT_EQ(t.failure, "");
    EXPECT_EQ(g.Ply[1].SutePiList[1].Pi, chosen);
    // The user has drawn again: the cursor starts on the drawn tile.
    ASSERT_EQ(g.Waiting(), Game::UserWait::Discard);
    EXPECT_EQ(g.KeyPos, g.Ply[1].PiSum);
    EXPECT_TRUE(g.HandTileLit(g.Ply[1].PiSum));
}

TEST(UserKeys, EnterBeyondTheHandPassesAnOfferedDiscard) {
    WallSpec w;
    w.oya = 1;
    w.hands[1] = "23m55p789s1234566z";
    w.draws = "9m9m4m";
    ScriptedTable t(w);
    Game& g = t.g;
    t.Start();
    t.UserSute("1z");
    ASSERT_EQ(g.Waiting(), Game::UserWait::Claim);
    g.KeyPos = static_cast<int16_t>(g.Ply[1].PiSum + 1);
    g.KeyClick();
    EXPECT_EQ(g.Ply[1].MentsCnt, 0);
    EXPECT_EQ(g.Ply[4].KawaSum, 1);
    EXPECT_EQ(g.Waiting(), Game::UserWait::Discard);
}

// 2-3-4, 3-4-5 and 4-5-6 on a claimed 4m: the arrows step from run to run.
TEST(UserKeys, ArrowsStepThroughTheChiiRuns) {
    WallSpec w;
    w.oya = 1;
    w.hands[1] = "2356m789s1234567z";
    w.draws = "9p9p4m";
    ScriptedTable t(w);
    Game& g = t.g;
    t.Start();
    t.UserSute("1z");
    ASSERT_EQ(g.Waiting(), Game::UserWait::Claim);
    g.MenuChii();
    ASSERT_EQ(g.Waiting(), Game::UserWait::ChiiPick);
    const PlyInfo& p = g.Ply[1];
    auto lit = [&] {
        std::string s;
        for (int i = 1; i <= p.PiSum; ++i) {
            if (g.HandTileLit(i)) s += core::ToNotation(p.TePi[i]);
        }
        return s;
    };
    EXPECT_EQ(lit(), "");
    g.KeyMove(1);
    EXPECT_EQ(lit(), "2m3m");
    g.KeyMove(1);
    EXPECT_EQ(lit(), "3m5m");
    g.KeyMove(1);  // 5m selects 3-4-5 again: on to 6m
    EXPECT_EQ(lit(), "5m6m");
    g.KeyMove(1);  // past the honours, round to 2m again
    EXPECT_EQ(lit(), "2m3m");
    g.KeyMove(-1);
    EXPECT_EQ(lit(), "5m6m");
    g.KeyClick();
    ASSERT_EQ(g.Waiting(), Game::UserWait::Discard);
    EXPECT_EQ(p.Ments[1].Pi, T("5m"));
    EXPECT_EQ(t.failure, "");
}

TEST(UserKeys, ArrowsAndHoverPickAKan) {
    WallSpec w;
    w.oya = 1;
    w.hands[1] = "1111m2222p789s123z";
    w.draws = "";
    ScriptedTable t(w);
    Game& g = t.g;
    t.Start();
    ASSERT_TRUE(g.SetPopUpMenu().Kan);
    g.MenuKan();
    ASSERT_EQ(g.Waiting(), Game::UserWait::KanPick);
    // Sorted, the honours come first: 1z2z3z 1111m 2222p 789s.
    const int m1 = Game::FindPi(g.Ply[1], T("1m")), p2 = Game::FindPi(g.Ply[1], T("2p"));
    ASSERT_EQ(m1, 4);
    ASSERT_EQ(p2, 8);
    g.HoverHandTile(p2 + 2);
    for (int i = 1; i <= 14; ++i) EXPECT_EQ(g.HandTileLit(i), i >= p2 && i < p2 + 4) << i;
    g.KeyMove(1);  // from one past the hand round to the 1m kan
    for (int i = 1; i <= 14; ++i) EXPECT_EQ(g.HandTileLit(i), i >= m1 && i < m1 + 4) << i;
    g.KeyClick();
    ASSERT_EQ(t.failure, "");
    EXPECT_EQ(g.Ply[1].Ments[1].Kind, kMentsAnkan);
    EXPECT_EQ(g.Ply[1].Ments[1].Pi, T("1m"));
}

// What the window asks in each waiting state before the user has pointed at anything.
TEST(UserQueries, NothingLitAndOnlyTheStatesChoicesBeforeTheUserPoints) {
    {
        // Picking a kan: no tile is lit until a hover or a key.
        WallSpec w;
        w.oya = 1;
        w.hands[1] = "1111m2222p789s123z";
        ScriptedTable t(w);
        t.Start();
        t.g.MenuKan();
        ASSERT_EQ(t.g.Waiting(), Game::UserWait::KanPick);
        for (int i = 1; i <= 14; ++i) EXPECT_FALSE(t.g.HandTileLit(i)) << i;
    }
    {
        // Choosing the riichi discard: riichi and its cancel only, though a kan and a
        // tsumo were possible at the deal.
        WallSpec w;
        w.oya = 1;
        w.hands[1] = "1111m23m456p789s55z";
        ScriptedTable t(w);
        t.Start();
        const PopUpMenu before = t.g.SetPopUpMenu();
        ASSERT_TRUE(before.Kan && before.Reach && before.Agari);
        t.g.MenuReach();
        const PopUpMenu m = t.g.SetPopUpMenu();
        EXPECT_TRUE(m.Reach);
        EXPECT_TRUE(m.ReachCancel);
        EXPECT_FALSE(m.Kan);
        EXPECT_FALSE(m.Agari);
        EXPECT_FALSE(m.Chii || m.Pon);
    }
}

// A screen that ends the game from inside the given result window, as closing the
// window does.
class EndingScreen : public TestScreen {
  public:
    Game* game = nullptr;
    ResultWindow endAt = ResultWindow::Yaku;
    int hanchanToFinish = 0;
    int hanchanSeen = 0;
    void ShowResult(ResultWindow w) override {
        TestScreen::ShowResult(w);
        if (w == ResultWindow::HanchanResult) ++hanchanSeen;
        if (hanchanSeen >= hanchanToFinish && w == endAt) {
            game->AbortGame();
            throw GameAborted{};
        }
    }
    void WaitSec(double) override { ++waits; }
    int waits = 0;
};

struct AbortCase {
    const char* name;
    ResultWindow endAt;
    int hanchanToFinish;
    size_t hanchanLines;
    size_t gameLines;
};

TEST(EndingAGame, UnwindsAtOnceKeepingOnlyFinishedHanchan) {
    const AbortCase cases[] = {
        {"during the first hand's results", ResultWindow::Score, 0, 0, 0},
        {"in the hanchan result after the first hanchan", ResultWindow::HanchanResult, 1, 1, 0},
        {"in the hanchan table after the first hanchan", ResultWindow::Kiroku, 1, 1, 0},
        {"during the second hanchan", ResultWindow::Score, 1, 1, 0},
        {"in the last hanchan's result", ResultWindow::HanchanResult, 3, 3, 1},
        {"in the game result", ResultWindow::GameResult, 3, 3, 1},
    };
    for (const AbortCase& c : cases) {
        const auto dir = std::filesystem::temp_directory_path() /
                         ("quorint-abort-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
        EndingScreen screen;
        Game g(screen, 7);
        screen.game = &g;
        screen.endAt = c.endAt;
        screen.hanchanToFinish = c.hanchanToFinish;
        g.Files.Dir = dir;
        const char* names[5] = {"", "あなた", "一郎", "二郎", "三郎"};
        for (int i = 1; i <= 4; ++i) g.Set.PlyName[i] = names[i];
        g.Set.SiaiSum = 3;
        AutoPlayer player(g);
        g.StartGame();
        player.PlayGame();
        EXPECT_FALSE(g.GameRunning()) << c.name;
        EXPECT_EQ(g.Ba.Phase, 0) << c.name;
        EXPECT_EQ(g.Waiting(), Game::UserWait::None) << c.name;
        const auto lines = ReadRecordFile(RecordFilePath(dir, 0, "あなた"));
        size_t h = 0, gm = 0;
        for (const RecordLine& l : lines) (l.Mode == "H" ? h : gm) += 1;
        EXPECT_EQ(h, c.hanchanLines) << c.name;
        EXPECT_EQ(gm, c.gameLines) << c.name;
        // A new game starts afresh; a second start while it runs is refused.
        screen.endAt = ResultWindow::GameResult;
        screen.hanchanToFinish = 99;
        g.Set.SiaiSum = 1;
        g.StartGame();
        ASSERT_TRUE(g.GameRunning()) << c.name;
        const int16_t siai = g.SiaiNo;
        g.StartGame();
        EXPECT_EQ(g.SiaiNo, siai) << c.name;
        std::filesystem::remove_all(dir);
    }
}

TEST(TyankanDeclined, MakesTheUserFuritenUntilTheOwnNextDiscard) {
    for (const bool riichi : {false, true}) {
        WallSpec w;
        w.oya = 1;
        w.hands[1] = "123m456m789m123p4p7z";
        w.draws = "1s1s1s1s";
        ScriptedTable t(w);
        Game& g = t.g;
        t.Start();
        t.UserSute("7z");
        ASSERT_EQ(t.failure, "");
        // Put the drawn 1s aside: the user waits on 1p and 4p between turns.
        PlyInfo& p = g.Ply[1];
        p.TePi[14] = 0;
        p.PiSum = 13;
        p.SuteFlg = 0;
        g.SetPiMap(p);
        if (riichi) {
            p.Reach = 2;
            p.ReachSuteCnt = g.Ba.SuteCnt;
        }
        auto ronOn4p = [&] {
            g.Queri.SuteHNo = 4;
            g.Queri.SutePi = T("4p");
            return g.CheckActRon(1);
        };
        ASSERT_EQ(ronOn4p(), 1);
        // Seat 3 adds a kan of 4p and the user declines to rob it.
        g.KanReq = KanRequest{T("4p"), 3, kKanAdded};
        t.screen.tyankan = false;
        EXPECT_EQ(g.CheckActTyankanID(3), 0);
        EXPECT_EQ(ronOn4p(), 0) << riichi;
        // The own next discard lifts it, except in riichi.
        p.TePi[14] = T("9s");
        p.PiSum = 14;
        p.SuteFlg = 1;
        g.SetPiMap(p);
        g.PlySute(1, T("9s"));
        EXPECT_EQ(ronOn4p(), riichi ? 0 : 1) << riichi;
    }
}

TEST(WinLog, YakumanWinWritesNoIppatsu) {
    TestScreen screen;
    Game g(screen, 1);
    g.SiaiNo = 1;
    g.AgariReq.AgariHNo = 1;
    g.AgariReq.AgariKind = core::kFourTumo;
    g.AgariReq.AgariPi = T("1m");
    g.PlyNoOfSeat[1] = 1;
    g.Ply[1].Reach = 2;
    g.Ply[1].ReachKind = 1;
    WinEval e;
    e.YakuNmlHan[core::YakuId(core::Program::FourPlayer, core::Yaku::Ippatu)] = 1;
    e.ResKind = core::kResNml;
    EXPECT_EQ(MakeAgariLogRec(g, e).Ippatu, 1);
    e.ResKind = core::kResMan;
    EXPECT_EQ(MakeAgariLogRec(g, e).Ippatu, 0);
}

// The user is told which file could not be written: a folder that is a plain file.
TEST(GameFilesFailures, NameTheFileThatCouldNotBeWritten) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("quorint-not-a-folder-" + std::to_string(std::random_device{}()));
    { std::ofstream(file) << "x"; }
    std::vector<std::filesystem::path> told;
    textfile::SetWriteFailureHandler([&](const std::filesystem::path& p) { told.push_back(p); });
    GameFiles f;
    f.Dir = file;
    Settings s;
    SetDefaultIni(s);
    s.PlyName[1] = "あなた";
    f.StartGame(s);
    EXPECT_EQ(f.WriteFailures, 2);
    EXPECT_NE(std::find(told.begin(), told.end(), f.WinLogPath()), told.end());
    told.clear();
    f.SaveRecord(s, RecordLine{"H", "26/01/01", 1, 0, {}, ""});
    EXPECT_EQ(f.WriteFailures, 3);
    EXPECT_NE(std::find(told.begin(), told.end(), RecordFilePath(file, 0, "あなた")), told.end());
    textfile::SetWriteFailureHandler({});
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace quorint::test
