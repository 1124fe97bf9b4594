/*
 * Converts the per-code usage flags into the wall's tile pool, a per-hand draw count and a
 * 39-character pattern text, parses that text back, and applies the usage window's group presets.
 * Codes index the flags directly, and pattern character c-1 stands for code c.
 */
#include "tile_pool.h"

namespace saplomu {
namespace {
constexpr std::array<std::string_view, 4> kHonourPresets = {"1111111", "1111000", "0000111",
                                                            "0000000"};
constexpr std::array<std::string_view, 4> kSuitPresets = {"111111111", "100000001", "011111110",
                                                          "000000000"};
}  // namespace

TilePool BuildTilePool(const UsePiFlags& usePi) {
    TilePool pool;
    for (int copy = 1; copy <= 4; ++copy) {
        for (PiCode c : core::kAllTiles) {
            // Four passes over kAllTiles, so each enabled code enters four times and the pool is
            // ordered by copy, not by kind.
            if (usePi[c] == 1) pool.Pi[++pool.Cnt] = c;
        }
    }
    return pool;
}

int CalTumoSum(const UsePiFlags& usePi, bool kanDora) {
    int on = 0;
    for (PiCode c : core::kAllTiles) on += usePi[c] == 1;
    // For example, with 34 kinds on there are 136 tiles, 136 - 29 = 107 draws, or 103 with kan
    // dora; anything above 34 becomes kDrawLimit.
    int draws = 4 * on - 29 - (kanDora ? 4 : 0);
    if (draws < 0) return 0;
    return draws > 34 ? kDrawLimit : draws;
}

std::string PatternText(const UsePiFlags& usePi) {
    std::string s(kEmptyPattern);
    for (PiCode c : core::kAllTiles) s[c - 1] = usePi[c] == 1 ? '1' : '0';
    return s;
}

bool ParsePattern(std::string_view text, UsePiFlags& usePi) {
    // Only the first kPatternLen characters are read, so longer text is still accepted.
    if (text.size() < kPatternLen) return false;
    UsePiFlags f;
    for (int c = 1; c <= kPatternLen; ++c) {
        const char ch = text[c - 1];
        if (!core::IsTile(c)) {
            if (ch != '-') return false;
        } else if (ch == '0' || ch == '1') {
            f[c] = static_cast<int16_t>(ch - '0');
        } else {
            return false;
        }
    }
    usePi = f;
    return true;
}

void ApplyGroupPreset(UsePiFlags& usePi, int group, int index) {
    // Group 0 covers codes 1-7, and group g covers the nine codes g*10+1 to g*10+9; for example,
    // group 2 covers 21-29.
    const int first = group == 0 ? 1 : group * 10 + 1;
    const int n = group == 0 ? 7 : 9;
    // Index 4 inverts the group: any nonzero flag becomes 0 and 0 becomes 1.
    if (index == 4) {
        for (int i = 0; i < n; ++i)
            usePi[first + i] = static_cast<int16_t>(usePi[first + i] ? 0 : 1);
        return;
    }
    // Indexes other than 0-4 change nothing.
    if (index < 0 || index > 3) return;
    const std::string_view preset = group == 0 ? kHonourPresets[index] : kSuitPresets[index];
    for (int i = 0; i < n; ++i) usePi[first + i] = static_cast<int16_t>(preset[i] - '0');
}

}  // namespace saplomu
