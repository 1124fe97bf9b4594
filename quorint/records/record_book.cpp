/*
 * Builds a RecordBook in one pass over a record file. Each valid line goes into its month's totals
 * and the whole file's totals, and the byte spans holding each month's lines are recorded.
 * MonthLines later reopens the file at those spans to read one month's lines back. Months are
 * keyed year * 100 + month, so March 2024 is 202403.
 */
#include "record_book.h"

#include <algorithm>

#include "textfile/line_reader.h"

namespace quorint {

int RecordYear(std::string_view date) {
    return 2000 + (date[0] - '0') * 10 + (date[1] - '0');
}

int RecordMonth(std::string_view date) {
    return (date[3] - '0') * 10 + (date[4] - '0');
}

const MonthTotals& RecordBook::Month(int year, int month) const {
    // One shared empty total lets callers hold a reference even for a month without lines.
    static const MonthTotals kNone;
    const auto it = Months.find(year * 100 + month);
    return it == Months.end() ? kNone : it->second;
}

RecordBook LoadRecordBook(const std::filesystem::path& path, const std::atomic<bool>* stop) {
    RecordBook b;
    b.File = path;
    textfile::LineReader reader(path);
    int lastKey = 0;
    while (auto line = reader.ReadLine()) {
        if (stop && stop->load(std::memory_order_relaxed)) break;
        const auto r = ParseRecordLine(*line);
        if (!r) continue;
        const int y = RecordYear(r->Date), m = RecordMonth(r->Date);
        // A FirstYear of 0 means no year has been seen yet, so the first valid line sets it.
        b.FirstYear = b.FirstYear == 0 ? y : std::min(b.FirstYear, y);
        b.LastYear = std::max(b.LastYear, y);
        // This is overwritten on every valid line, so it holds the month of the last line in file
        // order, not the latest month.
        b.LastMonth = m;
        const int key = y * 100 + m;
        MonthTotals& month = b.Months[key];
        const bool game = r->Mode == "G";
        (game ? month.Game : month.Hanchan).Add(*r, false);
        (game ? b.AllGames : b.AllHanchan).Add(*r, true);
        // Lines of one month usually follow each other: one span holds them all.
        if (key == lastKey && !month.Spans.empty()) {
            // Unparsed lines leave lastKey unchanged, so a span can run over them; lines dated
            // March, March, April, March give March two spans.
            month.Spans.back().End = reader.LineEnd();
        } else {
            month.Spans.push_back({reader.LineStart(), reader.LineEnd()});
        }
        lastKey = key;
    }
    return b;
}

std::vector<RecordLine> MonthLines(const RecordBook& book, int year, int month) {
    std::vector<RecordLine> out;
    for (const ByteSpan& span : book.Month(year, month).Spans) {
        textfile::LineReader reader(book.File, span.Begin);
        while (auto line = reader.ReadLine()) {
            // The reader would otherwise run on to the end of the file, so it stops at the first
            // line starting at or past the span's end.
            if (reader.LineStart() >= span.End) break;
            auto r = ParseRecordLine(*line);
            // The file may have changed since: only the month's lines are shown.
            if (r && RecordYear(r->Date) == year && RecordMonth(r->Date) == month) {
                out.push_back(std::move(*r));
            }
        }
    }
    return out;
}

}  // namespace quorint
