// The waits a seat sees: unseen counts, the value of a ron and a tsumo or the reason
// it cannot win, the waits each discard leaves, and furiten, on scripted walls.
#include <gtest/gtest.h>

#include <map>

#include "auto_player.h"
#include "scripted_table.h"
#include "wait_view.h"

namespace quorint::test {
namespace {

using core::WinBlock;
constexpr WinBlock kWins = WinBlock::None;

// One expected wait: tile, unseen, then ron and tsumo as a block or the points.
struct Want {
    const char* pi;
    int unseen;
    WinBlock ron;
    int ronPoints;
    WinBlock tumo;
    int tumoPoints;
};

void ExpectWaits(const core::WaitList& got, std::initializer_list<Want> want) {
    ASSERT_EQ(got.Count, static_cast<int>(want.size()));
    const core::WaitTile* t = got.begin();
    for (const Want& w : want) {
        SCOPED_TRACE(w.pi);
        EXPECT_EQ(t->Pi, T(w.pi));
        EXPECT_EQ(t->Unseen, w.unseen);
        EXPECT_EQ(t->Ron.Block, w.ron);
        EXPECT_EQ(t->Ron.Points, w.ronPoints);
        EXPECT_EQ(t->Tumo.Block, w.tumo);
        EXPECT_EQ(t->Tumo.Points, w.tumoPoints);
        ++t;
    }
}
#define EXPECT_WAITS(got, ...)              \
    do {                                    \
        SCOPED_TRACE("waits checked here"); \
        ExpectWaits(got, __VA_ARGS__);      \
    } while (0)

// The user deals 234m 777m 23p 88p 456s and 東: discarding 東 leaves 1p (no yaku on a
// ron) and 4p (断么九). The other seats hold loose tiles and discard what they draw.
WallSpec UserWall(std::string_view draws, std::string_view dead = "9m9m9m9m6z",
                  std::string_view seat3 = "268m26p237s23467z") {
    WallSpec w;
    w.oya = 1;
    w.dead = dead;
    w.hands[1] = "234m777m23p88p456s1z";
    w.hands[2] = "158m569p79s23467z";
    w.hands[3] = seat3;
    w.hands[4] = "38m37p379s123467z";
    w.draws = draws;
    return w;
}

constexpr const char* kSakidukeOn = "0111111120";

// The waits and furiten of seat 1 after every action, by the table's discard count.
struct Snapshots {
    explicit Snapshots(ScriptedTable& t) {
        auto inner = t.g.Observer;
        t.g.Observer = [this, inner](const Game& g) {
            inner(g);
            at[g.Ba.SuteCnt] = {Waits(g, 1), IsFuriten(g, 1)};
        };
    }
    struct Shot {
        core::WaitList waits;
        bool furiten = false;
    };
    std::map<int, Shot> at;
};

TEST(WaitView, DiscardChoiceShowsValuesOrWhyNot) {
    struct Case {
        const char* rules;
        WinBlock ron4p;
        int ron4pPoints;
    };
    // Without 先付け a ron needs every wait to carry a yaku, so 4p is refused too.
    for (const Case& c :
         {Case{"0011111120", WinBlock::Atoduke, 0}, Case{kSakidukeOn, kWins, 2000}}) {
        SCOPED_TRACE(c.rules);
        ScriptedTable t(UserWall(""), c.rules);
        t.Start();
        ASSERT_EQ(t.g.Waiting(), Game::UserWait::Discard);
        const PlyInfo& p = t.g.Ply[1];
        const Dim<bool, 14> ready = ReadyDiscards(t.g, 1);
        for (int pos = 1; pos <= p.PiSum; ++pos) {
            EXPECT_EQ(ready[pos], p.TePi[pos] == T("1z")) << "position " << pos;
            if (p.TePi[pos] != T("1z")) {
                EXPECT_FALSE(WaitsAfterDiscard(t.g, 1, pos).Ready());
            }
        }
        // Dealer: 1p tsumo 1 han 30 fu, 4p tsumo 2 han 30 fu, 4p ron 1 han 40 fu.
        EXPECT_WAITS(WaitsAfterDiscard(t.g, 1, Game::FindPi(p, T("1z"))),
                     {{"1p", 4, WinBlock::NoYaku, 0, kWins, 1500},
                      {"4p", 4, c.ron4p, c.ron4pPoints, kWins, 3000}});
    }
}

TEST(WaitView, DiscardingAWaitMakesItFuriten) {
    for (const char* rules : {"0011111120", kSakidukeOn}) {
        SCOPED_TRACE(rules);
        WallSpec w = UserWall("");
        w.hands[1] = "234m777m234p88p456s";
        ScriptedTable t(w, rules);
        t.Start();
        // Without the 2p the hand waits on 2p and 5p (断么九 either way).
        EXPECT_WAITS(WaitsAfterDiscard(t.g, 1, Game::FindPi(t.g.Ply[1], T("2p"))),
                     {{"2p", 3, WinBlock::Furiten, 0, kWins, 3000},
                      {"5p", 4, WinBlock::Furiten, 0, kWins, 3000}});
    }
}

TEST(WaitView, FuritenByPassedTileAndInRiichi) {
    // 4p comes from seat 2 (passed), 9s is drawn and discarded with riichi, 1p comes
    // from seat 2 (passed in riichi), then 1m is drawn.
    ScriptedTable t(UserWall("4p5z4z9s1p5z2z1m3z"), kSakidukeOn);
    Snapshots shots(t);
    Game& g = t.g;
    t.Start();
    t.UserSute("1z");
    ASSERT_EQ(g.Waiting(), Game::UserWait::Claim);
    // Offered the 4p: not furiten yet, and the offered tile is still there to win on.
    EXPECT_FALSE(IsFuriten(g, 1));
    EXPECT_WAITS(Waits(g, 1), {{"1p", 4, WinBlock::NoYaku, 0, kWins, 1500},
                               {"4p", 4, kWins, 2000, kWins, 3000}});
    g.ClickElsewhere();
    ASSERT_EQ(t.failure, "");
    // Seat 3 has discarded since: the passed 4p makes every ron furiten.
    ASSERT_TRUE(shots.at.count(3));
    EXPECT_TRUE(shots.at[3].furiten);
    EXPECT_WAITS(shots.at[3].waits, {{"1p", 4, WinBlock::NoYaku, 0, kWins, 1500},
                                     {"4p", 3, WinBlock::Furiten, 0, kWins, 3000}});
    // The user's turn: still furiten, but discarding lifts it.
    ASSERT_EQ(g.Waiting(), Game::UserWait::Discard);
    EXPECT_TRUE(IsFuriten(g, 1));
    EXPECT_WAITS(Waits(g, 1), {{"1p", 4, WinBlock::NoYaku, 0, kWins, 1500},
                               {"4p", 3, kWins, 2000, kWins, 3000}});
    EXPECT_FALSE(WaitsAfterDiscard(g, 1, Game::FindPi(g.Ply[1], T("2p"))).Ready());
    g.MenuReach();
    t.UserSute("9s");
    ASSERT_EQ(g.Ply[1].Reach, 2);
    ASSERT_EQ(g.Waiting(), Game::UserWait::Claim);
    EXPECT_FALSE(IsFuriten(g, 1));
    // Riichi and 一発 (and 断么九 on 4p), 40 fu; a tsumo adds 門前清ツモ, 30 fu.
    EXPECT_WAITS(Waits(g, 1),
                 {{"1p", 4, kWins, 3900, kWins, 6000}, {"4p", 3, kWins, 7700, kWins, 11700}});
    g.ClickElsewhere();
    ASSERT_EQ(t.failure, "");
    ASSERT_EQ(g.Waiting(), Game::UserWait::Discard);
    // In riichi the passed 1p keeps every ron furiten after the discard too.
    EXPECT_TRUE(IsFuriten(g, 1));
    EXPECT_WAITS(Waits(g, 1), {{"1p", 3, WinBlock::Furiten, 0, kWins, 3000},
                               {"4p", 3, WinBlock::Furiten, 0, kWins, 6000}});
    t.UserSute("1m");
    ASSERT_EQ(t.failure, "");
    EXPECT_TRUE(shots.at.rbegin()->second.furiten);
}

TEST(WaitView, KanAndIndicatorsReduceUnseenAndKanDoraCounts) {
    // Indicator 4p (one 4p in sight); seat 3 declares a closed kan of 1p and the kan
    // dora indicator 6m makes the user's three 7m dora.
    ScriptedTable t(UserWall("5z7z2z", "9m9m9m9m4p6z6m", "1111p26m27s23467z"), kSakidukeOn);
    t.Kan(3, "1p", 1);
    Snapshots shots(t);
    t.Start();
    EXPECT_WAITS(
        WaitsAfterDiscard(t.g, 1, Game::FindPi(t.g.Ply[1], T("1z"))),
        {{"1p", 4, WinBlock::NoYaku, 0, kWins, 1500}, {"4p", 3, kWins, 2000, kWins, 3000}});
    t.UserSute("1z");
    ASSERT_EQ(t.failure, "");
    ASSERT_EQ(t.g.Ba.KanCnt, 1);
    ASSERT_TRUE(shots.at.count(3));
    // 4 han with the dora: a dealer's 満貫 either way; no 1p is left to draw.
    EXPECT_WAITS(shots.at[3].waits, {{"1p", 0, WinBlock::NoYaku, 0, WinBlock::NoneLeft, 0},
                                     {"4p", 3, kWins, 12000, kWins, 12000}});
    const core::PiMap seen = SeenTiles(t.g, 1);
    EXPECT_EQ(seen[T("1p")], 4);
    EXPECT_EQ(seen[T("6m")], 1);  // the kan dora indicator
}

TEST(WaitView, CallLeavesNoWaitsUntilADiscardIsChosen) {
    WallSpec w = UserWall("5z");
    w.hands[1] = "234m567m23p456s55z1z";
    ScriptedTable t(w);
    t.Start();
    t.UserSute("1z");
    ASSERT_EQ(t.g.Waiting(), Game::UserWait::Claim);
    t.g.MenuPon();
    ASSERT_EQ(t.g.Waiting(), Game::UserWait::Discard);
    const PlyInfo& p = t.g.Ply[1];
    EXPECT_EQ(SeenTiles(t.g, 1)[T("5z")], 3);  // the called tile counts once
    EXPECT_FALSE(Waits(t.g, 1).Ready());
    EXPECT_FALSE(IsFuriten(t.g, 1));
    const Dim<bool, 14> ready = ReadyDiscards(t.g, 1);
    for (int pos = 1; pos <= p.PiSum; ++pos) {
        const bool pin = p.TePi[pos] == T("2p") || p.TePi[pos] == T("3p");
        EXPECT_EQ(ready[pos], pin) << "position " << pos;
    }
    // 白 alone, 30 fu, as dealer: 1500 either way.
    EXPECT_WAITS(WaitsAfterDiscard(t.g, 1, Game::FindPi(p, T("2p"))),
                 {{"3p", 3, kWins, 1500, kWins, 1500}});
}

TEST(WaitView, TwoHanMinimumRefusesTheOneHanRon) {
    // Seat 2 waits on 4m with 断么九 and a dora; the user ends hands by 九種倒牌 until
    // the honba count is reached.
    WallSpec w;
    w.oya = 1;
    w.dead = "6m6m6m6m1p";
    w.hands[1] = "19m19p19s123z4m4567z";
    w.hands[2] = "35m234p567p345s88s";
    w.hands[3] = "123m258p369s1234z";
    w.hands[4] = "789m258p369s5671z";
    w.draws = "9m9p9s2z";
    struct Case {
        int honba;
        WinBlock ron;
        int ronPoints;
    };
    // Ron 2 han 40 fu, tsumo 3 han 30 fu (門前清ツモ makes two han without dora).
    for (const Case& c : {Case{4, kWins, 2600}, Case{5, WinBlock::MinHan, 0}}) {
        SCOPED_TRACE(c.honba);
        ScriptedTable t(w);
        t.screen.kyuusyuYes = c.honba;
        t.handsToPlay = c.honba + 1;
        t.Start();
        ASSERT_EQ(t.g.Ba.TumibooSum, c.honba);
        // Once seat 2 has discarded its ron is no longer 人和.
        t.UserSute("7z");
        ASSERT_EQ(t.g.Waiting(), Game::UserWait::Discard);
        EXPECT_WAITS(Waits(t.g, 2), {{"4m", 4, c.ron, c.ronPoints, kWins, 4000}});
    }
}

// Whenever the engine decides whether the user may ron a discard, the waits agree.
TEST(WaitView, RonVerdictAgreesWithTheWinTestInWholeGames) {
    for (const char* rules : {"0011111120", "1101111120"}) {
        SCOPED_TRACE(rules);
        TestScreen screen;
        Game g(screen, 7);
        g.Files.Enabled = false;
        for (int i = 1; i <= 10; ++i) g.Set.RuleOpt[i] = static_cast<int16_t>(rules[i - 1] - '0');
        for (int i = 1; i <= 4; ++i) g.Set.PlyName[i] = "名" + std::to_string(i);
        long checked = 0, mismatches = 0;
        g.Observer = [&](const Game& gm) {
            if (gm.Queri.Pending != 1 || gm.Queri.SuteHNo == 1) return;
            const PiCode pi = gm.Queri.SutePi;
            bool wins = false;
            for (const core::WaitTile& w : Waits(gm, 1))
                wins = wins || (w.Pi == pi && w.Ron.Wins());
            const bool engine = const_cast<Game&>(gm).CheckActRon(1) == 1;
            ++checked;
            mismatches += wins != engine;
        };
        AutoPlayer user(g);
        g.Set.SiaiSum = 2;
        g.StartGame();
        user.PlayGame();
        EXPECT_GT(checked, 100);
        EXPECT_EQ(mismatches, 0);
    }
}

}  // namespace
}  // namespace quorint::test
