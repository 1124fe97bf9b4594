/*
 * Builds the whole record in memory with one TextWriter and hands its bytes to ReplaceFile once.
 * Each line holds a mode, a date, a number from 1 to 4, a fixed number, four values that sum to
 * zero and a hand name.
 */
#include "long_record.h"

#include <cstdio>

#include "textfile/file_ops.h"
#include "textfile/text_writer.h"

namespace bench {

std::filesystem::path WriteLongRecord(const std::filesystem::path& dir) {
    textfile::TextWriter w;
    for (int i = 0; i < 100000; ++i) {
        const int day = i / 28;  // 28 lines a day, 28 days a month: 3,571 days
        char date[16];
        std::snprintf(date, sizeof date, "%02d/%02d/%02d", 15 + day / 336, day / 28 % 12 + 1,
                      day % 28 + 1);
        const bool game = i % 4 == 3;
        // p runs from -30 to 30, and the fourth value cancels the other three. For example, p=7
        // gives 7, -3, -2 and -2.
        const int p = i % 61 - 30;
        w.Str(game ? "G" : "H").Str(date).Num(i % 4 + 1).Num(game ? 21300 : 0);
        w.Num(p).Num(-p / 2).Num(-p / 3).Num(p / 2 + p / 3 - p);
        w.Str(i % 997 == 0 ? "役満(国士無双)" : i % 5 == 0 ? "満貫" : "三飜").EndLine();
    }
    const auto path = dir / textfile::FilePath("成績あなた.csv");
    textfile::ReplaceFile(path, w.Bytes());
    return path;
}

}  // namespace bench
