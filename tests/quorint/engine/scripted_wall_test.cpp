// Hands played on a laid wall, checking the table after each step.
#include <gtest/gtest.h>

#include "scripted_table.h"
#include "winlog/agari_log_check.h"

namespace quorint::test {
namespace {

// True when any notice shown so far contains part as a substring, so a test can check one line of
// a longer message.
bool Noticed(const TestScreen& s, const std::string& part) {
    for (const auto& n : s.notices) {
        if (n.find(part) != std::string::npos) return true;
    }
    return false;
}

// Declared ahead so RiichiWallFor can use it; the definition follows the ron tests.
WallSpec RiichiWall(const char* seat2, const char* seat3);
WallSpec RiichiWallFor(const char* seat3) {
    return RiichiWall("", seat3);
}

TEST(ScriptedWall, DealsBySeatNumberAndTurnsTheDora) {
    WallSpec w;
    w.oya = 3;
    // Dead-wall tiles fill slots from 1. The 3s lands on slot 5, the turned indicator, so the dora
    // is 4s. The 9m on slot 6 gives an ura dora of 1m, with 9 wrapping to 1.
    w.dead = "5z5z5z5z3s9m";
    w.hands[1] = "123456789m1234p";
    w.draws = "6z7z";
    ScriptedTable t(w);
    t.Start();
    const Game& g = t.g;
    ASSERT_EQ(t.failure, "");
    // Dealer 3 discarded its highest tile, seat 4 drew and discarded 6z, seat 1 drew 7z.
    EXPECT_EQ(g.Ba.Oya, 3);
    EXPECT_EQ(g.Ply[3].SuteSum, 1);
    EXPECT_EQ(g.Ply[4].SutePiList[1].Pi, T("6z"));
    EXPECT_EQ(g.Waiting(), Game::UserWait::Discard);
    EXPECT_EQ(g.Ply[1].PiSum, 14);
    EXPECT_EQ(g.Ply[1].TumoPi, T("7z"));
    EXPECT_EQ(g.Ply[1].TePi[14], T("7z"));
    const auto hand = Tiles("123456789m1234p");
    for (int i = 1; i <= 13; ++i) EXPECT_EQ(g.Ply[1].TePi[i], hand[i - 1]);
    // The live wall holds 69 tiles after the deal, and the draws by seat 4 and seat 1 leave 67.
    EXPECT_EQ(g.Ba.RestPiSum, 67);
    EXPECT_EQ(g.Ba.DoraCnt, 1);
    EXPECT_EQ(g.Ba.DoraPi[1], T("4s"));
    EXPECT_EQ(g.Ba.DoraMap[T("4s")], 1);
    EXPECT_EQ(g.Ba.UraDoraPi[1], T("1m"));
    const int states[15] = {0, 1, 1, 1, 1, 2, 0, 1, 0, 1, 0, 1, 0, 1, 0};
    for (int i = 1; i <= 14; ++i) EXPECT_EQ(g.Ba.WanPi[i].State, states[i]) << i;
    // Dealer seat 3 sits east (1); seat 1, two seats later, sits west (3).
    EXPECT_EQ(g.Ply[3].ZaKaze, 1);
    EXPECT_EQ(g.Ply[1].ZaKaze, 3);
}

TEST(ScriptedWall, ChiiPonAndAddedKan) {
    WallSpec w;
    w.oya = 1;
    // The 7z tiles come back as the replacement draw after the kan.
    w.dead = "7z7z7z7z8s";
    w.hands[1] = "23m55p789s1234566z";
    // Seats 2 to 4 draw 9m, 9m and 4m and by default discard them. After the chii, seat 2 draws
    // 5p. After the pon, seats 2 to 4 each draw 1s, and the user draws the last 5p.
    w.draws = "9m9m4m5p1s1s1s5p";
    ScriptedTable t(w);
    Game& g = t.g;
    t.Start();
    t.UserSute("1z");
    // Seat 4 let go of 4m: the user may chii it (2-3-4 is the only run).
    ASSERT_EQ(g.Waiting(), Game::UserWait::Claim);
    EXPECT_EQ(g.IndicateText(), g.Ply[4].Name + "さんの牌を〔チー〕しますか？");
    g.MenuChii();
    ASSERT_EQ(g.Waiting(), Game::UserWait::Discard);
    const MentsRec& chii = g.Ply[1].Ments[1];
    EXPECT_EQ(chii.Kind, kMentsChii);
    // Pi holds the middle of the run and MentsPi[1] the claimed tile; the two-run test below shows
    // the same layout.
    EXPECT_EQ(chii.Pi, T("3m"));
    EXPECT_EQ(chii.MentsPi[1], T("4m"));
    EXPECT_EQ(chii.FromHNo, 4);
    EXPECT_EQ(g.Ply[4].KuwareSum, 1);
    // The claimed 4m leaves seat 4's river but stays in its discard list, marked as taken by seat
    // 1.
    EXPECT_EQ(g.Ply[4].KawaSum, 0);
    EXPECT_EQ(g.Ply[4].SutePiList[1].NakiHNo, 1);
    EXPECT_EQ(g.Ba.NakiCnt, 1);
    EXPECT_EQ(g.Ba.NakiSuteCnt, 1);
    t.UserSute("2z");
    // Seat 2 drew and let go of 5p: pon, which skips seat 3.
    ASSERT_EQ(g.Waiting(), Game::UserWait::Claim);
    g.MenuPon();
    ASSERT_EQ(g.Waiting(), Game::UserWait::Discard);
    EXPECT_EQ(g.Ply[1].Ments[2].Kind, kMentsPon);
    EXPECT_EQ(g.Ply[1].Ments[2].FromHNo, 2);
    // Seat 3 has discarded only once, because the pon jumped the turn from seat 2 to the user.
    EXPECT_EQ(g.Ply[3].SuteSum, 1);
    t.UserSute("3z");
    // Seats 2-4 draw and discard 1s; the user draws the fourth 5p and adds it.
    ASSERT_EQ(g.Waiting(), Game::UserWait::Discard);
    EXPECT_EQ(g.Ply[1].TumoPi, T("5p"));
    EXPECT_EQ(g.Ply[1].KanOpt[T("5p")], 1);
    ASSERT_TRUE(g.SetPopUpMenu().Kan);
    g.MenuKan();
    ASSERT_EQ(t.failure, "");
    // The pon at Ments[2] becomes the kan in place and keeps the seat it came from; PonSum drops
    // to 0 as KanSum rises to 1.
    const MentsRec& kan = g.Ply[1].Ments[2];
    EXPECT_EQ(kan.Kind, kMentsMinkan);
    EXPECT_EQ(kan.KanKind, 2);
    EXPECT_EQ(kan.FromHNo, 2);
    EXPECT_EQ(g.Ply[1].KanSum, 1);
    EXPECT_EQ(g.Ply[1].PonSum, 0);
    EXPECT_EQ(g.Ba.KanCnt, 1);
    // Calls count the chii, pon and kan, three in all, while calls on discards count only the chii
    // and pon.
    EXPECT_EQ(g.Ba.NakiCnt, 3);
    EXPECT_EQ(g.Ba.NakiSuteCnt, 2);
    // The new dora is turned at once and the replacement tile drawn.
    EXPECT_EQ(g.Ba.DoraCnt, 2);
    EXPECT_EQ(g.Ba.UraCnt, 2);
    EXPECT_EQ(g.Ba.WanPi[7].State, 2);
    EXPECT_EQ(g.Ba.RinCnt, 1);
    EXPECT_EQ(g.Ply[1].TumoPi, T("7z"));
    EXPECT_EQ(g.Ply[1].RinFlg, 1);
    // 69 live tiles after the deal, less eight draws from the list, less one more for the kan.
    EXPECT_EQ(g.Ba.RestPiSum, 69 - 8 - 1);
    EXPECT_EQ(g.Waiting(), Game::UserWait::Discard);
}

TEST(ScriptedWall, ChiiWithTwoRunsIsPickedByHover) {
    WallSpec w;
    w.oya = 1;
    w.hands[1] = "245m789s1234567z";
    w.draws = "9p9p3m";
    ScriptedTable t(w);
    Game& g = t.g;
    t.Start();
    t.UserSute("1z");
    ASSERT_EQ(g.Waiting(), Game::UserWait::Claim);
    g.MenuChii();
    // 2-3-4 and 3-4-5 are both possible: the user picks the tiles.
    ASSERT_EQ(g.Waiting(), Game::UserWait::ChiiPick);
    EXPECT_EQ(g.ChiiSel.Mark[Game::FindPi(g.Ply[1], T("5m"))], 2);
    EXPECT_EQ(g.ChiiSel.Mark[Game::FindPi(g.Ply[1], T("2m"))], -1);
    // Clicking 5m picks the 3-4-5 run, so 5m leaves the hand and 2m stays.
    t.UserClick("5m");
    ASSERT_EQ(g.Waiting(), Game::UserWait::Discard);
    const MentsRec& m = g.Ply[1].Ments[1];
    EXPECT_EQ(m.Pi, T("4m"));
    EXPECT_EQ(m.MentsPi[1], T("3m"));
    EXPECT_NE(Game::FindPi(g.Ply[1], T("2m")), 0);
    EXPECT_EQ(Game::FindPi(g.Ply[1], T("5m")), 0);
    EXPECT_EQ(t.failure, "");
}

TEST(ScriptedWall, LastDiscardCanOnlyBeWonOn) {
    ScriptedTable t(RiichiWallFor("77z"));
    Game& g = t.g;
    t.Start();
    // Forces seat 3's answer to a 7z discard to pon in every entry of Decide.
    g.Ply[3].NakiOpt[T("7z")].Decide.fill(kDecPon);
    // An empty live wall makes the user's discard the last one of the hand, so seat 3's pon is
    // never taken.
    g.Ba.RestPiSum = 0;
    t.UserSute("7z");
    ASSERT_GE(t.ends.size(), 1u);
    EXPECT_EQ(t.ends[0].agari.RkKind, kRkKouhai);
    EXPECT_EQ(t.ends[0].ply[3].MentsCnt, 0);
}

TEST(ScriptedWall, AddedKanIsRobbedBeforeTheNewDora) {
    WallSpec w;
    w.oya = 1;
    w.hands[1] = "55p789s12345z19m1s";
    w.hands[3] = "4p234m678m345s88s7z";
    // Seat 2 draws and discards 5p, which the user pons. Then 3s, 6p and 3s go to seats 2 to 4,
    // and the user draws the fourth 5p.
    w.draws = "5p3s6p3s5p";
    ScriptedTable t(w);
    Game& g = t.g;
    t.Sute(3, "7z");  // seat 3 draws 6p and waits on 5p
    t.Start();
    t.UserSute("1z");
    ASSERT_EQ(g.Waiting(), Game::UserWait::Claim);
    g.MenuPon();
    t.UserSute("2z");
    ASSERT_EQ(g.Waiting(), Game::UserWait::Discard);
    ASSERT_EQ(g.Ply[1].TumoPi, T("5p"));
    g.MenuKan();
    ASSERT_EQ(t.failure, "");
    ASSERT_GE(t.ends.size(), 1u);
    const HandEnd& e = t.ends[0];
    // Seat 3 wins off seat 1, the kan maker, and the kan's indicator is never turned. DoraCnt
    // stays 1 and slot 7 keeps state 1, unlike the state 2 after the completed kan above.
    EXPECT_EQ(e.agari.AgariHNo, 3);
    EXPECT_EQ(e.agari.FuriHNo, 1);
    EXPECT_EQ(e.agari.AgariKind, 1);
    EXPECT_EQ(e.ba.DoraCnt, 1);
    EXPECT_EQ(e.ba.WanPi[7].State, 1);
    bool tyankan = false;
    for (int i = 1; i <= e.agari.YakuSum; ++i) tyankan = tyankan || e.agari.Yaku[i].Name == "槍槓";
    EXPECT_TRUE(tyankan);
    // The win log: a ron (0) on the robbed 5p, kan timing, from the 対家.
    const winlog::AgariLogRec& log = e.log;
    // AgariInfo gives this win kind 1, while the log record codes the same ron as 0.
    EXPECT_EQ(log.AgariKind, 0);
    EXPECT_EQ(log.TkKind, 3);
    EXPECT_EQ(log.FuriPos, 2);
    EXPECT_EQ(log.AgariPi, T("5p"));
    EXPECT_EQ(log.TPi[14], T("5p"));
    EXPECT_EQ(log.PlyNo, t.g.PlyNoOfSeat[3]);
    EXPECT_EQ(log.DoraIndi[1], e.ba.WanPi[5].Pi);
    // Only the first indicator is logged, with no ura indicator.
    EXPECT_EQ(log.DoraIndi[2], 0);
    EXPECT_EQ(log.UraIndi[1], 0);
    EXPECT_TRUE(winlog::IsValidAgariLogRec(log, winlog::LogSource::Quorint));
}

TEST(ScriptedWall, FourthKanBySecondPlayerAbortsBeforeReplacement) {
    WallSpec w;
    w.oya = 1;
    w.hands[1] = "1111m9999p123s456z";
    w.hands[3] = "5555s7777m246p";
    ScriptedTable t(w);
    Game& g = t.g;
    t.Kan(3, "5s", 1);
    t.Kan(3, "7m", 1);
    t.Start();
    // The user's fourteen tiles hold two closed kans, 1m and 9p, so the first MenuKan asks which
    // one.
    ASSERT_EQ(g.Ply[1].KanOptSum, 2);
    g.MenuKan();
    ASSERT_EQ(g.Waiting(), Game::UserWait::KanPick);
    t.UserClick("1m");
    ASSERT_EQ(g.Ba.KanCnt, 1);
    // The second MenuKan takes the 9p without a pick.
    g.MenuKan();
    ASSERT_EQ(g.Ba.KanCnt, 2);
    // Seat 3 then makes its two scripted closed kans, giving four kans split between two players.
    t.UserSute("4z");
    ASSERT_EQ(t.failure, "");
    ASSERT_GE(t.ends.size(), 1u);
    const HandEnd& e = t.ends[0];
    EXPECT_EQ(e.agari.RkKind, kRkSuukan);
    EXPECT_EQ(e.ba.KanCnt, 4);
    EXPECT_EQ(e.ba.DoraCnt, 4);  // the fourth kan turns no indicator
    // Only three replacement draws happen, because the fourth kan ends the hand before its own.
    EXPECT_EQ(e.ba.RinCnt, 3);
    // An abortive draw keeps the dealer and adds a honba.
    EXPECT_EQ(g.Ba.Oya, 1);
    EXPECT_EQ(g.Ba.TumibooSum, 1);
}

TEST(ScriptedWall, FourKansEndOnlyWhenNotAllByOnePlayer) {
    TestScreen screen;
    Game g(screen, 1);
    g.Act.HNo = 2;
    struct Case {
        int kanCnt, kanSum, want;
    };
    // With seat 2 acting, four kans all by seat 2 do not end the hand, four split between players
    // do, five end it even with four by seat 2, and three never do.
    for (const Case c :
         {Case{4, 4, 0}, Case{4, 3, 1}, Case{4, 1, 1}, Case{5, 4, 1}, Case{3, 3, 0}}) {
        g.Ba.KanCnt = static_cast<int16_t>(c.kanCnt);
        g.Ply[2].KanSum = static_cast<int16_t>(c.kanSum);
        EXPECT_EQ(g.CheckRyuukyoku(4), c.want) << c.kanCnt << " " << c.kanSum;
    }
}

// Dealer seat 3 discards 7z by script. Seat 2 waits on 2m/5m and seat 4 on 5m/8m. Seat 3 waits on
// 5m only when thirdWaits gives it 4m6m rather than 4m7m.
WallSpec RonWall(bool thirdWaits) {
    WallSpec w;
    w.oya = 3;
    w.hands[1] = "5m9m19p19s1234567z";
    w.hands[2] = "34m678m234p567p88s";
    w.hands[3] = thirdWaits ? "46m345p678p666s55s7z" : "47m345p678p666s55s7z";
    w.hands[4] = "67m234p22p345s567s";
    w.draws = "1z2z";
    return w;
}

TEST(ScriptedWall, ThreeRonsEndTheHandAsSanchahou) {
    ScriptedTable t(RonWall(true));
    t.Sute(3, "7z");
    t.Start();
    t.UserSute("5m");
    ASSERT_EQ(t.failure, "");
    ASSERT_GE(t.ends.size(), 1u);
    const HandEnd& e = t.ends[0];
    // With three rons nobody wins and no score moves.
    EXPECT_EQ(e.agari.AgariHNo, 0);
    EXPECT_EQ(e.agari.RkKind, kRkSanchahou);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(e.agari.ScoreChange[s], 0);
    EXPECT_TRUE(Noticed(t.screen, "三家和による流局"));
    EXPECT_EQ(t.screen.rkTitles.front(), kRkSanchahou);
}

TEST(ScriptedWall, TwoRonsOnlyTheNearerSeatWins) {
    ScriptedTable t(RonWall(false));
    t.Sute(3, "7z");
    t.Start();
    t.UserSute("5m");
    ASSERT_EQ(t.failure, "");
    ASSERT_GE(t.ends.size(), 1u);
    // Seat 3 cannot win on 5m, so of seats 2 and 4 the one next after the user takes the win.
    EXPECT_EQ(t.ends[0].agari.AgariHNo, 2);
    EXPECT_EQ(t.ends[0].agari.FuriHNo, 1);
    EXPECT_EQ(t.ends[0].log.FuriPos, 1);  // the user sits before seat 2
    EXPECT_EQ(t.ends[0].log.TkKind, 1);   // no call, seat 2 has not discarded
    EXPECT_TRUE(Noticed(
        t.screen, "●" + t.g.Ply[2].Name + "さんのロン\n●" + t.g.Ply[4].Name + "さんのロン\n"));
}

// Seat 1 deals with fourteen tiles, and letting go of 7z leaves a single 4p wait. Every seat draws
// 1s first.
WallSpec RiichiWall(const char* seat2, const char* seat3) {
    WallSpec w;
    w.oya = 1;
    w.hands[1] = "123m456m789m123p4p7z";
    w.hands[2] = seat2;
    w.hands[3] = seat3;
    w.draws = "1s1s1s1s";
    return w;
}

TEST(ScriptedWall, PonnedRiichiDiscardStillPaysTheStick) {
    ScriptedTable t(RiichiWall("", "77z"));
    Game& g = t.g;
    t.Start();
    // Seat 3 is made to pon the 7z that the user lets go of as the riichi discard.
    g.Ply[3].NakiOpt[T("7z")].Decide.fill(kDecPon);
    g.MenuReach();
    t.UserClick("7z");
    ASSERT_EQ(t.failure, "");
    EXPECT_EQ(g.Ply[1].Reach, 2);
    EXPECT_EQ(g.Ply[1].ReachKind, 2);
    // The stick is paid even though the discard was claimed: 25000 - 1000.
    EXPECT_EQ(g.Ply[1].Score, 24000);
    EXPECT_EQ(g.Ba.ReachbooSum, 1);
    EXPECT_EQ(g.Ply[3].Ments[1].Kind, kMentsPon);
    EXPECT_EQ(g.Ply[1].SutePiList[1].NakiHNo, 3);
    // In riichi the user is offered no calls.
    for (PiCode c : core::kAllTiles) EXPECT_EQ(g.Ply[1].NakiOpt[c].OptCnt, 0);
}

TEST(ScriptedWall, RonnedRiichiDiscardPaysNoStick) {
    // Seat 2 waits on 7z alone, so the riichi discard is won on at once.
    ScriptedTable t(RiichiWall("7z234m567m234p567p", ""));
    Game& g = t.g;
    t.Start();
    g.MenuReach();
    t.UserClick("7z");
    ASSERT_EQ(t.failure, "");
    ASSERT_GE(t.ends.size(), 1u);
    const HandEnd& e = t.ends[0];
    EXPECT_EQ(e.agari.AgariHNo, 2);
    EXPECT_EQ(e.ply[1].Reach, 1);
    // The riichi is never completed: Reach stays 1, no stick is taken, and the score moves only by
    // the win.
    EXPECT_EQ(e.agari.ReachbooAt, 0);
    EXPECT_EQ(e.ply[1].Score, 25000 + e.agari.ScoreChange[1]);
}

TEST(ScriptedWall, RiichiDiscardMustKeepEveryWaitWinnable) {
    ScriptedTable t(RiichiWall("", ""));
    Game& g = t.g;
    t.Start();
    g.MenuReach();
    t.UserClick("1m");  // leaves no ready hand
    EXPECT_TRUE(Noticed(t.screen, "リーチできません"));
    // A refused discard leaves the riichi selection open, and a second MenuReach closes it.
    EXPECT_EQ(g.Ply[1].ReachSel, 1);
    g.MenuReach();  // cancel
    EXPECT_EQ(g.Ply[1].ReachSel, 0);
    EXPECT_EQ(g.Waiting(), Game::UserWait::Discard);
}

// The user waits on 2m/5m; each case sets the river and asks about a discard of 2m.
TEST(ScriptedWall, FuritenCases) {
    // The hand 34m234p567p345s88s waits on 2m/5m. Each case plants 5m in the user's discards or in
    // the discard history, then asks whether seat 2's 2m can be won on.
    struct Case {
        const char* name;
        int ownDiscard5m;  // the user discarded 5m
        int passedAt;      // index of another seat's 5m in the history, 0 none
        int lastSute;      // the user's last discard index
        int reachSute;     // the user's riichi discard index, 0 no riichi
        int tyan;          // ask as a robbed kan
        int want;
    };
    const Case cases[] = {
        {"clean", 0, 0, 1, 0, 0, 1},
        {"own discard", 1, 0, 1, 0, 0, 0},
        {"passed since own discard", 0, 4, 3, 0, 0, 0},
        {"passed before own discard", 0, 2, 3, 0, 0, 1},
        {"passed after riichi", 0, 4, 6, 3, 0, 0},
        {"kan robbed after a pass", 0, 7, 3, 0, 1, 0},
        {"discard in question excluded", 0, 7, 3, 0, 0, 1},
    };
    for (const Case& c : cases) {
        ScriptedTable t(RiichiWall("", ""));
        Game& g = t.g;
        t.Start();
        PlyInfo& p = g.Ply[1];
        const auto hand = Tiles("34m234p567p345s88s");
        p.TePi.fill(0);
        for (size_t i = 0; i < hand.size(); ++i) p.TePi[static_cast<int>(i) + 1] = hand[i];
        p.PiSum = 13;
        p.SuteFlg = 0;
        p.SutePiCnt.fill(0);
        if (c.ownDiscard5m) p.SutePiCnt[T("5m")] = 1;
        g.SetPiMap(p);
        // Seven discards of 9s so far; passedAt turns one of them into 5m.
        g.Ba.SuteHist.fill(T("9s"));
        g.Ba.SuteCnt = 7;
        if (c.passedAt) g.Ba.SuteHist[c.passedAt] = T("5m");
        p.LastSuteIdx = static_cast<int16_t>(c.lastSute);
        // After riichi at 3, a pass at 4 counts even though the last own discard is later, at 6.
        p.Reach = c.reachSute ? 2 : 0;
        p.ReachSuteCnt = static_cast<int16_t>(c.reachSute);
        g.Queri.SuteHNo = 2;
        g.Queri.SutePi = T("2m");
        // A pass at 4 after the last own discard at 3 counts, while a pass at 2 came before it and
        // does not. At 7, the current count, the pass is the discard in question and is skipped
        // for a plain ron, but it counts when asked as a robbed kan of kind 3.
        const int got = c.tyan ? g.CheckActRon(1, T("2m"), 3) : g.CheckActRon(1);
        EXPECT_EQ(got, c.want) << c.name;
    }
}

TEST(ScriptedWall, KyuusyuAtTheDealEndsTheHand) {
    WallSpec w;
    w.oya = 1;
    // Nine distinct terminal and honour kinds (1m9m1p9p1s9s1z2z3z) at the deal.
    w.hands[1] = "19m19p19s123z2345m";
    ScriptedTable t(w);
    // The screen answers yes to the kyuusyu question.
    t.screen.kyuusyuYes = 1;
    t.Start();
    ASSERT_EQ(t.failure, "");
    ASSERT_EQ(t.screen.asked.front(), "《九種倒牌》で流局にしますか？");
    ASSERT_GE(t.ends.size(), 1u);
    EXPECT_EQ(t.ends[0].agari.RkKind, kRkKyuusyu);
    EXPECT_EQ(t.g.Ba.Oya, 1);
    // Dealer 1 keeps the deal and the honba rises to 1.
    EXPECT_EQ(t.g.Ba.TumibooSum, 1);
    // Never offered once anybody has called.
    t.g.Act.HNo = 1;
    t.g.Ba.NakiCnt = 1;
    // For kind 2, a single call is enough to rule out the draw.
    EXPECT_EQ(t.g.CheckRyuukyoku(2), 0);
}

TEST(ScriptedWall, FourSameWindsInTheFirstGoAround) {
    WallSpec w;
    w.oya = 1;
    w.hands[2] = "1z";
    w.hands[3] = "1z";
    w.hands[4] = "1z";
    w.hands[1] = "1z";
    ScriptedTable t(w);
    // Seats 2 to 4 are scripted to follow the user's 1z with their own, making four 1z discards in
    // the first go-around.
    t.Sute(2, "1z");
    t.Sute(3, "1z");
    t.Sute(4, "1z");
    t.Start();
    t.UserSute("1z");
    ASSERT_EQ(t.failure, "");
    ASSERT_GE(t.ends.size(), 1u);
    EXPECT_EQ(t.ends[0].agari.RkKind, kRkSuufon);
    EXPECT_EQ(t.ends[0].ba.SuteCnt, 4);
}

TEST(ScriptedWall, FourRiichiEndTheHand) {
    WallSpec w = RiichiWall("1z", "2z");
    w.hands[4] = "3z";
    ScriptedTable t(w);
    t.Sute(2, "1z", true);
    t.Sute(3, "2z", true);
    t.Sute(4, "3z", true);
    // All four seats declare riichi on their first discards.
    t.Start();
    t.g.MenuReach();
    t.UserClick("7z");
    ASSERT_EQ(t.failure, "");
    ASSERT_GE(t.ends.size(), 1u);
    const HandEnd& e = t.ends[0];
    EXPECT_EQ(e.agari.RkKind, kRkSuuReach);
    EXPECT_EQ(e.ba.ReachbooSum, 4);
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(e.agari.TenpaiFlg[s], 1);
        // Each seat paid 1000 for its stick from 25000, and no further points move at the draw.
        EXPECT_EQ(e.ply[s].Score, 24000);
    }
    // The sticks stay on the table for the next hand.
    EXPECT_EQ(t.g.Ba.ReachbooSum, 4);
}

TEST(ScriptedWall, NagashiManganAtTheExhaustiveDraw) {
    WallSpec w;
    w.oya = 1;
    // Every seat gets the same thirteen tiles, and the dealing user takes 5m as its fourteenth.
    for (int s = 1; s <= 4; ++s) w.hands[s] = "147m258p369s1234z";
    w.hands[1] += "5m";
    // Seat 2 draws live tiles 1, 5, 9, ...: terminals and honours only.
    const auto yao = Tiles("9999m1111p9999p11s5566z");
    const auto simple = Tiles("2222333355566668888m3333444466667777p22224444555577778888s");
    std::vector<PiCode> draws;
    size_t a = 0, b = 0;
    // Live draws 1, 5, ..., 69 are the eighteen terminals and honours of yao, and they go to seat
    // 2; the other 51 draws are simples.
    for (int i = 1; i <= 69; ++i) draws.push_back(i % 4 == 1 ? yao.at(a++) : simple.at(b++));
    w.drawList = draws;
    ScriptedTable t(w);
    t.Start();
    t.UserSute("5m");
    // The user keeps letting go of the tile just drawn, at slot PiSum, until the wall runs out.
    while (t.ends.empty() && t.g.Waiting() == Game::UserWait::Discard) {
        t.g.ClickHandTile(t.g.Ply[1].PiSum);
    }
    ASSERT_EQ(t.failure, "");
    ASSERT_GE(t.ends.size(), 1u);
    const HandEnd& e = t.ends[0];
    EXPECT_EQ(e.agari.AgariKind, 3);
    EXPECT_EQ(e.agari.AgariHNo, 2);
    // A non-dealer mangan: 8000 to seat 2, 4000 from the dealer and 2000 from each other seat.
    EXPECT_EQ(e.agari.ScoreChange[2], 8000);
    EXPECT_EQ(e.agari.ScoreChange[1], -4000);
    EXPECT_EQ(e.agari.ScoreChange[3], -2000);
    EXPECT_EQ(e.agari.LimitName, "満　貫");
}

}  // namespace
}  // namespace quorint::test
