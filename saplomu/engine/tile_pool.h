// The tile pool built from the usage flags, the pattern text of the flags, the
// practice patterns and the group presets of the usage window.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "records.h"

namespace saplomu {

using UsePiFlags = Dim<int16_t, 39>;

struct TilePool {
    Dim<PiCode, kWallSize> Pi;
    int16_t Cnt = 0;
};

// For copy 1 to 4, every code in use in ascending order.
TilePool BuildTilePool(const UsePiFlags& usePi);

// Draws of one hand with these flags: the pool minus the dealt tiles and the indicators,
// at most 35, never below 0.
int CalTumoSum(const UsePiFlags& usePi, bool kanDora);

constexpr int kPatternLen = 39;
inline constexpr std::string_view kEmptyPattern = "0000000---000000000-000000000-000000000";

// "1" in use, "0" not, "-" at the codes that are no tiles.
std::string PatternText(const UsePiFlags& usePi);
// False, leaving usePi untouched, unless the text starts with a well-formed pattern.
bool ParsePattern(std::string_view text, UsePiFlags& usePi);

struct PracticePattern {
    std::string_view name;
    std::string_view pattern;
};
inline constexpr std::array<PracticePattern, 11> kPracticePatterns = {{
    {"平和・一盃口", "0000000---111111111-111111111-111111111"},
    {"タンヤオ", "0000000---011111110-011111110-011111110"},
    {"飜牌・小三元", "1100111---111000000-000111000-000000111"},
    {"七対子・対々和", "1001101---100100100-010010010-001001001"},
    {"一気通貫", "0000000---111111111-100000001-100000001"},
    {"三色同順・三色同刻", "0000000---011110000-011110000-011110000"},
    {"チャンタ", "1111111---111000111-111000111-111000111"},
    {"純チャン", "0000000---111000111-111000111-111000111"},
    {"混老頭", "1111111---100000001-100000001-100000001"},
    {"混一色", "1111111---111111111-000000000-000000000"},
    {"清一色", "0000000---111111111-000000000-000000000"},
}};

// Group presets: group 0 honours, 1 萬子, 2 筒子, 3 索子; index 0-3 the preset table,
// 4 inverts the group.
void ApplyGroupPreset(UsePiFlags& usePi, int group, int index);

}  // namespace saplomu
