// Seat arithmetic on seats 1-4 in turn order.
#pragma once

namespace quorint {

// The seat k - 1 places after h (k = 1 gives h, k = 4 the previous seat).
constexpr int NextHNo(int h, int k) {
    return ((h + k - 2) % 4 + 4) % 4 + 1;
}
// Seat wind of seat s with dealer d: 1 東 ... 4 北.
constexpr int SeatWind(int s, int d) {
    return ((s - d + 4) % 4) + 1;
}
// Position of seat p seen from q: 0 self, 1 下家, 2 対家, 3 上家.
constexpr int RelPos(int p, int q) {
    return (p - q + 4) % 4;
}

}  // namespace quorint
