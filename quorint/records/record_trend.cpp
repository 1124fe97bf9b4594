#include "record_trend.h"

namespace quorint {

std::vector<TrendPoint> RecordTrend(const RecordBook& book, RecUnit unit, int year) {
    std::vector<TrendPoint> out;
    if (book.Lines.empty()) return out;
    const int first = year == 0 ? book.FirstYear : 1;
    const int last = year == 0 ? book.LastYear : 12;
    std::vector<RecTotal> totals(static_cast<size_t>(last - first + 1));
    const char* mode = unit == RecUnit::Game ? "G" : "H";
    for (const RecordLine& r : book.Lines) {
        if (r.Mode != mode) continue;
        const int y = RecordYear(r.Date);
        if (year != 0 && y != year) continue;
        totals[static_cast<size_t>((year == 0 ? y : RecordMonth(r.Date)) - first)].Add(r, false);
    }
    for (int p = first; p <= last; ++p) {
        const RecTotal& t = totals[static_cast<size_t>(p - first)];
        if (t.Count == 0) continue;
        out.push_back({p, t.Count, static_cast<double>(t.RankSum) / static_cast<double>(t.Count),
                       static_cast<double>(t.PointSum[1]) / static_cast<double>(t.Count)});
    }
    return out;
}

}  // namespace quorint
