// The record browser's reports as plain text: a month's games or hanchan, a year by
// month, all years by year, and the page explaining the columns. Columns line up in
// a monospaced font whose full-width characters are two half-width ones wide.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/dim.h"
#include "record_book.h"

namespace quorint {

// The mode list's entries, in its order.
enum class RecMode { Game, Hanchan, Help };

struct RecordReport {
    std::string Text;  // lines ended by "\n"
    // Years of the yearly table without lines: their averages divided by zero, and
    // the user is told once for each.
    std::vector<int> DivisionYears;
};

inline constexpr std::string_view kDivisionMessage =
    "0除算エラーです。データは正しく表示されません。";

// The report for the chosen mode, year (0 for 総合) and month (0 for 総合).
RecordReport DispRecord(const RecordBook& book, RecMode mode, int year, int month);

// The list texts: "２０２４年" and "５月".
std::string YearText(int year);
std::string MonthText(int month);
// Full-width digits left-padded with "０" to the width; a negative value or one with
// more digits ends the program.
std::string SetRm0Suuji(long value, int width);
// " +015 -025 +000 +100": each value after a blank, signed, at least three digits.
std::string ScoreColumns(const core::Dim<int16_t, 4>& points);

}  // namespace quorint
