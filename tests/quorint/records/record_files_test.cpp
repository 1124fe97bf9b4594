// 成績 files over years of play and through a failing disk.
#include <gtest/gtest.h>

#include "record_files.h"
#include "textfile/cp932.h"
#include "textfile/temp_folder.h"
#include "textfile/write_seam.h"

namespace quorint {
namespace {

using textfile::testing::Slurp;
using textfile::testing::Spit;
using textfile::testing::TempFolder;

RecordLine Hanchan(int16_t rank, int16_t point) {
    RecordLine r;
    r.Mode = "H";
    r.Date = "26/12/13";
    r.Rank = rank;
    r.Points[1] = point, r.Points[2] = 2, r.Points[3] = -23, r.Points[4] = -9;
    r.Best = "満貫";
    return r;
}

TEST(RecordFileLength, YearsOfRecordsAreReadCompletely) {
    TempFolder dir;
    const auto path = dir / "成績あなた.csv";
    // Far past 4 MiB, which once made the whole file read as empty.
    constexpr int kLines = 150000;
    const std::string line =
        *textfile::Utf8ToCp932("\"H\",\"26/12/13\",1,0,30,2,-23,-9,\"満貫\"\r\n");
    std::string bytes;
    bytes.reserve(line.size() * kLines);
    for (int i = 0; i < kLines; ++i) bytes += line;
    Spit(path, bytes);
    ASSERT_TRUE(AppendRecordLine(path, Hanchan(4, -31)));
    const auto lines = ReadRecordFile(path);
    ASSERT_EQ(lines.size(), size_t{kLines} + 1);
    EXPECT_EQ(lines.front().Points[1], 30);
    EXPECT_EQ(lines.back().Rank, 4);
    EXPECT_EQ(lines.back().Points[1], -31);
}

TEST(RecordFileLength, AFullDiskNeverGluesTwoRecords) {
    TempFolder dir;
    const auto path = dir / "成績あなた.csv";
    ASSERT_TRUE(AppendRecordLine(path, Hanchan(1, 30)));
    const std::string before = Slurp(path);
    const size_t whole = before.size();  // the same line length, other numbers
    for (size_t cut = 0; cut <= whole; ++cut) {
        bool ok;
        {
            textfile::FullDiskAfter disk(cut);
            ok = AppendRecordLine(path, Hanchan(2, 10));
        }
        ASSERT_EQ(ok, cut == whole) << "cut at " << cut;
        if (ok) break;  // the disk took the whole line
        EXPECT_EQ(Slurp(path), before) << "cut at " << cut;
        // Space is back: the next record reads back beside the first.
        ASSERT_TRUE(AppendRecordLine(path, Hanchan(3, -5)));
        const auto lines = ReadRecordFile(path);
        ASSERT_EQ(lines.size(), 2u) << "cut at " << cut;
        EXPECT_EQ(lines[1].Rank, 3);
        Spit(path, before);
    }
}

}  // namespace
}  // namespace quorint
