// quorint.ini: defaults, round trip and validation; the names dialog's rule.
#include <gtest/gtest.h>

#include <filesystem>

#include "game_files.h"
#include "player_name.h"
#include "tests/support/temp_folder.h"
#include "textfile/cp932.h"
#include "textfile/file_ops.h"

namespace quorint {
namespace {

class IniTest : public ::testing::Test {
  protected:
    // SetUp runs before each test body, so every PathOf call in a test resolves inside that test's
    // own temporary folder.
    void SetUp() override { files.Dir = folder.path(); }
    // Writes the text as the file's bytes, in CP932 when it converts.
    void WriteRaw(const std::string& text) {
        // If the text has no CP932 form, the UTF-8 bytes are written as they are. The ASSERT
        // inside this void helper ends only WriteRaw, not the calling test.
        const auto cp = textfile::Utf8ToCp932(text);
        ASSERT_TRUE(textfile::ReplaceFile(files.PathOf(kIniFile), cp ? *cp : text));
    }
    testsupport::TempFolder folder;
    GameFiles files;
};

// Every field set here differs from its default (ShowFuriten is left at 1), so a read that
// silently fell back to defaults would fail the round trip.
Settings Sample() {
    Settings s;
    SetDefaultIni(s);
    s.RuleOpt[kRuleKuitan] = 1;
    s.RuleOpt[kRuleRenchan] = 3;
    s.RuleOpt[kRuleMotiten] = 0;
    s.PlyName[1] = "あなた";
    s.PlyName[2] = "Bob";
    s.PlyName[3] = "二郎";
    s.PlyName[4] = "三郎";
    s.SiaiSum = 5;
    s.GameSpeed = 1;
    s.RecManage = 1;
    s.PiColor = 1;
    s.ShowWaits = 0;
    s.ShowDora = 0;
    return s;
}

TEST_F(IniTest, MissingFileGivesDefaultsAndMakesTheRecordFolder) {
    Settings s = Sample();
    // s starts from Sample rather than blank, so passing shows the read overwrites each field with
    // its default instead of keeping earlier values.
    files.ReadIniFile(s);
    EXPECT_TRUE(std::filesystem::is_directory(files.PathOf("quorintdat")));
    // Index 0 is padding, since RuleOpt is used from 1 to 10.
    const int16_t want[11] = {0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 0};
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(s.RuleOpt[i], want[i]) << i;
    EXPECT_EQ(s.PlyName[1], "");
    EXPECT_EQ(s.SiaiSum, 1);
    EXPECT_EQ(s.GameSpeed, 0);
    EXPECT_EQ(s.RecManage, 0);
    EXPECT_EQ(s.PiColor, 0);
    EXPECT_EQ(s.ShowWaits, 1);
    EXPECT_EQ(s.ShowFuriten, 1);
    EXPECT_EQ(s.ShowDora, 1);
}

TEST_F(IniTest, RoundTripInTwentyOneLines) {
    const Settings w = Sample();
    files.WriteIniFile(w);
    const auto bytes = textfile::ReadFileBytes(files.PathOf(kIniFile));
    ASSERT_TRUE(bytes);
    // Each value is its own CRLF-terminated line, with the rule options first.
    EXPECT_EQ(bytes->substr(0, 9), "1\r\n0\r\n1\r\n");
    int lines = 0;
    // Searching again from p + 2 steps past the pair just found. The 21 lines are 10 rules, 4
    // names and 7 other values.
    for (size_t p = bytes->find("\r\n"); p != std::string::npos; p = bytes->find("\r\n", p + 2)) {
        ++lines;
    }
    EXPECT_EQ(lines, 21);
    // The learning aids come after every older value.
    EXPECT_EQ(bytes->substr(bytes->size() - 9), "0\r\n1\r\n0\r\n");
    Settings r;
    files.ReadIniFile(r);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(r.RuleOpt[i], w.RuleOpt[i]);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(r.PlyName[i], w.PlyName[i]);
    EXPECT_EQ(r.SiaiSum, 5);
    EXPECT_EQ(r.GameSpeed, 1);
    EXPECT_EQ(r.RecManage, 1);
    EXPECT_EQ(r.PiColor, 1);
    EXPECT_EQ(r.ShowWaits, 0);
    EXPECT_EQ(r.ShowFuriten, 1);
    EXPECT_EQ(r.ShowDora, 0);
}

TEST_F(IniTest, FileFromBeforeTheLearningAidsReadsWithThemOn) {
    const Settings w = Sample();
    files.WriteIniFile(w);
    auto bytes = textfile::ReadFileBytes(files.PathOf(kIniFile));
    ASSERT_TRUE(bytes);
    std::string old = *bytes;
    // Each pass drops the last line: searching back from size − 3 skips the final CRLF. For
    // "a\r\nb\r\n" (size 6) it finds the pair at 1, and resizing to 3 leaves "a\r\n". Three passes
    // leave the older 18-line layout.
    for (int i = 0; i < 3; ++i) old.resize(old.rfind("\r\n", old.size() - 3) + 2);
    ASSERT_TRUE(textfile::ReplaceFile(files.PathOf(kIniFile), old));
    Settings r;
    files.ReadIniFile(r);
    EXPECT_EQ(r.PlyName[4], "三郎");
    EXPECT_EQ(r.SiaiSum, 5);
    EXPECT_EQ(r.PiColor, 1);
    EXPECT_EQ(r.ShowWaits, 1);
    EXPECT_EQ(r.ShowFuriten, 1);
    EXPECT_EQ(r.ShowDora, 1);
}

TEST_F(IniTest, AnyValueOutOfRangeResetsEverything) {
    struct Case {
        const char* name;
        std::string text;
        bool defaults;
    };
    // Builds an 18-line file in the older layout, with SiaiSum 3. Only rule 6 and the first two
    // names vary.
    auto file = [](const char* rule6, const char* name1, const char* name2) {
        return std::string("1\r\n0\r\n1\r\n1\r\n1\r\n") + rule6 + "\r\n1\r\n1\r\n2\r\n0\r\n\"" +
               name1 + "\"\r\n\"" + name2 + "\"\r\n\"x\"\r\n\"y\"\r\n3\r\n0\r\n0\r\n0\r\n";
    };
    const Case cases[] = {
        {"valid", file("2", "あなた", "一郎"), false},
        {"rule 6 at 4", file("4", "あなた", "一郎"), true},
        {"rule 6 negative", file("-1", "あなた", "一郎"), true},
        {"user name of four", file("2", "あなたは", "一郎"), true},
        // The name becomes part of a record file's name.
        {"user name a path", file("2", "/x", "一郎"), true},
        {"user name a parent folder", file("2", "..", "一郎"), true},
        {"user name with a digit", file("2", "あ1", "一郎"), true},
        {"user name that is a path", file("2", "a/b", "一郎"), true},
        {"long opponent name stays", file("2", "あなた", "一二三四五"), false},
    };
    for (const Case& c : cases) {
        WriteRaw(c.text);
        Settings s;
        files.ReadIniFile(s);
        // Defaults show up as 0, an empty name and SiaiSum 1. An accepted file gives the written
        // 1, "あなた" and 3.
        EXPECT_EQ(s.RuleOpt[kRuleKuitan], c.defaults ? 0 : 1) << c.name;
        EXPECT_EQ(s.PlyName[1], c.defaults ? "" : "あなた") << c.name;
        EXPECT_EQ(s.SiaiSum, c.defaults ? 1 : 3) << c.name;
    }
    // The user name is capped (four characters fail), but this five-character opponent name must
    // come back whole, not trimmed.
    WriteRaw(file("2", "あなた", "一二三四五"));
    Settings s;
    files.ReadIniFile(s);
    EXPECT_EQ(s.PlyName[2], "一二三四五");
}

TEST_F(IniTest, ShortOrDamagedFileKeepsDefaultsForMissingValues) {
    // "abc" makes rule 3 unreadable, and the file ends there. Rules 1 and 2 keep the 1s that were
    // read, while rule 3 and everything after it keep their defaults.
    WriteRaw("1\r\n1\r\nabc\r\n");
    Settings s;
    files.ReadIniFile(s);
    EXPECT_EQ(s.RuleOpt[1], 1);
    EXPECT_EQ(s.RuleOpt[2], 1);
    EXPECT_EQ(s.RuleOpt[3], 1);  // unreadable: default
    EXPECT_EQ(s.RuleOpt[9], 2);
    EXPECT_EQ(s.SiaiSum, 1);
    // The explicit length keeps the embedded NUL byte. s still holds the previous read's 1, so
    // reading 0 shows the damaged file reset it.
    WriteRaw(std::string("\xff\xfe\x00\x01garbage", 11));
    files.ReadIniFile(s);
    EXPECT_EQ(s.RuleOpt[1], 0);
}

// An empty name, a digit, a space, half-width katakana and text outside CP932 each fail.
// Three-letter "Bob" passes, but four-letter "Anna" does not.
TEST(PlayerName, DialogRule) {
    EXPECT_TRUE(PlayerNameValid("あなた"));
    EXPECT_TRUE(PlayerNameValid("Bob"));
    EXPECT_TRUE(PlayerNameValid("Ａ太"));
    EXPECT_FALSE(PlayerNameValid(""));
    EXPECT_FALSE(PlayerNameValid("Anna"));
    EXPECT_FALSE(PlayerNameValid("a1"));
    EXPECT_FALSE(PlayerNameValid("a b"));
    EXPECT_FALSE(PlayerNameValid("ｱｲ"));  // half-width katakana is single-byte
    EXPECT_FALSE(PlayerNameValid("😀"));   // not in CP932
}

}  // namespace
}  // namespace quorint
