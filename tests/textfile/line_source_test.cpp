/*
 * Tests LineSource, whose static Open gives an empty result for anything but a regular file and
 * whose Next fills a caller's string with one line per call until it returns false. AllLines
 * collects those lines, or a single marker when Open refused, so each case compares one vector.
 */
#include "textfile/line_source.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "temp_folder.h"
#include "textfile/file_ops.h"

namespace textfile {
namespace {

using testing::Spit;
using testing::TempFolder;

std::vector<std::string> AllLines(const std::filesystem::path& p) {
    std::vector<std::string> out;
    auto src = LineSource::Open(p);
    if (!src) return {"<no source>"};
    std::string line;
    while (src->Next(line)) out.push_back(line);
    return out;
}

TEST(LineSourceTest, SplitsLinesWhateverTheirEnds) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    // A lone CR also ends a line, so "x\r" gives one line and no empty one after it. An empty file
    // gives no line at all, while an empty line between two line ends is kept.
    const Case cases[] = {
        {"", {}},
        {"a,1\r\nb,2\r\n", {"a,1", "b,2"}},
        {"a\nb\r\n\r\nc", {"a", "b", "", "c"}},
        {"last line without end", {"last line without end"}},
        {"x\r", {"x"}},
    };
    TempFolder dir;
    for (const Case& c : cases) {
        Spit(dir / "f.csv", c.bytes);
        EXPECT_EQ(AllLines(dir / "f.csv"), c.lines) << c.bytes;
    }
}

TEST(LineSourceTest, SkipsOverlongLinesAcrossReadChunks) {
    TempFolder dir;
    const std::string huge(200 * 1024, 'x');  // spans several read chunks
    const std::string justFits(kMaxLineBytes, 'y');
    // Lines over kMaxLineBytes are dropped whole, not cut. The file also ends on an overlong line
    // with no line end, which must give nothing instead of a partial line.
    Spit(dir / "f.csv", "first\r\n" + huge + "\r\n" + justFits + "\r\n" +
                            std::string(kMaxLineBytes + 1, 'z') + "\r\nlast\r\n" + huge);
    EXPECT_EQ(AllLines(dir / "f.csv"), (std::vector<std::string>{"first", justFits, "last"}));
}

TEST(LineSourceTest, ReadsFilesBeyondTheWholeFileCap) {
    TempFolder dir;
    const std::string line = "\"H\",\"26/01/02\",1,0,10,-10,5,-5,\"満貫\"\r\n";
    std::string bytes;
    // The count overshoots kMaxFileBytes by about 1000 lines of this length, so the source must
    // stream the file instead of refusing or loading it whole.
    const size_t count = kMaxFileBytes / line.size() + 1000;
    for (size_t i = 0; i < count; ++i) bytes += line;
    Spit(dir / "f.csv", bytes);
    auto src = LineSource::Open(dir / "f.csv");
    ASSERT_TRUE(src);
    std::string got;
    size_t n = 0;
    while (src->Next(got)) {
        // Next strips the CR LF, so adding it back must give the written line exactly, byte for
        // byte.
        ASSERT_EQ(got + "\r\n", line);
        ++n;
    }
    EXPECT_EQ(n, count);
}

TEST(LineSourceTest, RefusesWhatIsNotARegularFile) {
    TempFolder dir;
    EXPECT_FALSE(LineSource::Open(dir / "missing.csv"));
    EXPECT_FALSE(LineSource::Open(dir.path()));
    ASSERT_EQ(::mkfifo((dir / "fifo.csv").c_str(), 0600), 0);
    EXPECT_FALSE(LineSource::Open(dir / "fifo.csv"));  // returns at once, no writer needed
}

}  // namespace
}  // namespace textfile
