// RecTotal: the count, rank and point sums of record lines, their averages, and the
// yakuman won among them; RecTotalStr, the totals block of the reports.
#pragma once

#include <cstdint>
#include <string>

#include "core/dim.h"
#include "record_files.h"

namespace quorint {

enum class RecUnit { Game, Hanchan };

struct RecTotal {
    // 64-bit: a long record of extreme points must not overflow the sums.
    int64_t Count = 0;
    int64_t RankSum = 0;
    core::Dim<int64_t, 4> PointSum;
    std::string Yakuman;  // one line per yakuman entry, each ended by "\n"

    // Adds the line; a best hand holding "役満" adds "    " + date + "  " + best hand,
    // the date in full ("yy/mm/dd") with fullDate, else as "mm/dd".
    void Add(const RecordLine& r, bool fullDate);
    // Adds another total's lines, its yakuman after these.
    void Merge(const RecTotal& other);
    // With count 0 the averages stay 0 (the caller tells the user it divided by zero).
    std::string AverageRankText() const;          // "0.0", rounded half up
    core::Dim<int16_t, 4> AveragePoints() const;  // rounded half to even
};

// Unit + "回数 = ", the average rank and points, "アガった役満" and the yakuman lines
// (or "        なし"), every line ended by "\n".
std::string RecTotalStr(const RecTotal& t, RecUnit unit);

}  // namespace quorint
