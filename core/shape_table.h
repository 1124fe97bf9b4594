// The shape test shared by the three programs: do concealed counts split into sets (runs and
// triplets) with one pair, and which single added tile makes them do so. Each suit's nine counts
// are a base-5 key into a table built once; honours are judged by their counts alone.
#pragma once

#include <cstdint>
#include <vector>

#include "tile.h"

namespace core {

// How one suit's (or the honours') tiles split: bit kSplitSets all into sets, bit kSplitPair
// into sets and one pair. The two exclude each other (tile count 0 or 2 modulo 3).
inline constexpr uint8_t kSplitSets = 1, kSplitPair = 2;

// Split classes of every count combination of one suit, 5^9 one-byte entries (1.9 MB).
class ShapeTable {
  public:
    static constexpr int kKeys = 1953125;  // 5^9
    ShapeTable();
    uint8_t operator[](int key) const { return split_[static_cast<size_t>(key)]; }
    // The table of the program, built on first use.
    static const ShapeTable& Get();

  private:
    std::vector<uint8_t> split_;
};

// Base-5 key of the counts of suit 1..3 (1-9 is digit 0-8); -1 when a count is not 0..4.
int SuitKey(const PiMap& counts, int suit);

// The whole hand: 0 when a part does not split, else kSplitSets or kSplitPair for the whole.
uint8_t HandSplit(const PiMap& counts);

// Per code, whether one more tile of it makes the hand split: bit c of `sets` when into sets only,
// of `pair` when into sets and one pair. A code held four times is never a wait.
struct ShapeWaits {
    uint64_t sets = 0;
    uint64_t pair = 0;
};
ShapeWaits FindShapeWaits(const PiMap& counts);

}  // namespace core
