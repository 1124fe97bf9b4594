// What the window relies on: the drawing events of the deal, the choices made on the
// tile under the mouse, the state seen while result windows are open, and ending the
// game from inside an action.
#include <gtest/gtest.h>

#include "saplomu/engine/auto_player.h"
#include "scripted_hand.h"
#include "textfile/write_failure.h"
#include "winlog/agari_log_writer.h"

namespace saplomu::testing {
namespace {

constexpr std::string_view kComHand = "234567p11z222z34s";
using DrawCall = CheckingView::DrawCall;

using ViewEvents = ScriptedHand;

TEST_F(ViewEvents, DealShowsBlocksThenTheSortedHandsTileByTileWithTheDealersFourteenth) {
    view.recordDraws = true;
    Start(1, "987654321m11p56s9p", kComHand, "3z3z8p8p8s8s", "7s");
    std::vector<DrawCall> steps;
    for (const DrawCall& d : view.draws) {
        if (d.part == DrawPart::DealStep || d.part == DrawPart::DealHide) steps.push_back(d);
    }
    std::vector<DrawCall> want;
    for (int block = 4; block <= 16; block += 4) {
        want.push_back({DrawPart::DealStep, kUser, block});  // the user deals
        want.push_back({DrawPart::DealStep, kCom, block});
    }
    want.push_back({DrawPart::DealHide, 0, 0});
    for (int i = 1; i <= kHandMax; ++i) {
        want.push_back({DrawPart::DealStep, kUser, i});
        want.push_back({DrawPart::DealStep, kCom, i});
    }
    EXPECT_EQ(steps, want);
    // After the animation the hands are drawn whole, the dealer's fourteenth tile shown.
    EXPECT_EQ(view.draws.back(), (DrawCall{DrawPart::ComHand, kCom, 0}));
    EXPECT_EQ(g.handShow[kUser], HandShow::Full);
    EXPECT_EQ(g.ply[kUser].TPi[1], T("1m")) << "sorted before the second pass";
}

TEST_F(ViewEvents, RiichiMarkerIsSentWithTheDeclaringDiscard) {
    view.recordDraws = true;
    Start(1, "123456789m11p56s9p", kComHand, "3z3z8p8p8s8s", "7s");
    g.MenuReach();
    view.draws.clear();
    Click("9p");
    EXPECT_EQ(g.reachSute[kUser], 1);
    EXPECT_EQ(g.reachSute[kCom], 1) << "the COM declared on its first discard too";
    const auto sent = [&](int side) {
        return std::count(view.draws.begin(), view.draws.end(),
                          DrawCall{DrawPart::ReachMark, side, 0});
    };
    EXPECT_EQ(sent(kUser), 1);
    EXPECT_EQ(sent(kCom), 1);
}

TEST_F(ViewEvents, ChiiIsChosenOnTheTileThatOpenedTheMenu) {
    Start(1, "3456m111222333p1z", kComHand, "3z3z8p8p8s8s", "4m");
    Click("1z");
    ASSERT_EQ(LastSute(kCom), T("4m"));
    const PlyDat& u = g.ply[kUser];
    int six = 0;
    for (int i = 1; i <= u.TPiCnt; ++i) six = u.TPi[i] == T("6m") ? i : six;
    // The mouse rests on 6m when the pop-up menu is opened there.
    g.PlyPiMouseMove(six);
    g.MenuChii();
    ASSERT_TRUE(g.ChiiSelect);
    g.PlyPiMouseMove(six);
    EXPECT_EQ(g.chii.chosen, 3);
    EXPECT_TRUE(g.Highlighted(six));
    EXPECT_TRUE(g.Highlighted(six - 1)) << "5m, the run's other tile";
    EXPECT_FALSE(g.Highlighted(six - 3)) << "3m is not in the upper run";
    g.PlyPiMouseDown(six, MouseButton::Left);
    ASSERT_EQ(u.MtCnt, 1);
    EXPECT_EQ(u.MtPi[1], T("4m"));
    EXPECT_EQ(g.PlayState, Phase::UserCallDiscard);
}

TEST_F(ViewEvents, OneOfTwoKansIsChosenOnTheTileThatOpenedTheMenu) {
    Start(1, "1111m9999p567s11z3z", kComHand, "3z3z8p8p8s8s", "");
    const PlyDat& u = g.ply[kUser];
    // Sorted: 1z 1z 3z 1m 1m 1m 1m 9p 9p 9p 9p 5s 6s 7s.
    ASSERT_EQ(u.TPi[9], T("9p"));
    g.PlyPiMouseMove(9);
    g.MenuKan();
    ASSERT_TRUE(g.KanSelect);
    EXPECT_EQ(g.handShow[kUser], HandShow::Full) << "the drawn tile stays shown while choosing";
    g.PlyPiMouseMove(9);
    for (int i = 1; i <= u.TPiCnt; ++i) EXPECT_EQ(g.Highlighted(i), i >= 8 && i <= 11) << i;
    g.PlyPiMouseDown(9, MouseButton::Left);
    EXPECT_EQ(u.SuteCnt, 0) << "the click made the kan, it discarded nothing";
    ASSERT_EQ(u.MtCnt, 1);
    EXPECT_EQ(u.MtKind[1], kMtAnkan);
    EXPECT_EQ(u.MtPi[1], T("9p"));
    EXPECT_EQ(g.PlayState, Phase::UserDraw);
    EXPECT_EQ(u.Rinshan, 1);
}

TEST_F(ViewEvents, KeyboardCursorIsTheHighlightOnTheUsersTurn) {
    Start(1, "123456789m11p56s9p", kComHand, "3z3z8p8p8s8s", "7s");
    EXPECT_FALSE(g.Highlighted(1));
    g.KeyDown(Key::Right);
    g.KeyDown(Key::Right);
    EXPECT_TRUE(g.Highlighted(2));
    EXPECT_FALSE(g.Highlighted(1));
    EXPECT_FALSE(g.Highlighted(0));
    EXPECT_FALSE(g.Highlighted(15));
}

// Once the keyboard has discarded, nothing stays lit while the COM plays.
TEST_F(ViewEvents, NoTileLitWhileTheComPlays) {
    Start(1, "123456789m11p56s9p", kComHand, "3z3z8p8p8s8s", "7s");
    int comPauses = 0, lit = 0;
    view.onPause = [&](double) {
        if (!IsComPhase(g.PlayState)) return;
        ++comPauses;
        const TableModel t = g.Table();
        for (int i = 1; i <= kHandMax; ++i) {
            lit += g.Highlighted(i) || t.side[kUser].hand[i].look == TileLook::HandLit;
        }
    };
    for (int i = 0; i < 3; ++i) g.KeyDown(Key::Right);
    g.KeyDown(Key::Enter);
    EXPECT_GT(comPauses, 0);
    EXPECT_EQ(lit, 0);
}

// Choosing the riichi discard offers riichi (to withdraw it) and nothing else.
TEST_F(ViewEvents, WhileChoosingTheRiichiDiscardOnlyRiichiIsOffered) {
    Start(1, "1111m234p567p88s79s", kComHand, "3z3z8p8p9p9p", "8s");
    ASSERT_TRUE(g.Choices().menu.f[3]) << "a closed kan is possible before the riichi";
    g.MenuReach();
    const ActionFlags m = g.Choices().menu;
    EXPECT_TRUE(m.f[4]);
    for (int item : {1, 2, 3, 5}) EXPECT_FALSE(m.f[item]) << "item " << item;
    g.MenuKan();
    EXPECT_EQ(g.ply[kUser].MtCnt, 0);
}

// The second click of a double click that comes while the COM plays asks for the
// draw: made once the COM has played, unless its discard offers a call or a win.
TEST_F(ViewEvents, DoubleClickDrawsAfterTheComUnlessItsDiscardOffersSomething) {
    struct Case {
        const char* what;
        std::string_view draws;
        bool drawn;
    };
    for (const Case& c :
         {Case{"quiet discard", "5z6z", true}, Case{"chii and ron offered", "7s1z", false}}) {
        SCOPED_TRACE(c.what);
        view = CheckingView{};
        view.Attach(&g);
        Start(1, "123456789m11p56s9p", kComHand, "3z3z8p8p8s8s", c.draws);
        int secondClicks = 0;
        view.onPause = [&](double) {
            if (!IsComPhase(g.PlayState) || secondClicks > 0) return;
            ++secondClicks;
            g.PlyPiDblClick(1);
        };
        int at = 0;
        for (int i = 1; i <= g.ply[kUser].TPiCnt; ++i) {
            if (g.ply[kUser].TPi[i] == T("9p")) at = i;
        }
        g.PlyPiMouseDown(at, MouseButton::Left);
        view.onPause = nullptr;
        EXPECT_EQ(secondClicks, 1);
        EXPECT_EQ(g.ply[kUser].SuteCnt, 1);
        EXPECT_EQ(g.ply[kCom].SuteCnt, 1);
        if (c.drawn) {
            EXPECT_EQ(g.PlayState, Phase::UserDiscard);
            EXPECT_EQ(g.ply[kUser].TPi[14], T("6z"));
        } else {
            EXPECT_EQ(g.PlayState, Phase::UserDraw);
            EXPECT_EQ(g.ply[kUser].TPiCnt, 13);
        }
        g.EndGame();
    }
}

// No one can act on the table while a result window is open, and every change that
// is announced during a hand comes with the state it leads to.
TEST(ViewState, UserCannotActWhileResultWindowsAreOpen) {
    CheckingView view;
    Game g(view, 77);
    view.Attach(&g);
    const auto dir = std::filesystem::temp_directory_path() /
                     ("saplomu_view_state_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    g.workDir = dir;
    int windows = 0, actable = 0, staleChanges = 0;
    view.onWindow = [&](WindowKind) {
        ++windows;
        actable += g.UserToAct() || g.SetMenu().Any() || g.CheckMenuAgari() == 0;
    };
    // Whenever the user may act, the hand matches the state: 13 tiles to draw or call
    // on, 14 to discard from.
    view.onChanged = [&] {
        const PlyDat& u = g.ply[kUser];
        const int held = u.TPiCnt + 3 * u.MtCnt;
        staleChanges += g.UserToAct() && held != (g.PlayState == Phase::UserDraw ? 13 : 14);
    };
    AutoPlayer user(g, 30);
    ASSERT_TRUE(user.PlayGame());
    EXPECT_GT(windows, 10);
    EXPECT_EQ(actable, 0);
    EXPECT_EQ(staleChanges, 0);
    textfile::SetWriteFailureHandler({});
    std::filesystem::remove_all(dir);
}

// A win log that cannot be started takes no wins and is reported; one that breaks
// later is reported at the win; the game plays on either way.
TEST(WinLogFailure, IsReportedAndPlayGoesOn) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("saplomu_log_failure_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::vector<std::filesystem::path> notWritten;
    textfile::SetWriteFailureHandler(
        [&](const std::filesystem::path& f) { notWritten.push_back(f); });
    {
        CheckingView view;
        Game g(view, 11);
        view.Attach(&g);
        g.workDir = dir / "missing";
        AutoPlayer user(g);
        ASSERT_TRUE(user.PlayGame());
        ASSERT_FALSE(notWritten.empty());
        for (const auto& f : notWritten) EXPECT_EQ(f.filename(), winlog::kSaplomuLogName);
        EXPECT_FALSE(
            std::filesystem::exists(winlog::AgariLogPath(winlog::LogSource::Saplomu, g.workDir)));
        EXPECT_FALSE(view.wins.empty());
    }
    notWritten.clear();
    {
        CheckingView view;
        Game g(view, 12);
        view.Attach(&g);
        g.workDir = dir;
        const auto log = winlog::AgariLogPath(winlog::LogSource::Saplomu, dir);
        bool broken = false;
        view.onChanged = [&] {
            if (broken || !std::filesystem::exists(log)) return;
            // The log turns into a folder behind the game's back.
            std::filesystem::remove(log);
            std::filesystem::create_directory(log);
            broken = true;
        };
        AutoPlayer user(g);
        ASSERT_TRUE(user.PlayGame());
        EXPECT_EQ(notWritten.size(), view.wins.size());
        EXPECT_FALSE(view.wins.empty());
    }
    textfile::SetWriteFailureHandler({});
    std::filesystem::remove_all(dir);
}

// Ending the game from a pause, a result window or between actions: the action
// unwinds at once, the table is cleared, the game can start again.
struct EndCase {
    std::string_view name;
    std::string_view user;  // the user deals
    std::string_view draws;
    bool discardFirst;    // the user discards 9p to start the COM's turn
    double atPause;       // end at the first pause of this length (0: none)
    WindowKind atWindow;  // otherwise at this window
    bool afterDeal;       // otherwise between actions, after the deal
};

class GameEnd : public ScriptedHand, public ::testing::WithParamInterface<EndCase> {};

TEST_P(GameEnd, UnwindsAtOnceAndLeavesNoGame) {
    const EndCase& c = GetParam();
    bool ended = false;
    int pausesAfter = 0;
    std::vector<WindowKind> windowsAfter;
    view.onPause = [&](double s) {
        if (ended) ++pausesAfter;
        if (!ended && c.atPause > 0 && s == c.atPause &&
            !(c.discardFirst && !IsComPhase(g.PlayState))) {
            ended = true;
            g.EndGame();
        }
    };
    view.onWindow = [&](WindowKind w) {
        if (ended) windowsAfter.push_back(w);
        if (!ended && c.atPause == 0 && !c.afterDeal && w == c.atWindow) {
            ended = true;
            g.EndGame();
        }
    };
    Start(1, c.user, kComHand, "3z3z8p8p8s8s", c.draws);
    if (c.discardFirst) Click("9p");
    if (c.afterDeal) {
        ended = true;
        g.EndGame();
    } else if (!c.discardFirst && c.atPause == 0) {
        g.MenuAgari();
    }
    ASSERT_TRUE(ended);
    EXPECT_EQ(pausesAfter, 0);
    EXPECT_TRUE(windowsAfter.empty());
    EXPECT_EQ(g.GameMode, GameStage::None);
    EXPECT_FALSE(g.UserToAct());
    EXPECT_FALSE(g.Ending());
    EXPECT_EQ(g.hanchan.HanchanNo, 0) << "the running hanchan is not kept";
    EXPECT_EQ(view.startEnabled, 1);
    if (c.discardFirst) {
        EXPECT_EQ(g.ply[kCom].SuteCnt, 0) << "the COM's turn stopped";
    }
    // Input after the end changes nothing; a new game plays to its end.
    const PlyDat before = g.ply[kUser];
    g.PlyPiMouseDown(1, MouseButton::Left);
    g.KeyDown(Key::Enter);
    EXPECT_EQ(g.ply[kUser].TPiCnt, before.TPiCnt);
    EXPECT_EQ(g.ply[kUser].SuteCnt, before.SuteCnt);
    view.onPause = nullptr;
    view.onWindow = nullptr;
    g.script = nullptr;
    AutoPlayer user(g);
    ASSERT_TRUE(user.PlayGame());
    EXPECT_EQ(g.hanchan.HanchanNo, kHanchanPerGame);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, GameEnd,
    ::testing::Values(
        EndCase{"DealPause", "123456789m11p56s9p", "7s", false, 0.45, {}, false},
        EndCase{"ComsTurnPause", "123456789m11p56s9p", "7s", true, 0.25, {}, false},
        EndCase{"YakuWindow", "123456789m11p567s", "", false, 0, WindowKind::Yaku, false},
        EndCase{"ScoreWindow", "123456789m11p567s", "", false, 0, WindowKind::Score, false},
        EndCase{"BetweenActions", "123456789m11p56s9p", "7s", false, 0, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace saplomu::testing
