// The trend chart: the user's average rank and average points per month of a year, or
// per year over all years, from the game or the hanchan lines.
#pragma once

#include <QChartView>
#include <QFont>

#include "rec_total.h"
#include "record_book.h"

namespace quorint {

// Redraws the view's chart of the unit's lines for the year (0 for all years); the title
// names the unit.
void DrawTrend(QChartView* view, const RecordBook& book, RecUnit unit, int year, const QFont& font);

}  // namespace quorint
