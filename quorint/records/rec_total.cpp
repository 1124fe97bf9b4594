/*
 * Accumulates record lines into a count, rank and point sums and a list of yakuman lines, merges
 * totals, and turns the sums into rounded averages and a report's text block. Add and Merge only
 * grow the sums, and each call to an average computes it afresh from them.
 */
#include "rec_total.h"

namespace quorint {
namespace {

// The nearest integer to num / den (den > 0), a tie going to the even one.
int64_t RoundHalfEven(int64_t num, int64_t den) {
    int64_t q = num / den;
    int64_t r = num % den;
    // C++ division truncates toward zero, so a negative remainder is moved up to make q the floor:
    // -5 / 2 gives q = -3, r = 1.
    if (r < 0) r += den, --q;  // floor division
    // Rounds up past one half, and at exactly one half only when q is odd: 7 / 2 gives 4, -5 / 2
    // gives -2.
    if (2 * r > den || (2 * r == den && q % 2 != 0)) ++q;
    return q;
}

}  // namespace

void RecTotal::Add(const RecordLine& r, bool fullDate) {
    ++Count;
    RankSum += r.Rank;
    for (int e = 1; e <= 4; ++e) PointSum[e] += r.Points[e];
    if (r.Best.find("役満") != std::string::npos) {
        Yakuman += "    " + (fullDate ? r.Date : r.Date.substr(3)) + "  " + r.Best + "\n";
    }
}

void RecTotal::Merge(const RecTotal& other) {
    Count += other.Count;
    RankSum += other.RankSum;
    for (int e = 1; e <= 4; ++e) PointSum[e] += other.PointSum[e];
    Yakuman += other.Yakuman;
}

std::string RecTotal::AverageRankText() const {
    if (Count == 0) return "0.0";
    // Ten times the mean, rounded half up by adding half the divisor first: RankSum 7 and Count 3
    // give 143 / 6 = 23, shown as "2.3".
    const int64_t tenths = (20 * RankSum + Count) / (2 * Count);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

core::Dim<int16_t, 4> RecTotal::AveragePoints() const {
    core::Dim<int16_t, 4> avg;
    if (Count == 0) return avg;
    // Each point is a 16-bit value, so is their average.
    for (int e = 1; e <= 4; ++e) avg[e] = static_cast<int16_t>(RoundHalfEven(PointSum[e], Count));
    return avg;
}

std::string RecTotalStr(const RecTotal& t, RecUnit unit) {
    const std::string u = unit == RecUnit::Game ? "ゲーム" : "半荘";
    const auto avg = t.AveragePoints();
    std::string s = u + "回数 = " + std::to_string(t.Count) + "\n";
    s += u + "単位の平均順位 = " + t.AverageRankText() + "\n";
    s += u + "単位の平均スコア = " + std::to_string(avg[1]) + " (COM1=" + std::to_string(avg[2]) +
         "/COM2=" + std::to_string(avg[3]) + "/COM3=" + std::to_string(avg[4]) + ")\n";
    s += "アガった役満\n";
    s += t.Yakuman.empty() ? "        なし\n" : t.Yakuman;
    return s;
}

}  // namespace quorint
