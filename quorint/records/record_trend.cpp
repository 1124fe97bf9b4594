/*
 * Turns the book's per-month totals into chart points, one per month of the given year, or one per
 * year when year is 0. A month is merged into the last point while its period matches it, and each
 * point's averages come from the merged sums.
 */
#include "record_trend.h"

namespace quorint {

std::vector<TrendPoint> RecordTrend(const RecordBook& book, RecUnit unit, int year) {
    std::vector<TrendPoint> out;
    std::vector<RecTotal> totals;  // beside out, one per point
    for (const auto& [key, month] : book.Months) {
        const int y = key / 100;
        const RecTotal& t = month.Of(unit);
        // Skipping empty totals keeps every point's Count above zero, so the divisions below never
        // divide by zero.
        if ((year != 0 && y != year) || t.Count == 0) continue;
        const int period = year == 0 ? y : key % 100;
        if (out.empty() || out.back().Period != period) {
            out.push_back({period, 0, 0, 0});
            totals.emplace_back();
        }
        totals.back().Merge(t);
    }
    for (size_t i = 0; i < out.size(); ++i) {
        const RecTotal& t = totals[i];
        const auto n = static_cast<double>(t.Count);
        out[i].Count = t.Count;
        out[i].AverageRank = static_cast<double>(t.RankSum) / n;
        out[i].AveragePoints = static_cast<double>(t.PointSum[1]) / n;
    }
    return out;
}

}  // namespace quorint
