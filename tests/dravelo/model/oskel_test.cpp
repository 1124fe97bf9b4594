/*
 * Tests how logged wins become calculator input and how the log browser behaves. Rec builds an
 * AgariLogRec from tile notation. EntryOfLogRec turns a record into an Entry, and OskelRules turns
 * a log's source and header flag into rule flags. SetOskelDat followed by ReplayStored loads and
 * scores a record the way the window does. OskelViewTest writes Quorint and Saplomu logs into a
 * fresh temporary folder and drives OskelView through Load, SetFilter, Choose and StepTo, checking
 * the list items, the matching record indices and the caption.
 */
#include <filesystem>
#include <utility>
#include <vector>

#include "dravelo/model/oskel_entry.h"
#include "dravelo/model/oskel_view.h"
#include "dravelo/model/result_view.h"
#include "entry_helper.h"
#include "tests/support/temp_folder.h"
#include "winlog/agari_log_check.h"
#include "winlog/agari_log_writer.h"
#include "winlog/agari_midasi.h"

namespace dravelo {
namespace {

namespace fs = std::filesystem;
using test::Tile;
using test::Tiles;
using winlog::AgariLogRec;
using winlog::LogSource;

// One meld for Rec: a core meld kind such as core::kPon, and the tile that names the meld in
// notation.
struct Meld {
    int kind;
    const char* tile;
};

// A logged win: closed tiles (winning tile included) and melds in notation.
AgariLogRec Rec(std::string_view closed, std::vector<Meld> melds, int kind, const char* win) {
    AgariLogRec r;
    int i = 0;
    // Closed tiles fill TPi from index 1 upward, because ++i runs before the store; index 0 keeps
    // its default.
    for (PiCode p : Tiles(closed)) r.TPi[++i] = p;
    int m = 0;
    // Melds go into MtKind and MtPi from index 1, in the order given, the same way the tiles do.
    for (const Meld& md : melds) {
        ++m;
        r.MtKind[m] = static_cast<int16_t>(md.kind);
        r.MtPi[m] = Tile(md.tile);
    }
    // In these tests kind 0 is a ron and 1 a tsumo, matching each hand's comment.
    r.AgariKind = static_cast<int16_t>(kind);
    r.AgariPi = Tile(win);
    return r;
}

// Open タンヤオ and nothing else: chii 345m, ron on the 8p pair.
AgariLogRec OpenTanyao() {
    // Eleven closed tiles plus the three of the チー make fourteen. ZaKaze 2 is not the dealer's
    // seat.
    AgariLogRec r = Rec("234p678s456s88p", {{core::kTii, "4m"}}, 0, "8p");
    r.ZaKaze = 2;
    r.FuriPos = 1;
    return r;
}

// Only the special yaku 三連刻 (111m 222m 333m), won by tsumo in the two-player game.
AgariLogRec SanRenKoTumo() {
    // Five closed tiles plus three ポン make fourteen. The one tumiboo and one riichi stick set here
    // show up in the two-player payment test.
    AgariLogRec r =
        Rec("789p11z", {{core::kPon, "1m"}, {core::kPon, "2m"}, {core::kPon, "3m"}}, 1, "7p");
    r.BaKaze = 1;
    r.ZaKaze = 2;
    r.FuriPos = 1;
    r.Tumiboo = 1;
    r.Reachboo = 1;
    return r;
}

// Checks the field-by-field copy, the cap on Reachboo, and the counts derived from tiles and
// melds.
TEST(OskelEntry, RecordFieldsBecomeTheEntry) {
    AgariLogRec r =
        Rec("11z",
            {{core::kTii, "4p"}, {core::kPon, "9s"}, {core::kMinkan, "5z"}, {core::kAnkan, "2s"}},
            1, "1z");
    r.BaKaze = 2;
    r.Tumiboo = 3;
    r.ZaKaze = 3;
    r.Reachboo = 25;  // more than the entry holds
    r.TkKind = 3;
    r.FuriPos = 2;
    ASSERT_TRUE(winlog::IsValidAgariLogRec(r, LogSource::Quorint));
    const OskelWin w = EntryOfLogRec(r);
    const Entry& e = w.entry;
    EXPECT_EQ(e.InSide.BaKaze, 2);
    EXPECT_EQ(e.InSide.Tumiboo, 3);
    EXPECT_EQ(e.InSide.ZaKaze, 3);
    // ZaKaze 3 is not the dealer's seat, so OyaFlg stays 0.
    EXPECT_EQ(e.InSide.OyaFlg, 0);
    // A Reachboo of 25 is cut down to 20 in the entry.
    EXPECT_EQ(e.InSide.Reachboo, 20);
    EXPECT_EQ(e.InSide.TkKind, 3);
    EXPECT_EQ(e.InSide.Furikomi, 2);
    EXPECT_EQ(w.AgariKind, 1);
    EXPECT_EQ(w.AgariPi, Tile("1z"));
    // The two closed 1z tiles give a count of 2 and a list length of 2; melds are counted
    // separately, in Mt.
    EXPECT_EQ(e.TPi.Cnt[Tile("1z")], 2);
    EXPECT_EQ(e.TPi.ListLen, 2);
    EXPECT_EQ(e.Mt.Tii[Tile("4p")], 1);  // a チー by its middle tile
    EXPECT_EQ(e.Mt.Pon[Tile("9s")], 1);
    EXPECT_EQ(e.Mt.MinKan[Tile("5z")], 1);
    EXPECT_EQ(e.Mt.AnKan[Tile("2s")], 1);
    EXPECT_EQ(e.Mt.Sum, 4);
    // Any open meld sets NakiFlg, and three of these four melds are open.
    EXPECT_EQ(e.InSide.NakiFlg, 1);
    // Two closed tiles and four melds count 2 + 4 × 3 = 14, so a kan counts as three tiles here.
    EXPECT_EQ(HandSize(e), 14);
    EXPECT_EQ(e.Rest.Rest[Tile("3p")], 3);  // the chii's tiles are taken
}

TEST(OskelEntry, OnlyFourDoraAndFourUraIndicatorsAreUsed) {
    AgariLogRec r = Rec("123m456m789m123p55s", {}, 0, "5s");
    r.ReachKind = 1;
    const std::vector<PiCode> dora = Tiles("1z2z3z4z5z"), ura = Tiles("1s2s3s4s6s");
    for (int i = 1; i <= 5; ++i) {
        r.DoraIndi[i] = dora[i - 1];
        r.UraIndi[i] = ura[i - 1];
    }
    ASSERT_TRUE(winlog::IsValidAgariLogRec(r, LogSource::Quorint));
    const Entry e = EntryOfLogRec(r).entry;
    // Each kind has five logged indicators, but only the first four count: 4 + 4 = 8. The fifth of
    // each (5z, 6s) adds nothing, while the fourth of each (4z, 4s) does.
    EXPECT_EQ(e.Dora.Sum, 8);
    EXPECT_EQ(e.Dora.Cnt[Tile("5z")], 0);
    EXPECT_EQ(e.Dora.Cnt[Tile("6s")], 0);
    EXPECT_EQ(e.Dora.Cnt[Tile("4z")], 1);
    EXPECT_EQ(e.Dora.Cnt[Tile("4s")], 1);
}

TEST(OskelEntry, RulesFollowTheLog) {
    // For a Quorint log the header flag switches only 食いタン; special yaku and the two-player mode
    // stay off.
    const RuleFlags nashi = OskelRules(LogSource::Quorint, 0);
    EXPECT_EQ(std::tuple(nashi.KuitanFlg, nashi.SpYakuFlg, nashi.TwoPlyFlg), std::tuple(0, 0, 0));
    const RuleFlags ari = OskelRules(LogSource::Quorint, 1);
    EXPECT_EQ(std::tuple(ari.KuitanFlg, ari.SpYakuFlg, ari.TwoPlyFlg), std::tuple(1, 0, 0));
    // The two-player header's flag is the game's special-yaku rule.
    for (int16_t flag : {0, 1}) {
        // For a Saplomu log, with either flag, 食いタン is allowed and the two-player mode is set.
        const RuleFlags two = OskelRules(LogSource::Saplomu, flag);
        EXPECT_EQ(std::tuple(two.KuitanFlg, two.SpYakuFlg, two.TwoPlyFlg),
                  std::tuple(1, int(flag), 1));
    }
}

// Loads a record as the window does and evaluates it.
PushResult LoadAndEvaluate(Calculator& c, const AgariLogRec& r, LogSource source, int16_t rule) {
    // Reset clears whatever an earlier load left, so one Calculator can run several loads in a
    // single test.
    c.Reset();
    SetOskelDat(c, r, source, rule);
    // SetOskelDat must leave the result state before ReplayStored scores the stored hand.
    EXPECT_EQ(c.CalState, kStateResult);
    return c.ReplayStored();
}

TEST(OskelEvaluation, OpenTanyaoWinsOnlyWithKuitan) {
    Calculator c;
    // Without 食いタン the open hand has no yaku. The replay reports NoWin and the calculator falls
    // back to the entry state.
    EXPECT_EQ(LoadAndEvaluate(c, OpenTanyao(), LogSource::Quorint, 0), PushResult::NoWin);
    EXPECT_EQ(c.CalState, kStateEntry);
    // The same calculator, reloaded with the flag set, now wins with one han.
    EXPECT_EQ(LoadAndEvaluate(c, OpenTanyao(), LogSource::Quorint, 1), PushResult::Choosing);
    EXPECT_EQ(c.CalState, kStateResult);
    EXPECT_EQ(c.result.Nml.HanTotal, 1);
    EXPECT_EQ(c.result.Nml.YakuNmlHan[3], 1);  // タンヤオ
}

TEST(OskelEvaluation, TwoPlayerTsumoIsPaidByTheOneOpponent) {
    Calculator c;
    // Header flag 1 turns on special yaku, and this hand needs them to win at all.
    ASSERT_EQ(LoadAndEvaluate(c, SanRenKoTumo(), LogSource::Saplomu, 1), PushResult::Choosing);
    ASSERT_EQ(c.CalState, kStateResult);
    EXPECT_EQ(c.result.Nml.YakuNmlHan[28], 2);  // 三連刻, tested with the log's rules
    // 40 fu 2 han paid as a non-dealer's ロン.
    EXPECT_EQ(c.result.Nml.TotalScore, 2600);
    const std::string score = DispYaku(c).Score;
    // No （…） split line appears, so the win is paid as a single payment. 東家's 2900 is 2600 plus
    // 300 for the one tumiboo, and 南家's 3900 adds the 1000 of the one riichi stick.
    EXPECT_EQ(score.find("（"), std::string::npos) << score;
    EXPECT_NE(score.find("南家　＋３９００点"), std::string::npos) << score;
    EXPECT_NE(score.find("東家　－２９００点"), std::string::npos) << score;
    // Only two seats take part, so there is no 西家 line.
    EXPECT_EQ(score.find("西家"), std::string::npos) << score;
    // A data file keeps no log rules: without them the hand has no yaku.
    EXPECT_FALSE(WinsWithoutLogRules(c));
    // Checking without the log's rules leaves c.rules as loaded, so SpYakuFlg is still the log's
    // 1.
    EXPECT_EQ(c.rules.SpYakuFlg, 1);

    // EndOskelRules is the call that clears the log's two-player mode and special-yaku flag;
    // afterwards KuitanFlg reads 1.
    EndOskelRules(c);
    EXPECT_FALSE(c.twoPlyLog);
    EXPECT_EQ(c.rules.SpYakuFlg, 0);
    EXPECT_EQ(c.rules.KuitanFlg, 1);
}

// FuriPos 2 is set, yet the dealer's tsumo is still charged to all three other seats.
TEST(OskelEvaluation, QuorintTsumoIsPaidByEverySeat) {
    AgariLogRec r = Rec("123m456m789m234p55s", {}, 1, "5s");
    r.ZaKaze = 1;
    r.FuriPos = 2;
    Calculator c;
    ASSERT_EQ(LoadAndEvaluate(c, r, LogSource::Quorint, 0), PushResult::Choosing);
    // 門前清ツモ and 一気通貫 need no rule from the log, so the hand also wins without those rules.
    EXPECT_TRUE(WinsWithoutLogRules(c));
    // 門前清ツモ 1 + 一気通貫 2, 20 + tsumo 2 + tanki 2 = 24 -> 30 fu: the dealer's
    // 3 han 30 fu tsumo is 2000 from each of the three others.
    const std::string score = DispYaku(c).Score;
    // The text before the first blank line is the fu, han and total line, followed by the ALL
    // payment line.
    EXPECT_EQ(score.substr(0, score.find("\n\n")),
              "《３０符》三飜  ６０００点\n（２０００点ＡＬＬ）")
        << score;
    for (const char* line :
         {"東家　＋６０００点", "南家　－２０００点", "西家　－２０００点", "北家　－２０００点"}) {
        EXPECT_NE(score.find(line), std::string::npos) << line << " in\n" << score;
    }
}

// Each test reads logs from a fresh folder.
class OskelViewTest : public ::testing::Test {
  protected:
    // Builds each source's log path inside this test's own folder.
    fs::path Path(LogSource s) const { return winlog::AgariLogPath(s, dir_); }

    // A Quorint log: (hanchan, winner) per win, with the third name left empty.
    void WriteQuorint(const std::vector<std::pair<int, int>>& wins) {
        // Ply numbers index names, so player 3's headings carry the empty name. The labels below
        // show player 1 as あなた and player 4 as 南海.
        const core::Dim<std::string, 4> names{"あなた", "北斗", "", "南海"};
        // The last argument is the header flag; the caption shows 0 as 食いタンなし.
        ASSERT_TRUE(winlog::StartQuorintLog(Path(LogSource::Quorint), names, 0));
        for (const auto& [siai, ply] : wins) {
            // Every logged win is the same open-tanyao hand; only the hanchan, the winner and the
            // heading differ.
            AgariLogRec r = OpenTanyao();
            r.SiaiNo = static_cast<int16_t>(siai);
            r.PlyNo = static_cast<int16_t>(ply);
            r.Midasi = winlog::MakeAgariMidasi(r, names[ply], "一飜");
            ASSERT_TRUE(winlog::AppendAgariLog(Path(LogSource::Quorint), r));
        }
    }

    // folder_ is declared before dir_, so it is built first and dir_ can take its path. Swapping
    // the two members would read a folder that does not exist yet.
    testsupport::TempFolder folder_;
    const fs::path dir_ = folder_.path();
};

TEST_F(OskelViewTest, ListsAndFiltersByHanchanAndWinner) {
    WriteQuorint({{1, 1}, {1, 2}, {2, 4}, {2, 1}, {3, 2}, {3, 3}});
    OskelView v;
    v.Load(LogSource::Quorint, Path(LogSource::Quorint));
    // All six records are read, including the unnamed player's win, even though the 全部 filter
    // leaves it out.
    ASSERT_EQ(v.Recs.size(), 6u);
    // Hanchan items are the distinct hanchan numbers in full width after 全部; player items skip the
    // empty name.
    EXPECT_EQ(v.HanchanItems(), (std::vector<std::string>{"全部", "１", "２", "３"}));
    EXPECT_EQ(v.PlyItems(), (std::vector<std::string>{"全部", "あなた", "北斗", "南海"}));

    // A filter is {hanchan item, player item}, where 0 means 全部. Match lists record indices from 0
    // in file order: for example, {0, 1} picks あなた's wins, records 0 and 3.
    struct Case {
        OskelView::Filter f;
        std::vector<int> match;
    };
    const Case cases[] = {
        {{0, 0}, {0, 1, 2, 3, 4}},  // the unnamed player's win is not listed
        {{2, 0}, {2, 3}},
        {{0, 1}, {0, 3}},
        {{0, 3}, {2}},  // the third name item is player 4
        {{3, 2}, {4}},
        {{1, 3}, {}},
    };
    for (const Case& k : cases) {
        v.SetFilter(k.f);
        EXPECT_EQ(v.Match, k.match) << k.f.Hanchan << "," << k.f.Ply;
        // Pos counts from 1 within Match. It is 1 after a SetFilter that matches anything and 0
        // when nothing matches.
        EXPECT_EQ(v.Pos, k.match.empty() ? 0 : 1);
    }
    v.SetFilter({2, 0});
    // Labels follow file order: record 2 (南海), then record 3 (あなた).
    EXPECT_EQ(v.MatchLabels(), (std::vector<std::string>{"半荘２東一局０本場＜南海＞一飜",
                                                         "半荘２東一局０本場＜あなた＞一飜"}));
}

TEST_F(OskelViewTest, ChoosingAndStepping) {
    WriteQuorint({{1, 1}, {1, 2}, {1, 4}, {2, 1}});
    OskelView v;
    v.Load(LogSource::Quorint, Path(LogSource::Quorint));
    v.SetFilter({0, 0});
    v.Choose(0);  // nothing selected: the first
    EXPECT_EQ(v.Pos, 1);
    // Prev at the first match fails and leaves Pos unchanged; Next at the last match does the same
    // below.
    EXPECT_FALSE(v.StepTo(OskelView::Step::Prev));
    EXPECT_EQ(v.Pos, 1);
    EXPECT_TRUE(v.StepTo(OskelView::Step::Next));
    EXPECT_EQ(v.Current().PlyNo, 2);
    // ChooseLatest moves to the last match, here the fourth.
    v.ChooseLatest();
    EXPECT_EQ(v.Pos, 4);
    EXPECT_FALSE(v.StepTo(OskelView::Step::Next));
    EXPECT_EQ(v.Pos, 4);

    // A and S stay within the filter, not the file.
    v.SetFilter({1, 0});
    // Hanchan 1 matches records 0-2. Last moves to the third of them, player 4's win.
    v.Choose(2);
    EXPECT_TRUE(v.StepTo(OskelView::Step::Last));
    EXPECT_EQ(v.Pos, 3);
    EXPECT_EQ(v.Current().PlyNo, 4);
    EXPECT_TRUE(v.StepTo(OskelView::Step::First));
    EXPECT_EQ(v.Current().PlyNo, 1);
    // The caption joins the source name, the chosen heading and the header's rule.
    EXPECT_EQ(v.Caption(), "Quorintデータ／半荘１東一局０本場＜あなた＞一飜　　　｛食いタンなし｝");

    // After End nothing is shown, and stepping fails.
    v.End();
    EXPECT_FALSE(v.Shown());
    EXPECT_FALSE(v.StepTo(OskelView::Step::First));
}

// The same hand is logged under header flag 1 and then under 0; only the flag changes the yaku and
// the score.
TEST_F(OskelViewTest, SaplomuWinIsScoredByTheGamesSpecialYakuRule) {
    // Open タンヤオ with 三連刻 (222m 333m 444m), as the two-player game logs it.
    AgariLogRec r =
        Rec("678p55s", {{core::kPon, "2m"}, {core::kPon, "3m"}, {core::kPon, "4m"}}, 0, "8p");
    r.ZaKaze = 2;
    r.FuriPos = 1;
    r.PlyNo = 1;
    struct Case {
        int16_t rule;
        int sanRenKo, han;
        int32_t total;
    } const cases[] = {
        {1, 2, 3, 3900},  // 30 fu: 三連刻 and タンヤオ
        {0, 0, 1, 1000},  // タンヤオ only
    };
    for (const Case& k : cases) {
        // Each case starts the log with its own header flag before appending the hand.
        ASSERT_TRUE(winlog::StartSaplomuLog(Path(LogSource::Saplomu), k.rule));
        r.Midasi = winlog::MakeAgariMidasi(r, "あなた", k.rule ? "三飜" : "一飜");
        ASSERT_TRUE(winlog::AppendAgariLog(Path(LogSource::Saplomu), r));
        OskelView v;
        v.Load(LogSource::Saplomu, Path(LogSource::Saplomu));
        v.SetFilter({0, 0});
        v.Choose(1);
        Calculator c;
        // Apply loads the chosen record into the calculator with the log's rules, and ReplayStored
        // then scores it.
        v.Apply(c);
        ASSERT_EQ(c.ReplayStored(), PushResult::Choosing) << k.rule;
        EXPECT_EQ(c.result.Nml.YakuNmlHan[28], k.sanRenKo) << k.rule;
        EXPECT_EQ(c.result.Nml.HanTotal, k.han) << k.rule;
        EXPECT_EQ(c.result.Nml.TotalScore, k.total) << k.rule;
    }
}

// Filters are kept per source. The Quorint filter {3,3} survives a switch to Saplomu and back, and
// a reload whose lists no longer reach those items resets both parts to 0.
TEST_F(OskelViewTest, FiltersAreRememberedPerSourceAndDropWhenBeyondTheList) {
    WriteQuorint({{1, 1}, {2, 2}, {3, 4}});
    ASSERT_TRUE(winlog::StartSaplomuLog(Path(LogSource::Saplomu), 1));
    AgariLogRec s = SanRenKoTumo();
    s.PlyNo = 2;
    // PlyNo 2 under the name ＣＯＭ becomes the second player item.
    s.Midasi = winlog::MakeAgariMidasi(s, "ＣＯＭ", "二飜");
    ASSERT_TRUE(winlog::AppendAgariLog(Path(LogSource::Saplomu), s));

    OskelView v;
    v.Load(LogSource::Quorint, Path(LogSource::Quorint));
    v.SetFilter({3, 3});
    v.Load(LogSource::Saplomu, Path(LogSource::Saplomu));
    EXPECT_EQ(v.PlyItems(), (std::vector<std::string>{"全部", "あなた", "ＣＯＭ"}));
    // Saplomu's filter starts at 全部 instead of taking Quorint's.
    EXPECT_EQ(v.StartFilter().Hanchan, 0);
    v.SetFilter({1, 2});
    v.Choose(1);
    // SanRenKoTumo's Tumiboo 1 shows as １本場, and header flag 1 shows as 特殊役あり.
    EXPECT_EQ(v.Caption(), "Saplomuデータ／半荘１東一局１本場＜ＣＯＭ＞二飜　　　｛特殊役あり｝");

    v.Load(LogSource::Quorint, Path(LogSource::Quorint));
    EXPECT_EQ(v.StartFilter().Hanchan, 3);
    EXPECT_EQ(v.StartFilter().Ply, 3);

    // A new game's log with fewer hanchan: both filters fall back to "全部".
    WriteQuorint({{1, 1}});
    v.Load(LogSource::Quorint, Path(LogSource::Quorint));
    EXPECT_EQ(v.StartFilter().Hanchan, 0);
    EXPECT_EQ(v.StartFilter().Ply, 0);
}

// With no log file the lists hold only 全部 and nothing matches, so neither Choose nor ChooseLatest
// shows a record.
TEST_F(OskelViewTest, MissingLogGivesEmptyListsAndLoadsNothing) {
    OskelView v;
    v.Load(LogSource::Saplomu, Path(LogSource::Saplomu));
    EXPECT_EQ(v.HanchanItems(), std::vector<std::string>{"全部"});
    v.SetFilter(v.StartFilter());
    EXPECT_TRUE(v.MatchLabels().empty());
    v.Choose(1);
    EXPECT_FALSE(v.Shown());
    v.ChooseLatest();
    EXPECT_FALSE(v.Shown());
}

}  // namespace
}  // namespace dravelo
