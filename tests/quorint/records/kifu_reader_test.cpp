// Reading tenhou.net/6 logs: a log written elsewhere replays, damaged or foreign input
// gives a clear error (never a crash), and the call strings keep their directions.
#include <gtest/gtest.h>

#include <fstream>

#include "kifu_folder.h"
#include "kifu_log.h"
#include "kifu_replay.h"
#include "tests/support/temp_folder.h"

namespace quorint {
namespace {

// A hand as another program writes it: spread over lines, a red five, a pon from 対家,
// a riichi by tsumogiri and a ron on the next discard.
const char* const kForeign = R"json({
  "title": ["other client", "2024/01/02"],
  "name": ["A", "B", "C", "D"],
  "rule": {"disp": "般南喰赤", "aka": 1},
  "log": [[
    [0, 0, 0], [25000, 25000, 25000, 25000], [33], [],
    [11,12,13,14,15,16,17,18,19,21,22,23,24], [11, 22], [60, "r60"],
    [31,32,33,34,35,36,37,38,39,41,42,43,47], [12, 33], [47, 60],
    [25,26,27,28,29,44,44,45,45,46,46,52,31], [], [],
    [47,47,11,12,13,14,15,16,17,18,19,53,41], ["47p4747"], [53],
    ["和了", [0, -1000, 2000, 0], [2, 1, 2, "30符1飜1000点", "立直(1飜)"]]
  ]]
})json";

// Parses the multi-line log, replays it from the deal to the result, and checks the scores, the
// sticks, the pon's direction and the taken discard. It then walks backwards and expects Back to
// bring back each table's caption in turn.
TEST(KifuReader, ForeignLogReplaysToItsScores) {
    const KifuRead read = ParseKifu(kForeign);
    ASSERT_EQ(read.error, "");
    ASSERT_EQ(read.game.Hanchan.size(), 1u);
    EXPECT_EQ(read.game.Hanchan[0].Names[2], "C");
    // The replay is built from the parsed game and must report no error before any stepping, since
    // later checks read its tables.
    KifuReplay r(read.game);
    ASSERT_EQ(r.Error(), "");
    // The deal, the ten takes and discards, the result.
    EXPECT_EQ(r.StepCount(), 1 + 10 + 1);
    // The do-while records the deal table before the first Forward call, then one caption per
    // successful step, so the backward walk can compare against every table seen.
    std::vector<std::string> captions;
    do {
        // TileCount must stay 136 at every step, so no take, call or discard loses or duplicates a
        // tile.
        EXPECT_EQ(r.Table().TileCount(), 136);
        captions.push_back(r.Table().Caption);
    } while (r.Forward());
    const ReplayTable& end = r.Table();
    ASSERT_TRUE(end.Over);
    // The riichi stick went to the winner with the ron.
    const int32_t want[4] = {24000, 24000, 27000, 25000};
    for (int s = 0; s < 4; ++s) EXPECT_EQ(end.Seat[s].Score, want[s]) << s;
    EXPECT_EQ(end.Sticks, 0);
    // Seat 3's one meld comes from "47p4747". The letter after the first tile gives Dir 2, the
    // same form as KifuPon(15, 2) == "15p1515" in the meld test below.
    EXPECT_EQ(end.Seat[3].Melds.size(), 1u);
    EXPECT_EQ(end.Seat[3].Melds[0].Dir, 2);
    // Seat 1's first discard is the tile seat 3 called, so its river keeps it and marks it Taken.
    EXPECT_TRUE(end.Seat[1].River[0].Taken);
    EXPECT_NE(end.ResultText.find("立直(1飜)"), std::string::npos);
    // Stepping back shows the same tables again.
    for (size_t i = captions.size(); i-- > 0;) {
        EXPECT_EQ(r.Table().Caption, captions[i]);
        r.Back();
    }
}

TEST(KifuReader, DamagedOrForeignInputIsRefused) {
    const std::string good = kForeign;
    // Replaces the first occurrence of from in a copy of the good log. Each from string is chosen
    // to occur in kForeign, because a failed find would make std::string::replace throw.
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    struct Case {
        std::string text;
        const char* why;
    };
    // Each replace damages one field: a blank fourth name, a two-value round header, an altered
    // dora value, an altered take, an unknown meld letter, an unknown result word, and a score of
    // 1e400, which overflows a double. The last case cuts the text in half.
    const std::vector<Case> cases = {
        {"", "データがありません"},
        {"{", "JSON"},
        {"\xff\xfe\x00garbage", "JSON"},
        {std::string(200, '[') + std::string(200, ']'), "入れ子"},
        {R"({"foo": 1})", "天鳳形式"},
        {replace(R"("D"])", R"(""])"), "四人打ち"},
        {replace("[0, 0, 0]", "[0, 0]"), "局・本場"},
        {replace("[33]", "[48]"), "ドラ"},
        {replace("[11, 22]", "[11, 99]"), "ツモ"},
        {replace(R"("47p4747")", R"("47x4747")"), "ツモ・鳴き"},
        {replace(R"("和了")", R"("引き分け")"), "結果"},
        {replace("25000, 25000, 25000, 25000", "1e400, 0, 0, 0"), "数値"},
        {good.substr(0, good.size() / 2), "JSON"},
    };
    for (const Case& c : cases) {
        const KifuRead read = ParseKifu(c.text);
        EXPECT_NE(read.error.find(c.why), std::string::npos) << c.why << ": " << read.error;
        // Refused input must leave Hanchan empty, so no half-read hanchan can reach a replay.
        EXPECT_TRUE(read.game.Hanchan.empty());
    }
    // Well formed but impossible play: the replay refuses it with the hand's number.
    const std::vector<Case> plays = {
        {replace("[47, 60]", "[48, 60]"), "打牌"},
        {replace("[47, 60]", "[46, 60]"), "手にない牌"},
        {replace(R"(["47p4747"])", R"(["47p4747", 11])"), "順序"},
        {replace("[25,26,27", "[47,47,27"), "5枚"},
    };
    // These logs may already be caught by ParseKifu. Either way the error must carry the case's
    // keyword, and a log that parses must be refused by the replay with an error naming the first
    // hand.
    for (const Case& c : plays) {
        const KifuRead read = ParseKifu(c.text);
        if (!read.error.empty()) {
            EXPECT_NE(read.error.find(c.why), std::string::npos) << read.error;
            continue;
        }
        const KifuReplay r(read.game);
        EXPECT_NE(r.Error().find(c.why), std::string::npos) << c.why << ": " << r.Error();
        EXPECT_NE(r.Error().find("1局目"), std::string::npos);
    }
}

// Parses every proper prefix of the log, from empty to one byte short. Any prefix ending before
// the last '}' must fail; a prefix that stops after it may parse.
TEST(KifuReader, EveryTruncationFailsCleanly) {
    const std::string good = kForeign;
    for (size_t n = 0; n + 1 < good.size(); ++n) {
        const KifuRead read = ParseKifu(good.substr(0, n));
        // The replay is built only when parsing succeeded and is then dropped. The check is that
        // constructing it from a lucky prefix completes.
        if (read.error.empty()) KifuReplay r(read.game);
        EXPECT_FALSE(read.error.empty() && n < good.rfind('}')) << n;
    }
}

// Writing a game of two hanchan and reading it back must reproduce the same text, so the writer
// and the reader agree on every field and keep the hanchan in order.
TEST(KifuReader, WrittenGameReadsBackAlike) {
    const KifuRead read = ParseKifu(kForeign);
    ASSERT_EQ(read.error, "");
    KifuGame two = read.game;
    two.Hanchan.push_back(read.game.Hanchan[0]);
    const std::string text = KifuGameText(two);
    const KifuRead back = ParseKifu(text);
    ASSERT_EQ(back.error, "");
    EXPECT_EQ(KifuGameText(back.game), text);
    // An array of logs reads as well.
    const KifuRead array = ParseKifu("[" + KifuHanchanJson(two.Hanchan[0]) + "," +
                                     KifuHanchanJson(two.Hanchan[1]) + "]");
    ASSERT_EQ(array.error, "");
    EXPECT_EQ(KifuGameText(array.game), text);
}

TEST(KifuMeldStrings, DirectionsRoundTrip) {
    struct Case {
        std::string text;
        char kind;
        int dir;
    };
    const std::vector<Case> cases = {
        {KifuChii(23, 21, 22), 'c', 3}, {KifuPon(15, 3), 'p', 3},
        {KifuPon(15, 2), 'p', 2},       {KifuPon(15, 1), 'p', 1},
        {KifuOpenKan(41, 3), 'm', 3},   {KifuOpenKan(41, 2), 'm', 2},
        {KifuOpenKan(41, 1), 'm', 1},   {KifuClosedKan(39), 'a', 0},
        {KifuAddedKan(15, 3), 'k', 3},  {KifuAddedKan(15, 2), 'k', 2},
        {KifuAddedKan(15, 1), 'k', 1},
    };
    // The letter's position carries the direction, as the cases above pair them. For the chii, 21
    // is written before 22 even though it is passed after it.
    EXPECT_EQ(KifuChii(23, 22, 21), "c232122");
    EXPECT_EQ(KifuPon(15, 2), "15p1515");
    EXPECT_EQ(KifuOpenKan(41, 1), "414141m41");
    EXPECT_EQ(KifuClosedKan(39), "393939a39");
    EXPECT_EQ(KifuAddedKan(15, 1), "1515k1515");
    for (const Case& c : cases) {
        KifuMeld m;
        ASSERT_TRUE(ParseKifuMeld(c.text, m)) << c.text;
        EXPECT_EQ(m.Kind, c.kind) << c.text;
        EXPECT_EQ(m.Dir, c.dir) << c.text;
    }
    // Each bad string breaks the form in one way: too short, the wrong number of tiles, mismatched
    // tiles, a repeated or misplaced letter, or trailing characters. None may parse.
    for (const char* bad : {"", "c", "c2122", "c212224", "p151516", "15p15p15", "1515m1515",
                            "a15151515", "c414243", "p1515159", "p15154x"}) {
        KifuMeld m;
        EXPECT_FALSE(ParseKifuMeld(bad, m)) << bad;
    }
}

// Six calls with the same second give the plain name, then "-2" to "-6". KifuFiles lists only
// names of the kifu form, in that order. PruneKifu with a limit of 3 keeps the running game
// made[0] though it is oldest, plus the two newest, and leaves notes.json alone.
TEST(KifuFolder, KeepsTheLastGamesAndNeverTheRunningOne) {
    testsupport::TempFolder dir;
    std::vector<std::filesystem::path> made;
    for (int i = 0; i < 6; ++i) {
        // Each file is created before the next call, and the six names still differ although the
        // time passed is the same.
        made.push_back(NewKifuPath(dir.path(), 1700000000));
        std::ofstream(made.back()) << "{}";
    }
    std::ofstream(dir / "notes.json") << "{}";
    // Same second: "-2" ... "-6", in order after the plain name.
    EXPECT_EQ(KifuFiles(dir.path()), made);
    PruneKifu(dir.path(), made[0], 3);
    const auto left = KifuFiles(dir.path());
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[0], made[0]);  // the running game stays
    EXPECT_EQ(left[1], made[4]);
    EXPECT_EQ(left[2], made[5]);
    EXPECT_TRUE(std::filesystem::exists(dir / "notes.json"));
    // Refused names: a four-digit time, a non-json extension, a letter in the date digits, an
    // empty suffix after the hyphen, and an underscore separator. Both accepted forms are checked
    // below.
    for (const char* name : {"20261213-0830.json", "20261213-083000.txt", "2026121x-083000.json",
                             "20261213-083000-.json", "20261213_083000.json"}) {
        EXPECT_FALSE(IsKifuName(name)) << name;
    }
    EXPECT_TRUE(IsKifuName("20261213-083000.json"));
    EXPECT_TRUE(IsKifuName("20261213-083000-12.json"));
}

}  // namespace
}  // namespace quorint
