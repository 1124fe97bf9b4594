/*
 * Tests reading and writing the settings file through ReadIniFile and WriteIniFile in a temporary
 * folder. Each test writes either raw CRLF lines or a file made by WriteIniFile, reads it into the
 * fixture's RuleDat and EnvDat, and checks which values were taken and which fell back to
 * defaults. The layout the tests rely on is six rule and environment values, one usage flag for
 * each code 1..39, then kUserPtnMax quoted user patterns, and finally three learning-aid flags.
 * The clean-up of stale temporaries on reading and resistance to malformed bytes are checked as
 * well.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <fstream>

#include "saplomu/engine/settings_file.h"
#include "saplomu/engine/user_patterns.h"
#include "tests/support/temp_folder.h"
#include "textfile/cp932.h"
#include "textfile/file_ops.h"

namespace saplomu::testing {
namespace {

class IniFileTest : public ::testing::Test {
  protected:
    // Binary mode writes the bytes unchanged, so CRLF and CP932 reach the file as given; the
    // temporary stream closes at the end of the statement.
    void WriteRaw(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }
    std::string Lines(const std::vector<std::string>& values) {
        std::string s;
        // Each value ends with CRLF, the line ending the written file uses.
        for (const auto& v : values) s += v + "\r\n";
        return s;
    }
    std::vector<std::string> DefaultLines() {
        // Default values in file order: Renchan 1, Motiten 2, KanDora 1, SpYaku 0, TumoOnly 0,
        // Inst 1, the same values expected when no file exists.
        std::vector<std::string> v = {"1", "2", "1", "0", "0", "1"};
        // A code is flagged as in use only if it is a tile, so the gaps between suits read 0.
        for (int c = 1; c <= 39; ++c) v.push_back(core::IsTile(c) ? "1" : "0");
        // Empty quoted strings fill the user pattern slots, giving the 65 lines of a file without
        // the learning aids.
        for (int i = 0; i < kUserPtnMax; ++i) v.push_back("\"\"");
        return v;
    }

    testsupport::TempFolder folder_;
    // dir_ is declared after folder_, so folder_.path() is ready when dir_ and file_ are
    // initialised.
    const std::filesystem::path dir_ = folder_.path(), file_ = dir_ / kIniFileName;
    RuleDat rule;
    EnvDat env;
};

TEST_F(IniFileTest, MissingFileGivesTheDefaults) {
    // These fields are spoiled first, so the test proves that ReadIniFile assigns the defaults
    // rather than leaving the fields as they were.
    rule.Motiten = 0;
    env.UsePi = {};
    ReadIniFile(file_, rule, env);
    EXPECT_EQ(rule.Renchan, 1);
    EXPECT_EQ(rule.Motiten, 2);
    EXPECT_EQ(rule.KanDora, 1);
    EXPECT_EQ(rule.SpYaku, 0);
    EXPECT_EQ(env.TumoOnly, 0);
    EXPECT_EQ(env.Inst, 1);
    EXPECT_EQ(env.UsePi, EnvDat::AllTilesInUse());
    EXPECT_EQ(UserPatternCount(env), 0);
}

TEST_F(IniFileTest, WritesSixtyEightLinesAndReadsThemBack) {
    RuleDat r{0, 1, 0, 1};
    EnvDat e;
    e.TumoOnly = 1;
    e.Inst = 0;
    e.ShowFuriten = 0;
    // Practice pattern 9 and two user patterns give the flags and the slots non-default contents
    // to round-trip.
    ASSERT_TRUE(ParsePattern(kPracticePatterns[9].pattern, e.UsePi));
    int slot = 0;
    RegisterUserPattern(e, "混一色の練習", e.UsePi, slot);
    RegisterUserPattern(e, "two", EnvDat::AllTilesInUse(), slot);
    ASSERT_TRUE(WriteIniFile(file_, r, e));

    std::ifstream in(file_, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t lines = 0;
    // Counts CRLF pairs, resuming each search after the pair just found.
    for (size_t p = bytes.find("\r\n"); p != std::string::npos; p = bytes.find("\r\n", p + 2))
        ++lines;
    EXPECT_EQ(lines, 68u);
    // The last nine bytes are the three final lines: ShowWaits 1, ShowFuriten 0 and ShowDora 1.
    EXPECT_EQ(bytes.substr(bytes.size() - 9), "1\r\n0\r\n1\r\n") << "the learning aids last";
    // The first eighteen bytes are the six leading lines: 0 1 0 1 from the rule, then TumoOnly 1
    // and Inst 0.
    EXPECT_EQ(bytes.substr(0, 18), "0\r\n1\r\n0\r\n1\r\n1\r\n0\r\n");

    ReadIniFile(file_, rule, env);
    EXPECT_EQ(rule.Renchan, 0);
    EXPECT_EQ(rule.Motiten, 1);
    EXPECT_EQ(rule.KanDora, 0);
    EXPECT_EQ(rule.SpYaku, 1);
    EXPECT_EQ(env.TumoOnly, 1);
    EXPECT_EQ(env.Inst, 0);
    EXPECT_EQ(env.UsePi, e.UsePi);
    EXPECT_EQ(env.UserPtn, e.UserPtn);
    EXPECT_EQ(env.ShowWaits, 1);
    EXPECT_EQ(env.ShowFuriten, 0);
    EXPECT_EQ(env.ShowDora, 1);
}

TEST_F(IniFileTest, FileFromBeforeTheLearningAidsReadsWithThemOn) {
    EnvDat e;
    e.Inst = 0;
    // All three aids are written as 0, so reading 1 back proves the value is the default and not
    // the file's.
    e.ShowWaits = e.ShowFuriten = e.ShowDora = 0;
    int slot = 0;
    RegisterUserPattern(e, "last", EnvDat::AllTilesInUse(), slot);
    ASSERT_TRUE(WriteIniFile(file_, RuleDat{}, e));
    std::ifstream in(file_, std::ios::binary);
    std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // Each pass cuts the text after the CRLF before the last one, removing one line; searching
    // from size − 3 skips the final CRLF itself, and three passes leave the 65 older lines.
    for (int i = 0; i < 3; ++i) old.resize(old.rfind("\r\n", old.size() - 3) + 2);
    WriteRaw(old);
    ReadIniFile(file_, rule, env);
    EXPECT_EQ(env.Inst, 0);
    EXPECT_EQ(env.UserPtn, e.UserPtn) << "the sixty-five older values keep their places";
    EXPECT_EQ(env.ShowWaits, 1);
    EXPECT_EQ(env.ShowFuriten, 1);
    EXPECT_EQ(env.ShowDora, 1);
}

TEST_F(IniFileTest, ShortFileKeepsTheRestAtDefaults) {
    // Only the six leading values are given; the tile flags and patterns keep their defaults.
    WriteRaw(Lines({"0", "0", "0", "1", "1", "0"}));
    ReadIniFile(file_, rule, env);
    EXPECT_EQ(rule.Motiten, 0);
    EXPECT_EQ(env.Inst, 0);
    EXPECT_EQ(env.UsePi, EnvDat::AllTilesInUse());
    EXPECT_EQ(UserPatternCount(env), 0);
}

TEST_F(IniFileTest, InvalidValuesFallBackToDefaults) {
    std::vector<std::string> v = DefaultLines();
    v[0] = "7";      // renchan out of range
    v[1] = "\"x\"";  // not a number
    // Minus one is refused for KanDora, as the check below shows.
    v[2] = "-1";
    v[7] = "2";      // usage flag of 南 out of range
    v[6 + 8] = "1";  // code 8 is no tile
    // Index 45 is the first pattern slot (6 + 39); a pattern is 39 flag characters followed by its
    // name.
    v[45] = "\"0000000---111111111-000000000-000000000萬子\"";
    v[46] = "\"junk\"";                                         // not a pattern: skipped
    v[47] = "\"1111111---111111111-000000000-000000000\"";      // no name: skipped
    v[48] = "\"0000000---111111111-000000000-000000000萬子\"";  // a second 萬子: skipped
    v[49] = "\"1111111---111111111-000000000-000000000混一\"";
    // The names are converted to CP932 before writing, so the file holds them in that encoding.
    WriteRaw(textfile::Utf8ToCp932(Lines(v)).value());
    ReadIniFile(file_, rule, env);
    EXPECT_EQ(rule.Renchan, 1);
    EXPECT_EQ(rule.Motiten, 2);
    EXPECT_EQ(rule.KanDora, 1);
    EXPECT_EQ(env.UsePi[2], 1);
    EXPECT_EQ(env.UsePi[8], 0);
    // Only the first 萬子 and 混一 are kept; skipped lines leave no gap, so 混一 lands at index 1.
    EXPECT_EQ(UserPatternCount(env), 2);
    EXPECT_EQ(UserPatternName(env.UserPtn[1]), "混一");
}

TEST_F(IniFileTest, PoolTooSmallForAHandKeepsEveryTile) {
    std::vector<std::string> v = DefaultLines();
    for (int c = 1; c <= 39; ++c) v[5 + c] = (c >= 11 && c <= 18) ? "1" : "0";  // 8 kinds
    WriteRaw(Lines(v));
    ReadIniFile(file_, rule, env);
    EXPECT_EQ(env.UsePi, EnvDat::AllTilesInUse()) << "8 kinds with kan dora give no draw";
    v[2] = "0";  // without kan dora the same 8 kinds give 3 draws
    WriteRaw(Lines(v));
    ReadIniFile(file_, rule, env);
    // Without kan dora, the reduced set is kept as it was read.
    EXPECT_EQ(env.UsePi[11], 1);
    EXPECT_EQ(env.UsePi[19], 0);
}

TEST_F(IniFileTest, PatternNamesAreHeldToTheNameBox) {
    std::vector<std::string> v = DefaultLines();
    const std::string flags = "1111111---111111111-000000000-000000000";
    std::string huge;
    // A name of a million characters checks that reading caps the name instead of storing it
    // whole.
    for (int i = 0; i < 1000000; ++i) huge += "字";
    v[45] = "\"" + flags + huge + "\"";
    v[46] = "\"" + flags + "　長い名前の練習パターンで二十文字を越える名前\"";
    WriteRaw(textfile::Utf8ToCp932(Lines(v)).value());
    ReadIniFile(file_, rule, env);
    ASSERT_EQ(UserPatternCount(env), 2);
    std::string full;
    for (size_t i = 0; i < kPatternNameMax; ++i) full += "字";
    // kPatternNameMax characters remain of the long name.
    EXPECT_EQ(UserPatternName(env.UserPtn[0]), full);
    // Sixteen characters, the name box's length; the leading blank goes.
    EXPECT_EQ(UserPatternName(env.UserPtn[1]), "長い名前の練習パターンで二十文字");
}

TEST_F(IniFileTest, StartRemovesOnlyItsOwnStaleTemporaries) {
    // Only .tmp files named after this program's settings or log file are stale; a different
    // prefix, a .bak file and the log itself must survive.
    const std::vector<std::string> stale = {"saplomu.ini.tmpAbC123", "Saplomuアガリ.csv.tmpq1w2e3"};
    const std::vector<std::string> kept = {"quorint.ini.tmpAbC123", "saplomu.ini.bak",
                                           "Saplomuアガリ.csv"};
    for (const auto& n : stale) std::ofstream(dir_ / textfile::FilePath(n)) << "x";
    for (const auto& n : kept) std::ofstream(dir_ / textfile::FilePath(n)) << "x";
    // Reading triggers the clean-up even though no settings file exists.
    ReadIniFile(file_, rule, env);
    for (const auto& n : stale) EXPECT_FALSE(std::filesystem::exists(dir_ / textfile::FilePath(n)));
    for (const auto& n : kept) EXPECT_TRUE(std::filesystem::exists(dir_ / textfile::FilePath(n)));
}

TEST_F(IniFileTest, HostileBytesNeverCrash) {
    // Broken quotes, high bytes, control bytes and a 5000-comma tail; the read must finish and
    // leave the defaults in place.
    WriteRaw(std::string("\"\xff\xfe,,,\r\n\"unterminated\r\n\x01\x02", 24) +
             std::string(5000, ','));
    ReadIniFile(file_, rule, env);
    EXPECT_EQ(rule.Renchan, 1);
    EXPECT_EQ(env.UsePi, EnvDat::AllTilesInUse());
}

}  // namespace
}  // namespace saplomu::testing
