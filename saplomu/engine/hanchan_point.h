// Hanchan points of the side with the lower final score: its score rounded to the
// thousand (600 and more upward) minus 30, rounding towards minus infinity.
#pragma once

#include <cstdint>

namespace saplomu {

constexpr int16_t LoserPoint(int32_t score) {
    const int32_t x = score + 400;
    const int32_t q = x / 1000 - (x % 1000 != 0 && x < 0 ? 1 : 0);
    return static_cast<int16_t>(q - 30);
}

}  // namespace saplomu
