/*
 * Builds the trend chart for a record book. DrawTrend replaces the view's chart, takes its points
 * from RecordTrend, and plots average rank and average points as two line series that share a
 * period axis, with the rank axis on the left and the score axis on the right. The period axis
 * shows months 1 to 12 for a chosen year, or the book's years for year 0.
 */
#include "trend_chart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

#include "record_report.h"
#include "record_trend.h"
#include "siai_rec.h"
#include "ui/utf8.h"

namespace quorint {

using ui::Q;

namespace {

// An axis labelled at whole values (value axes cannot print Japanese units).
QCategoryAxis* LabelAxis(double lo, double hi, const QFont& font) {
    auto* a = new QCategoryAxis;
    a->setRange(lo, hi);
    a->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    a->setLabelsFont(font);
    return a;
}

QCategoryAxis* PeriodAxis(const RecordBook& book, int year, const QFont& font) {
    // Year 0 spans the book's years; any other year spans months 1 to 12.
    const int first = year == 0 ? book.FirstYear : 1;
    const int last = year == 0 ? book.LastYear : 12;
    // Half a period of margin, so the first and last points are not on the frame.
    QCategoryAxis* x = LabelAxis(first - 0.5, last + 0.5, font);
    // Keeps the year labels to about ten: a span of 10 years (last - first = 9) gives step 1, and
    // 25 years give step 3.
    const int step = year == 0 ? (last - first) / 10 + 1 : 1;
    for (int p = first; p <= last; p += step) {
        x->append(QString::number(p) + (year == 0 ? QStringLiteral("年") : QStringLiteral("月")),
                  p);
    }
    x->setGridLineVisible(false);
    return x;
}

}  // namespace

void DrawTrend(QChartView* view, const RecordBook& book, RecUnit unit, int year,
               const QFont& font) {
    // A fresh chart each time: axes taken out of a shown chart leave their labels behind.
    auto* chart = new QChart;
    chart->setTitleFont(font);
    chart->legend()->setFont(font);
    chart->legend()->setAlignment(Qt::AlignBottom);
    QChart* old = view->chart();
    view->setChart(chart);
    // setChart does not delete the previous chart, so it is deleted here once the view has let go
    // of it.
    delete old;
    const std::vector<TrendPoint> points = RecordTrend(book, unit, year);
    const std::string period =
        year != 0 ? YearText(year) : YearText(book.FirstYear) + "～" + YearText(book.LastYear);
    const QString title =
        Q(period + (unit == RecUnit::Game ? "の推移（ゲーム単位）" : "の推移（半荘単位）"));
    // An empty book titles the chart データなし alone; a book with no points in the period keeps the
    // period title in front.
    if (points.empty() || book.Empty()) {
        chart->setTitle(book.Empty() ? QStringLiteral("データなし")
                                           : title + QStringLiteral("　データなし"));
        return;
    }
    chart->setTitle(title);

    auto* rank = new QLineSeries;
    rank->setName(QStringLiteral("平均順位"));
    auto* score = new QLineSeries;
    score->setName(QStringLiteral("平均スコア"));
    double lo = 0, hi = 0;
    for (const TrendPoint& p : points) {
        rank->append(p.Period, p.AverageRank);
        score->append(p.Period, p.AveragePoints);
        // lo and hi start at 0, so the score range always includes zero: averages of 12 and 30
        // give -5 to 35 before nice numbers are applied.
        lo = std::min(lo, p.AveragePoints);
        hi = std::max(hi, p.AveragePoints);
    }
    rank->setPointsVisible(true);
    score->setPointsVisible(true);
    chart->addSeries(rank);
    chart->addSeries(score);

    QCategoryAxis* x = PeriodAxis(book, year, font);
    chart->addAxis(x, Qt::AlignBottom);
    // First place at the top: a rising line is an improving player.
    QCategoryAxis* rankAxis = LabelAxis(0.75, 4.25, font);
    for (int r = 1; r <= 4; ++r) rankAxis->append(QString::number(r) + QStringLiteral("位"), r);
    rankAxis->setReverse(true);
    // Each value axis takes its series' colour, which the chart assigns in addSeries above, so the
    // reader can tell the two axes apart.
    rankAxis->setLabelsColor(rank->color());
    chart->addAxis(rankAxis, Qt::AlignLeft);
    auto* scoreAxis = new QValueAxis;
    scoreAxis->setRange(lo - 5, hi + 5);
    scoreAxis->applyNiceNumbers();
    scoreAxis->setLabelFormat(QStringLiteral("%.0f"));
    scoreAxis->setLabelsFont(font);
    scoreAxis->setLabelsColor(score->color());
    scoreAxis->setGridLineVisible(false);
    chart->addAxis(scoreAxis, Qt::AlignRight);
    // A series can attach only to axes already added to the chart, so attaching comes last.
    rank->attachAxis(x);
    rank->attachAxis(rankAxis);
    score->attachAxis(x);
    score->attachAxis(scoreAxis);
}

}  // namespace quorint
