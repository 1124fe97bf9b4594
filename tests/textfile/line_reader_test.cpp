/*
 * Tests LineReader on files that Spit writes whole into a fresh TempFolder: each test opens a
 * reader on the path, drains ReadLine until it gives nothing, and compares the fields or their
 * count. ReadAll turns every line into its field texts so that a whole file can be checked against
 * one expected table.
 */
#include "textfile/line_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "temp_folder.h"

namespace textfile {
namespace {

using testing::Spit;
using testing::TempFolder;

std::vector<std::vector<std::string>> ReadAll(const std::filesystem::path& file) {
    std::vector<std::vector<std::string>> out;
    LineReader rd(file);
    while (auto line = rd.ReadLine()) {
        std::vector<std::string> values;
        // A damaged field shows as "<damaged>" instead of its raw text, so an expectation can tell
        // a refused field from one whose raw text merely matches.
        for (const Field& f : *line) values.push_back(f.damaged ? "<damaged>" : f.raw);
        out.push_back(values);
    }
    return out;
}

TEST(LineReader, ReadsARecordFileOfAnyLengthCompletely) {
    TempFolder dir;
    const auto file = dir / "成績あなた.csv";
    // Well past the old whole-file cap, so lines straddle every read chunk.
    constexpr int kLines = 150000;
    std::string bytes;
    for (int i = 0; i < kLines; ++i) {
        bytes += "\"H\",\"26/12/13\"," + std::to_string(i) + ",0,30,2,-23,-9,\"満貫\"\r\n";
    }
    // The bytes must exceed kMaxFileBytes, so this fails loudly if that bound ever grows past the
    // test data instead of quietly testing a small file.
    ASSERT_GT(bytes.size(), kMaxFileBytes);
    Spit(file, bytes);
    LineReader rd(file);
    ASSERT_TRUE(rd.IsOpen());
    int n = 0;
    while (auto line = rd.ReadLine()) {
        ASSERT_EQ(line->size(), 9u);
        // The third field holds the line's index, so a line lost or read twice at a chunk border
        // shows up as a mismatch at that line.
        ASSERT_EQ((*line)[2].Num(), n) << "line " << n;
        ++n;
    }
    EXPECT_EQ(n, kLines);
}

TEST(LineReader, LineEndsBlankLinesAndOverlongLines) {
    TempFolder dir;
    const auto file = dir / "log.csv";
    const std::string longLine(kMaxLineBytes + 1, '7');
    // Here CR LF, LF and a lone CR each end a line, while the empty and blank-only lines give no
    // entry. The line one byte over the bound gives one damaged field, and so does the longer line
    // after it.
    Spit(file, "1,2\r\n\r\n  \n3\r4\n" + longLine + "\r\n\"a,b\",5\r\n" + longLine + "1\n\"end\"");
    const std::vector<std::vector<std::string>> expected = {
        {"1", "2"}, {"3"}, {"4"}, {"<damaged>"}, {"a,b", "5"}, {"<damaged>"}, {"end"}};
    EXPECT_EQ(ReadAll(file), expected);

    Spit(file, longLine);  // an overlong last line without a line end
    EXPECT_EQ(ReadAll(file), (std::vector<std::vector<std::string>>{{"<damaged>"}}));
    Spit(file, std::string(kMaxLineBytes, '8'));  // exactly at the bound
    // A line of exactly kMaxLineBytes is kept whole, so the bound is inclusive.
    EXPECT_EQ(ReadAll(file)[0][0].size(), kMaxLineBytes);
}

TEST(LineReader, MissingAndNonRegularFilesGiveNothing) {
    TempFolder dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    // A missing path, a folder and a FIFO all leave the reader closed, and ReadLine on it gives
    // nothing; the FIFO open must also return without a writer for this loop to finish.
    for (const auto& p : {dir / "missing", dir.path(), dir / "fifo"}) {
        LineReader rd(p);
        EXPECT_FALSE(rd.IsOpen()) << p;
        EXPECT_FALSE(rd.ReadLine()) << p;
    }
    Spit(dir / "empty", "");
    LineReader empty(dir / "empty");
    // Unlike those, an empty regular file does open, but it yields no line.
    EXPECT_TRUE(empty.IsOpen());
    EXPECT_FALSE(empty.ReadLine());
}

}  // namespace
}  // namespace textfile
