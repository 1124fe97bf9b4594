/*
 * Tests TextReader, which reads comma-separated values from bytes given to its constructor or from
 * a file through Open. It reads one value at a time with ReadNum and ReadStr, or a whole line of
 * Fields with ReadLine. A read that fails still consumes its value, so reading can go on after a
 * bad one, and AtEnd tells when the bytes are used up. The first test checks that what TextWriter
 * saves reads back unchanged.
 */
#include "textfile/text_reader.h"

#include <gtest/gtest.h>

#include <random>

#include "temp_folder.h"
#include "textfile/text_writer.h"

namespace textfile {
namespace {

using testing::Spit;
using testing::TempFolder;

TEST(TextReader, RoundTripsWhatTheWriterWrote) {
    TempFolder dir;
    const auto file = dir / FilePath("成績共通.csv");
    // 表, ソ and \ all hold the byte 0x5C; 表 and ソ as their second byte.
    const std::string texts[] = {"①－～",          "C:\\dir\\name", "東, 南",  "",
                                 "ＣＯＭ　あなた", "ｱｲｳ",           "表示ソ\\"};
    TextWriter w;
    // Each text shares its line with -7, so the reader must find the text's end at its closing
    // quote even when the text holds a comma or a 0x5C byte.
    for (const auto& t : texts) w.Str(t).Num(-7);
    w.EndLine().Num(32767).EndLine().Num(-2147483648LL);
    ASSERT_TRUE(w.Save(file));

    auto r = TextReader::Open(file);
    ASSERT_TRUE(r);
    for (const auto& t : texts) {
        // The empty text reads back as an empty string, not as nothing.
        EXPECT_EQ(r->ReadStr(), std::optional<std::string>(t));
        EXPECT_EQ(r->ReadNum(), std::optional<int32_t>(-7));
    }
    EXPECT_EQ(r->ReadNum<int16_t>(), std::optional<int16_t>(32767));
    // This is the lowest int32_t, so the lower end of the range must be accepted.
    EXPECT_EQ(r->ReadNum(), std::optional<int32_t>(-2147483648LL));
    EXPECT_TRUE(r->AtEnd());
    // Once the reader is at the end, both kinds of read give nothing.
    EXPECT_FALSE(r->ReadNum());
    EXPECT_FALSE(r->ReadStr());
}

// Each case: the file, then what successive ReadNum / ReadStr calls give.
struct ValueCase {
    const char* name;
    std::string bytes;
    std::vector<std::optional<std::string>> values;  // read as text
};

TEST(TextReader, ReadsValueByValue) {
    using V = std::vector<std::optional<std::string>>;
    // A value that fails still takes its place. An open quote runs only to its line end, so the
    // next read starts on the following line.
    const ValueCase cases[] = {
        {"empty", "", V{std::nullopt}},
        {"no final line end", "12", V{"12", std::nullopt}},
        {"LF and CR line ends", "1\n2\r3\r\n", V{"1", "2", "3", std::nullopt}},
        {"blank lines hold no value", "\r\n  \r\n1\r\n\r\n", V{"1", std::nullopt}},
        {"blanks around values", "  1 ,\t\"a b\" , c d \r\n", V{"1", "a b", "c d", std::nullopt}},
        {"empty values", ",\"\",\r\n", V{"", "", "", std::nullopt}},
        {"quote holds commas", "\"a,b\",3", V{"a,b", "3", std::nullopt}},
        {"quote left open ends at the line", "\"abc,1\r\n5", V{std::nullopt, "5", std::nullopt}},
        {"junk after the quote", "\"ab\"x,4", V{std::nullopt, "4", std::nullopt}},
        {"bad CP932 bytes", "\"\x81\x20\",\"\x81\"", V{std::nullopt, std::nullopt, std::nullopt}},
        {"control character",
         std::string("\"a\x01"
                     "b\",\"\0\"",
                     9),
         V{std::nullopt, std::nullopt, std::nullopt}},
    };
    for (const auto& c : cases) {
        // Only ReadStr is used here; each expected list ends with nothing to show the reader stops
        // at the end.
        TextReader r(c.bytes);
        for (size_t i = 0; i < c.values.size(); ++i) {
            EXPECT_EQ(r.ReadStr(), c.values[i]) << c.name << " value " << i;
        }
    }
}

TEST(TextReader, NumbersMustBeBareIntegersInRange) {
    TextReader r("12,-3,+4,\"5\",1.5,7x,x7,,99999999999999999999,70000,70000,-0\r\n");
    EXPECT_EQ(r.ReadNum(), std::optional<int32_t>(12));
    EXPECT_EQ(r.ReadNum(), std::optional<int32_t>(-3));
    EXPECT_EQ(r.ReadNum(), std::optional<int32_t>(4));
    // +4 was accepted above, while the quoted "5", 1.5, 7x, x7, the empty value and the 20-digit
    // value all give nothing.
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(r.ReadNum()) << i;  // each still consumed
    // 70000 is above the int16_t range, so this read fails, while the same text read next as
    // int32_t succeeds.
    EXPECT_FALSE(r.ReadNum<int16_t>());
    EXPECT_EQ(r.ReadNum(), std::optional<int32_t>(70000));
    EXPECT_EQ(r.ReadNum(), std::optional<int32_t>(0));
    EXPECT_TRUE(r.AtEnd());

    TextReader wide("-9223372036854775808,65535,-1");
    EXPECT_EQ(wide.ReadNum<int64_t>(), std::optional<int64_t>(INT64_MIN));
    EXPECT_EQ(wide.ReadNum<uint16_t>(), std::optional<uint16_t>(65535));
    // -1 is refused as uint16_t instead of wrapping to 65535.
    EXPECT_FALSE(wide.ReadNum<uint16_t>());
}

TEST(TextReader, ReadsWholeLines) {
    TextReader r("1,\"a\",3\r\n\r\n4,5\r\n\"x\"");
    auto line = r.ReadLine();
    ASSERT_TRUE(line);
    ASSERT_EQ(line->size(), 3u);
    EXPECT_EQ((*line)[0].Num(), std::optional<int32_t>(1));
    EXPECT_EQ((*line)[1].Str(), std::optional<std::string>("a"));
    EXPECT_TRUE((*line)[1].quoted);
    line = r.ReadLine();
    ASSERT_TRUE(line);
    // The blank line in between is skipped, not returned as an empty line.
    EXPECT_EQ(line->size(), 2u);
    line = r.ReadLine();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->size(), 1u);
    EXPECT_FALSE(r.ReadLine());
}

TEST(TextReader, ReadLineSkipsTheRestOfAPartlyReadLine) {
    TextReader r("1,2,3\r\n4,5\r\n");
    EXPECT_EQ(r.ReadNum(), std::optional<int32_t>(1));
    // After a ReadNum has taken the 1, ReadLine drops the rest of that line (2 and 3) and returns
    // the next one.
    const auto line = r.ReadLine();
    ASSERT_TRUE(line);
    ASSERT_EQ(line->size(), 2u);
    EXPECT_EQ((*line)[0].Num(), std::optional<int32_t>(4));
}

TEST(TextReader, AnEndlessLineIsCut) {
    TextReader r(std::string(10000, ',') + "\r\n7\r\n");
    const auto line = r.ReadLine();
    ASSERT_TRUE(line);
    // The 10000 commas make 10001 empty values. The line is cut to kMaxLineFields + 1 fields and
    // the rest of it is skipped, so the next read gets 7.
    EXPECT_EQ(line->size(), kMaxLineFields + 1);
    EXPECT_EQ(r.ReadNum(), std::optional<int32_t>(7));
}

TEST(TextReader, BinaryJunkEndsWithinItsLength) {
    std::mt19937 rng(1234);
    std::string junk(64 * 1024, '\0');
    for (char& c : junk) c = static_cast<char>(rng());
    // Values, lines and mixed reading: every step advances, so each loop ends.
    for (int mode = 0; mode < 3; ++mode) {
        TextReader r(junk);
        size_t steps = 0;
        // The step bound stops a reader that fails to advance from looping forever, and reaching
        // it fails the check below.
        while (!r.AtEnd() && steps <= junk.size()) {
            if (mode == 0) r.ReadNum();
            if (mode == 1) r.ReadStr();
            if (mode == 2) r.ReadLine();
            ++steps;
        }
        EXPECT_LE(steps, junk.size()) << mode;
        EXPECT_FALSE(r.ReadLine());
    }
}

TEST(TextReader, OpenRefusesMissingAndOversizedFiles) {
    TempFolder dir;
    EXPECT_FALSE(TextReader::Open(dir / "missing.ini"));
    Spit(dir / "big.ini", std::string(101, '1'));
    // The size limit is inclusive: the 101-byte file is refused with a limit of 100 and opened
    // with a limit of 101.
    EXPECT_FALSE(TextReader::Open(dir / "big.ini", 100));
    EXPECT_TRUE(TextReader::Open(dir / "big.ini", 101));
}

}  // namespace
}  // namespace textfile
