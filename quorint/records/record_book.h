// One record file as the record browser shows it: read once, line by line, into the
// totals its reports and trend need, without keeping the lines. A month's own lines are
// read again from the file, from where they lie, when its report is shown.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string_view>
#include <vector>

#include "rec_total.h"
#include "record_files.h"

namespace quorint {

// A stretch of the file, in bytes, holding lines of one month (and maybe invalid ones).
struct ByteSpan {
    uint64_t Begin = 0;
    uint64_t End = 0;
};

struct MonthTotals {
    RecTotal Game, Hanchan;  // yakuman dated "mm/dd"
    std::vector<ByteSpan> Spans;
    const RecTotal& Of(RecUnit unit) const { return unit == RecUnit::Game ? Game : Hanchan; }
};

struct RecordBook {
    std::filesystem::path File;
    int FirstYear = 0;  // four-digit years; both 0 when there is no line
    int LastYear = 0;
    int LastMonth = 0;                  // the month of the last line, 1-12; 0 without lines
    std::map<int, MonthTotals> Months;  // by year * 100 + month, months with lines only
    RecTotal AllGames, AllHanchan;      // yakuman dated "yy/mm/dd"

    bool Empty() const { return FirstYear == 0; }
    const RecTotal& All(RecUnit unit) const {
        return unit == RecUnit::Game ? AllGames : AllHanchan;
    }
    // The totals of a month; an empty one for a month without lines.
    const MonthTotals& Month(int year, int month) const;
};

// The year range covers every line, so a file not in date order loses none.
// Reading ends early, with what was read, once `stop` is set (a window closed meanwhile).
RecordBook LoadRecordBook(const std::filesystem::path& path,
                          const std::atomic<bool>* stop = nullptr);
// The valid lines of the month, in file order, read again from the book's file.
std::vector<RecordLine> MonthLines(const RecordBook& book, int year, int month);

// Parts of a "yy/mm/dd" date that the reader has validated.
int RecordYear(std::string_view date);  // 2000 + yy
int RecordMonth(std::string_view date);

}  // namespace quorint
