#include "record_book.h"

#include <algorithm>

namespace quorint {

int RecordYear(std::string_view date) {
    return 2000 + (date[0] - '0') * 10 + (date[1] - '0');
}

int RecordMonth(std::string_view date) {
    return (date[3] - '0') * 10 + (date[4] - '0');
}

RecordBook MakeRecordBook(std::vector<RecordLine> lines) {
    RecordBook b;
    b.Lines = std::move(lines);
    if (b.Lines.empty()) return b;
    b.FirstYear = b.LastYear = RecordYear(b.Lines.front().Date);
    for (const RecordLine& r : b.Lines) {
        const int y = RecordYear(r.Date);
        b.FirstYear = std::min(b.FirstYear, y);
        b.LastYear = std::max(b.LastYear, y);
    }
    b.LastMonth = RecordMonth(b.Lines.back().Date);
    return b;
}

RecordBook LoadRecordBook(const std::filesystem::path& path) {
    return MakeRecordBook(ReadRecordFile(path));
}

}  // namespace quorint
