// The trend chart: the user's average rank and average points per month of a year, or
// per year over all years, from the hanchan lines.
#pragma once

#include <QChartView>
#include <QFont>

#include "record_book.h"

namespace quorint {

// Redraws the view's chart for the year (0 for all years).
void DrawTrend(QChartView* view, const RecordBook& book, int year, const QFont& font);

}  // namespace quorint
