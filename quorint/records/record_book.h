// The lines of one record file as the record browser shows them, with the range of
// years its lists run over.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "record_files.h"

namespace quorint {

struct RecordBook {
    std::vector<RecordLine> Lines;  // the valid lines, in file order
    int FirstYear = 0;              // four-digit years; both 0 when there is no line
    int LastYear = 0;
    int LastMonth = 0;  // the month of the last line, 1-12; 0 when there is no line
};

// The year range covers every line, so a file not in date order loses none.
RecordBook MakeRecordBook(std::vector<RecordLine> lines);
RecordBook LoadRecordBook(const std::filesystem::path& path);

// Parts of a "yy/mm/dd" date that the reader has validated.
int RecordYear(std::string_view date);  // 2000 + yy
int RecordMonth(std::string_view date);

}  // namespace quorint
