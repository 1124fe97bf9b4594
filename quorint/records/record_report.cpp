/*
 * Builds the record browser's text reports from a RecordBook. DispRecord picks one of four
 * builders by mode, year and month: the column help, a table per year over all years, a table per
 * month of one year, or the single lines of one month. The month builder filters the book's lines
 * by mode letter and date prefix and totals them with RecTotal as it goes. The yearly and monthly
 * tables instead merge the per-month totals the book already keeps. Every table ends with its
 * combined total through RecTotalStr, and an empty total gives only the "データなし" line.
 */
#include "record_report.h"

#include <cstdio>

#include "rec_total.h"
#include "siai_rec.h"

namespace quorint {
namespace {

// The record lines a report of the mode reads.
std::string_view ModeLetter(RecMode mode) {
    // Game mode reads lines marked "G" and every other mode maps to "H"; DispRecord never reaches
    // here with Help.
    return mode == RecMode::Game ? "G" : "H";
}

RecUnit UnitOf(RecMode mode) {
    return mode == RecMode::Game ? RecUnit::Game : RecUnit::Hanchan;
}

// A count as "0000": at least four digits.
std::string Count4(int64_t n) {
    char buf[24];
    // %04lld pads to four digits but never cuts: 7 gives "0007" and 12345 stays "12345".
    std::snprintf(buf, sizeof buf, "%04lld", static_cast<long long>(n));
    return buf;
}

// The five hanchan places of a game line: " d" per played hanchan, " *" for the others.
std::string PlacesColumns(int32_t places) {
    std::string s;
    // div runs 10000, 1000, 100, 10, 1 and takes the digits of places from the left, so 13200
    // gives " 1 3 2 * *".
    for (int div = 10000; div > 0; div /= 10) {
        const int d = places / div % 10;
        s += d == 0 ? " *" : " " + std::to_string(d);
    }
    return s;
}

// "yy/mm" of a year and month, the prefix of their dates.
std::string MonthPrefix(int year, int month) {
    char buf[16];
    // 2024 and 5 give "24/05"; the % 100 keeps each field to two digits.
    std::snprintf(buf, sizeof buf, "%02d/%02d", (year - 2000) % 100, month % 100);
    return buf;
}

std::string DispRecordMonth(const RecordBook& book, RecMode mode, int year, int month) {
    const bool game = mode == RecMode::Game;
    const std::string title = YearText(year) + MonthText(month);
    const std::string prefix = MonthPrefix(year, month);
    RecTotal total;
    std::string lines;
    for (const RecordLine& r : MonthLines(book, year, month)) {
        // A line is counted only if both tests pass: a line of the other unit, or one whose
        // "yy/mm" start differs from this month's, is skipped.
        if (r.Mode != ModeLetter(mode) || r.Date.compare(0, 5, prefix) != 0) continue;
        total.Add(r, false);
        // substr(3) drops the three characters "yy/" that the prefix test already checked.
        lines += r.Date.substr(3) + "     " + std::to_string(r.Rank);
        if (game) {
            lines += "  " + PlacesColumns(r.Places) + "      " + ScoreColumns(r.Points) + "     ";
        } else {
            lines += "     " + ScoreColumns(r.Points) + "      ";
        }
        lines += r.Best + "\n";
    }
    std::string s = "■" + title + "の成績\n\n";
    // Lines are gathered before the header is written, so an empty month gets no column header at
    // all.
    if (total.Count == 0) return s + "　データなし\n";
    s += game ? "日付    順位(ALL/EACH)   スコア(PLYER/COM1～3)  最高役\n"
              : "日付     順位  スコア(PLYER/COM1～3)   最高役\n";
    s += lines + "\n■" + title + "の総合成績\n\n";
    return s + RecTotalStr(total, UnitOf(mode));
}

// "日付" column, count, average rank and average points of one total.
std::string TableLine(const std::string& label, const RecTotal& t, const char* gap) {
    return label + "     " + Count4(t.Count) + "         " + t.AverageRankText() + gap +
           ScoreColumns(t.AveragePoints()) + "\n";
}

std::string DispRecordMonthTotal(const RecordBook& book, RecMode mode, int year) {
    RecTotal total;
    core::Dim<RecTotal, 12> months;
    for (int m = 1; m <= 12; ++m) {
        // months is indexed 1-12 like the loop, and each month's kept total for the unit is also
        // merged into the year's total.
        months[m] = book.Month(year, m).Of(UnitOf(mode));
        total.Merge(months[m]);
    }
    if (total.Count == 0) return "データなし\n";
    std::string s = "■" + YearText(year) + "の成績\n\n";
    s += mode == RecMode::Game ? "日付  ゲーム回数 平均順位  平均スコア(PLYER/COM1～3)\n"
                               : "日付   半荘回数  平均順位  平均スコア(PLYER/COM1～3)\n";
    for (int m = 1; m <= 12; ++m) {
        // Months without lines are left out here, unlike years in DispRecordTotal, which always
        // get a line.
        if (months[m].Count > 0) s += TableLine(SetRm0Suuji(m, 2) + "月", months[m], "      ");
    }
    s += "\n■" + YearText(year) + "の総合成績\n\n";
    return s + RecTotalStr(total, UnitOf(mode));
}

RecordReport DispRecordTotal(const RecordBook& book, RecMode mode) {
    RecordReport rep;
    const RecTotal& total = book.All(UnitOf(mode));
    // One slot per year from FirstYear through LastYear, and none when the book is Empty().
    std::vector<RecTotal> years(book.Empty() ? 0 : book.LastYear - book.FirstYear + 1);
    for (const auto& [key, month] : book.Months) {
        // A month key is year * 100 + month, so key / 100 picks the year: key 202405 goes to slot
        // 2024 - FirstYear.
        years[static_cast<size_t>(key / 100 - book.FirstYear)].Merge(month.Of(UnitOf(mode)));
    }
    if (total.Count == 0) {
        rep.Text = "データなし\n";
        return rep;
    }
    const std::string span = "■" + FullNum(book.FirstYear) + "年～" + FullNum(book.LastYear) + "年";
    std::string s = span + "までの成績\n\n";
    s += mode == RecMode::Game ? "  日付    ゲーム回数 平均順位   平均スコア(PLYER/COM1～3)\n"
                               : "  日付     半荘回数  平均順位   平均スコア(PLYER/COM1～3)\n";
    for (int y = book.FirstYear; y <= book.LastYear; ++y) {
        const RecTotal& t = years[static_cast<size_t>(y - book.FirstYear)];
        // A year with no lines still gets its table line; its number goes into DivisionYears so
        // the caller can warn once for it.
        if (t.Count == 0) rep.DivisionYears.push_back(y);
        s += TableLine(YearText(y), t, "       ");
    }
    s += "\n" + span + "までの総合成績\n\n";
    rep.Text = s + RecTotalStr(total, UnitOf(mode));
    return rep;
}

std::string DispHelp() {
    return "■ゲーム単位でのデータ表示形式\n"
           "\n"
           "　日付 = ゲーム実施日\n"
           "　順位 = プレイヤーの順位(ALL = 総合 / EACH = 半荘[1～5]回目)\n"
           "　スコア = 総合得点(PLYER = プレイヤー/COM1～3 = 対戦相手１～３)\n"
           "　最高役 = プレイヤーがゲーム中にアガった最高役\n"
           "\n"
           "■半荘単位でのデータ表示形式\n"
           "\n"
           "　日付 = 半荘実施日\n"
           "　順位 = プレイヤーの順位\n"
           "　スコア = 得点(PLYER = プレイヤー/COM1～3 = 対戦相手１～３)\n"
           "　最高役 = プレイヤーが半荘中にアガった最高役\n";
}

}  // namespace

std::string YearText(int year) {
    return FullNum(year) + "年";
}

std::string MonthText(int month) {
    return FullNum(month) + "月";
}

std::string SetRm0Suuji(long value, int width) {
    std::string digits = FullNum(value);
    const int n = static_cast<int>(digits.size() / 3);  // each full-width digit is 3 bytes
    // FullNum gives three bytes per full-width digit, so n counts digits: 5 with width 2 gives
    // "０５", and 123 with width 2 goes to core::Fatal.
    if (value < 0 || n > width) core::Fatal("SetRm0Suuji() Error !!");
    std::string s;
    for (int i = n; i < width; ++i) s += "０";
    return s + digits;
}

std::string ScoreColumns(const core::Dim<int16_t, 4>& points) {
    std::string s;
    char buf[16];
    for (int e = 1; e <= 4; ++e) {
        const int v = points[e];
        // Sign and magnitude are printed apart, so 0 shows "+000" and -25 shows "-025".
        std::snprintf(buf, sizeof buf, " %c%03d", v < 0 ? '-' : '+', v < 0 ? -v : v);
        s += buf;
    }
    return s;
}

RecordReport DispRecord(const RecordBook& book, RecMode mode, int year, int month) {
    // Year 0 asks for all years and month 0 for the whole year; only the all-years report can
    // carry DivisionYears.
    if (mode == RecMode::Help) return {DispHelp(), {}};
    if (year == 0) return DispRecordTotal(book, mode);
    if (month == 0) return {DispRecordMonthTotal(book, mode, year), {}};
    return {DispRecordMonth(book, mode, year, month), {}};
}

}  // namespace quorint
