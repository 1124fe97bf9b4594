// The game record of hands played on laid walls: each kind of event written exactly as
// the tenhou.net/6 log writes it, the file read back whole, and the replay reaching the
// game's own scores.
#include <gtest/gtest.h>

#include <functional>

#include "kifu_recorder.h"
#include "kifu_replay.h"
#include "scripted_table.h"
#include "tests/support/temp_folder.h"

namespace quorint::test {
namespace {

// Seat 1 deals and discards 7z; seats 2 and 3 come from the caller. The four 1s draws are shared
// by every riichi case.
WallSpec RiichiWall(const char* seat2, const char* seat3) {
    WallSpec w;
    w.oya = 1;
    w.hands[1] = "123m456m789m123p4p7z";
    w.hands[2] = seat2;
    w.hands[3] = seat3;
    w.draws = "1s1s1s1s";
    return w;
}

// Text tokens (calls, riichi marks, kans) are compared by their text and plain tiles by their
// number, so one string form in Token covers both.
std::string TokenText(const KifuToken& t) {
    return t.IsText() ? t.Meld : std::to_string(t.Tile);
}

// A token expected in a seat's takes ('t') or discards ('d'); index -1 the last.
struct Token {
    int seat;
    char list;
    int index;
    std::string text;
};

// `doraShown` counts the dora indicators expected at the end; only the cases with kans raise it
// above 1.
struct Case {
    const char* name;
    WallSpec wall;
    std::function<void(ScriptedTable&)> play;
    std::vector<Token> tokens;
    std::string result;  // "" while the hand is still in play
    size_t doraShown = 1;
};

WallSpec ChiiPonKanWall() {
    WallSpec w;
    w.oya = 1;
    w.dead = "7z7z7z7z8s";
    w.hands[1] = "23m55p789s1234566z";
    w.draws = "9m9m4m5p1s1s1s5p";
    return w;
}

WallSpec RobbedKanWall() {
    WallSpec w;
    w.oya = 1;
    w.hands[1] = "55p789s12345z19m1s";
    w.hands[3] = "4p234m678m345s88s7z";
    w.draws = "5p3s6p3s5p";
    return w;
}

WallSpec KanWall() {
    WallSpec w;
    w.oya = 1;
    w.hands[1] = "1111m9999p123s456z";
    w.hands[3] = "5555s7777m246p";
    return w;
}

WallSpec RonWall() {
    WallSpec w;
    w.oya = 3;
    w.hands[1] = "5m9m19p19s1234567z";
    w.hands[2] = "34m678m234p567p88s";
    w.hands[3] = "46m345p678p666s55s7z";
    w.hands[4] = "67m234p22p345s567s";
    w.draws = "1z2z";
    return w;
}

WallSpec DealWall() {
    WallSpec w;
    w.oya = 3;
    w.dead = "5z5z5z5z3s9m";
    w.hands[1] = "123456789m1234p";
    w.draws = "6z7z";
    return w;
}

// Cases are addressed by index from the parameterised suite, so their order fixes the test names
// and a new case is picked up through Cases().size().
std::vector<Case> Cases() {
    std::vector<Case> c;
    c.push_back({"the deal, a tsumogiri and a draw",
                 DealWall(),
                 [](ScriptedTable& t) { t.Start(); },
                 // Seat 4 discards the 6z it drew; the user (西家) draws 7z.
                 {{4, 'd', 0, "60"}, {1, 't', 0, "47"}, {4, 't', 0, "46"}},
                 ""});
    // The added kan shows a second dora indicator, hence the final 2.
    c.push_back({"chii, pon, added kan and the replacement draw",
                 ChiiPonKanWall(),
                 [](ScriptedTable& t) {
                     t.Start();
                     t.UserSute("1z");
                     t.g.MenuChii();
                     t.UserSute("2z");
                     t.g.MenuPon();
                     t.UserSute("3z");
                     t.g.MenuKan();
                 },
                 {{1, 'd', 0, "41"},
                  {1, 't', 1, "c141213"},  // 4m from 上家 (seat 4)
                  {1, 'd', 1, "42"},
                  {1, 't', 2, "2525p25"},  // 5p from 下家 (seat 2)
                  {1, 'd', 3, "2525k2525"},
                  {1, 't', -1, "47"}},  // the replacement tile
                 "",
                 2});
    c.push_back({"a riichi discard claimed by pon",
                 RiichiWall("", "77z"),
                 [](ScriptedTable& t) {
                     t.Start();
                     // Filling every decision with kDecPon makes seat 3 call the riichi discard
                     // without relying on its own thinking.
                     t.g.Ply[3].NakiOpt[T("7z")].Decide.fill(kDecPon);
                     t.g.MenuReach();
                     t.UserClick("7z");
                 },
                 {{1, 'd', 0, "r47"}, {3, 't', 0, "47p4747"}},  // from 対家
                 ""});
    c.push_back({"a riichi discard won on",
                 RiichiWall("7z234m567m234p567p", ""),
                 [](ScriptedTable& t) {
                     t.Start();
                     t.g.MenuReach();
                     t.UserClick("7z");
                 },
                 {{1, 'd', -1, "r47"}},
                 kKifuWin});
    // The kan is robbed before its new indicator is shown, so `doraShown` stays at the default 1.
    c.push_back({"an added kan robbed before the new dora",
                 RobbedKanWall(),
                 [](ScriptedTable& t) {
                     t.Sute(3, "7z");
                     t.Start();
                     t.UserSute("1z");
                     t.g.MenuPon();
                     t.UserSute("2z");
                     t.g.MenuKan();
                 },
                 {{1, 't', 1, "2525p25"}, {1, 'd', -1, "2525k2525"}, {3, 't', 0, "26"}},
                 kKifuWin});
    // Seat 3's two closed kans are scripted before the deal and the user makes two more; four kans
    // show four indicators and end the hand.
    c.push_back({"closed kans up to the fourth",
                 KanWall(),
                 [](ScriptedTable& t) {
                     t.Kan(3, "5s", 1);
                     t.Kan(3, "7m", 1);
                     t.Start();
                     t.g.MenuKan();
                     t.UserClick("1m");
                     t.g.MenuKan();
                     t.UserSute("4z");
                 },
                 {{1, 'd', 0, "111111a11"},
                  {1, 'd', 1, "292929a29"},
                  {3, 'd', 0, "353535a35"},
                  {3, 'd', 1, "171717a17"}},
                 "四槓散了",
                 4});
    c.push_back({"three rons end the hand",
                 RonWall(),
                 [](ScriptedTable& t) {
                     t.Sute(3, "7z");
                     t.Start();
                     t.UserSute("5m");
                 },
                 {{1, 'd', -1, "15"}},
                 "三家和了"});
    WallSpec kyuusyu;
    kyuusyu.oya = 1;
    kyuusyu.hands[1] = "19m19p19s123z2345m";
    c.push_back({"nine kinds at the deal",
                 kyuusyu,
                 [](ScriptedTable& t) {
                     // The screen accepts the nine-kinds draw offered at the deal, so the hand
                     // ends with no takes or discards to check.
                     t.screen.kyuusyuYes = 1;
                     t.Start();
                 },
                 {},
                 "九種九牌"});
    WallSpec winds;
    winds.oya = 1;
    // Every seat holds 1z and discards it on its first turn, giving four identical winds.
    for (int s = 1; s <= 4; ++s) winds.hands[s] = "1z";
    c.push_back({"four same winds",
                 winds,
                 [](ScriptedTable& t) {
                     for (int s = 2; s <= 4; ++s) t.Sute(s, "1z");
                     t.Start();
                     t.UserSute("1z");
                 },
                 {{2, 'd', 0, "41"}},
                 "四風連打"});
    WallSpec four = RiichiWall("1z", "2z");
    four.hands[4] = "3z";
    c.push_back({"four riichi",
                 four,
                 [](ScriptedTable& t) {
                     t.Sute(2, "1z", true);
                     t.Sute(3, "2z", true);
                     t.Sute(4, "3z", true);
                     t.Start();
                     t.g.MenuReach();
                     t.UserClick("7z");
                 },
                 {{2, 'd', 0, "r41"}, {3, 'd', 0, "r42"}, {4, 'd', 0, "r43"}, {1, 'd', 0, "r47"}},
                 "四家立直"});
    return c;
}

// The parameter is an index into Cases(); each test run builds the list afresh.
class KifuRecordTest : public ::testing::TestWithParam<size_t> {};

TEST_P(KifuRecordTest, WritesEachEventAsTheFormat) {
    const Case c = Cases()[GetParam()];
    SCOPED_TRACE(c.name);
    testsupport::TempFolder folder;
    // The hand is limited to one so that a hand that ends leaves exactly one recorded hand and no
    // second deal.
    ScriptedTable t(c.wall);
    t.handsToPlay = 1;
    KifuRecorder rec;
    // The recorder starts its game before it is hooked to the table's events, so the deal is
    // already recorded in a started game.
    ASSERT_TRUE(rec.StartGame(folder.path()));
    t.g.Events = &rec;
    c.play(t);
    ASSERT_EQ(t.failure, "");
    const bool ended = !c.result.empty();
    ASSERT_EQ(rec.Game().Hanchan.size(), 1u);
    const KifuHanchan& h = rec.Game().Hanchan[0];
    // A hand enters Hands only once it ends; a hand still in play is read through HandInPlay.
    ASSERT_EQ(h.Hands.size(), ended ? 1u : 0u);
    const KifuHand& hand = ended ? h.Hands[0] : rec.HandInPlay();
    const int startOya = t.g.Ba.StartOya;
    // Seat numbers 1-4 become record positions 0-3 counted from the starting dealer: with StartOya
    // 3, seat 3 is 0, seat 4 is 1, seat 1 is 2 and seat 2 is 3.
    auto k = [&](int seat) { return (seat - startOya + 4) % 4; };
    EXPECT_EQ(hand.Kyoku, 0);
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(h.Names[k(s)], t.g.Ply[s].Name);
        EXPECT_EQ(hand.Deal[k(s)].size(), 13u);
    }
    EXPECT_EQ(hand.Dora.size(), c.doraShown);
    // The first indicator shown is the tile at WanPi[5].
    EXPECT_EQ(hand.Dora[0], KifuTileOf(t.g.Ba.WanPi[5].Pi));
    for (const Token& e : c.tokens) {
        const auto& list = e.list == 't' ? hand.Takes[k(e.seat)] : hand.Discards[k(e.seat)];
        ASSERT_FALSE(list.empty()) << e.text;
        // A negative index picks the last token of the list.
        const size_t i = e.index < 0 ? list.size() - 1 : static_cast<size_t>(e.index);
        ASSERT_LT(i, list.size()) << e.text;
        EXPECT_EQ(TokenText(list[i]), e.text) << "seat " << e.seat << " " << e.list << i;
    }
    if (!ended) return;
    EXPECT_EQ(hand.Result.Name, c.result);
    const HandEnd& end = t.ends.at(0);
    if (c.result == kKifuWin) {
        ASSERT_EQ(hand.Result.Wins.size(), 1u);
        const KifuWin& w = hand.Result.Wins[0];
        EXPECT_EQ(w.Who, k(end.agari.AgariHNo));
        EXPECT_EQ(w.From, k(end.agari.FuriHNo));
        // In these cases the record's Pao always names the winner.
        EXPECT_EQ(w.Pao, w.Who);
        // The winner's row is the game's own score change, reordered through `k`.
        for (int s = 1; s <= 4; ++s) EXPECT_EQ(w.Delta[k(s)], end.agari.ScoreChange[s]);
        EXPECT_EQ(w.Yaku.size(), static_cast<size_t>(end.agari.YakuSum));
    } else {
        EXPECT_FALSE(hand.Result.HasDelta);
    }
    // The file holds what was recorded and replays to the game's scores.
    const KifuRead read = ReadKifuFile(rec.Path());
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(KifuGameText(read.game), KifuGameText(rec.Game()));
    KifuReplay replay(read.game);
    ASSERT_EQ(replay.Error(), "");
    replay.Last();
    ASSERT_TRUE(replay.Table().Over);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(replay.Table().Seat[k(s)].Score, end.ply[s].Score);
}

INSTANTIATE_TEST_SUITE_P(Events, KifuRecordTest, ::testing::Range<size_t>(0, Cases().size()));

// The wanted strings round base points up to the hundred: ron 4 × 1920 = 7680 gives 7700, a tsumo
// pays 1920 → 2000 and 3840 → 3900, and a dealer's tsumo 2 × 640 = 1280 gives 1300 each.
TEST(KifuRecord, WinTextsFollowTheFormat) {
    // Points as the format writes them: fu and han below a limit, the limit's name above;
    // a non-dealer's tsumo as "non-dealers-dealer", a dealer's as each payment with "∀".
    struct P {
        int kind, han, fu;
        int32_t base;
        bool dealer;
        const char* want;
    };
    for (const P& p :
         {P{1, 4, 30, 1920, false, "30符4飜7700点"}, P{2, 4, 30, 1920, false, "30符4飜2000-3900点"},
          P{2, 2, 40, 640, true, "40符2飜1300点∀"}, P{1, 5, 40, 2000, true, "満貫12000点"},
          P{2, 6, 30, 3000, false, "跳満3000-6000点"}, P{1, 13, 30, 8000, false, "役満32000点"}}) {
        HandEndEvent e;
        e.AgariKind = p.kind;
        e.Han = p.han;
        e.Fu = p.fu;
        e.BaseScore = p.base;
        e.WinnerIsDealer = p.dealer;
        EXPECT_EQ(KifuPointsText(e), p.want);
    }
}

TEST(KifuRecord, NagashiAndDrawsKeepTheirPayments) {
    HandEndEvent e;
    e.AgariKind = 3;
    e.Winner = 2;
    e.Change = {0, -4000, 8000, -2000, -2000};
    // The second argument is the starting dealer: with 2, the record order is seats 2, 3, 4, 1, so
    // Change {-4000, 8000, -2000, -2000} for seats 1-4 becomes {8000, -2000, -2000, -4000}.
    const KifuResult n = KifuResultOf(e, 2);
    EXPECT_EQ(n.Name, kKifuNagashi);
    ASSERT_TRUE(n.HasDelta);
    EXPECT_EQ(n.Delta, (std::array<int32_t, 4>{8000, -2000, -2000, -4000}));
    HandEndEvent d;
    d.Draw = 1;
    d.Change = {0, 1500, -1500, 1500, -1500};
    // With starting dealer 1 the record order matches the seats, so the draw payments keep their
    // order.
    const KifuResult r = KifuResultOf(d, 1);
    EXPECT_EQ(r.Name, kKifuExhaustive);
    EXPECT_TRUE(r.HasDelta);
    EXPECT_EQ(r.Delta, (std::array<int32_t, 4>{1500, -1500, 1500, -1500}));
}

}  // namespace
}  // namespace quorint::test
