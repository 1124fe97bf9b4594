// The user's average rank and points per month of a year, or per year over all
// years: the points of the record browser's trend chart.
#pragma once

#include <cstdint>
#include <vector>

#include "rec_total.h"
#include "record_book.h"

namespace quorint {

struct TrendPoint {
    int Period = 0;  // month 1-12, or the year
    int64_t Count = 0;
    double AverageRank = 0;
    double AveragePoints = 0;  // the user's
};

// The periods that have lines of the unit, in order; year 0 gives one point per year.
std::vector<TrendPoint> RecordTrend(const RecordBook& book, RecUnit unit, int year);

}  // namespace quorint
