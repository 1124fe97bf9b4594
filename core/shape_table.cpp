#include "shape_table.h"

#include <array>
#include <utility>

namespace core {
namespace {

constexpr std::array<int, 10> kPow5 = {1, 5, 25, 125, 625, 3125, 15625, 78125, 390625, 1953125};

// Class of the honours: each kind a triplet, or one kind a pair.
uint8_t HonourClass(int bad, int pairs) {
    if (bad > 0 || pairs > 1) return 0;
    return pairs == 0 ? kSplitSets : kSplitPair;
}

bool BadHonourCount(int n) {
    return n != 0 && n != 2 && n != 3;
}

}  // namespace

// Every suit that splits into sets is reached from the empty suit by adding sets one at a time,
// so only those (a few thousand) are visited, not all 5^9 keys; each then takes the pair.
ShapeTable::ShapeTable() : split_(kKeys) {
    std::vector<std::pair<int, std::array<int8_t, 9>>> todo;
    todo.push_back({0, {}});
    split_[0] = kSplitSets;
    while (!todo.empty()) {
        const auto [key, d] = todo.back();
        todo.pop_back();
        const auto reach = [&](int k, const std::array<int8_t, 9>& digits) {
            if (split_[static_cast<size_t>(k)] != 0) return;
            split_[static_cast<size_t>(k)] = kSplitSets;
            todo.push_back({k, digits});
        };
        for (int i = 0; i < 9; ++i) {
            if (d[i] <= 1) {
                auto n = d;
                n[i] = static_cast<int8_t>(n[i] + 3);
                reach(key + 3 * kPow5[i], n);
            }
            if (i <= 6 && d[i] < 4 && d[i + 1] < 4 && d[i + 2] < 4) {
                auto n = d;
                ++n[i], ++n[i + 1], ++n[i + 2];
                reach(key + kPow5[i] + kPow5[i + 1] + kPow5[i + 2], n);
            }
        }
        for (int i = 0; i < 9; ++i) {
            if (d[i] <= 2) split_[static_cast<size_t>(key + 2 * kPow5[i])] = kSplitPair;
        }
    }
}

const ShapeTable& ShapeTable::Get() {
    static const ShapeTable table;
    return table;
}

int SuitKey(const PiMap& counts, int suit) {
    int key = 0;
    unsigned over = 0;
    for (int n = 9; n >= 1; --n) {
        const int c = counts[suit * 10 + n];
        over |= static_cast<unsigned>(c) > 4;
        key = key * 5 + c;
    }
    return over ? -1 : key;
}

uint8_t HandSplit(const PiMap& counts) {
    const ShapeTable& t = ShapeTable::Get();
    int bad = 0, pairs = 0;
    for (int h = 1; h <= 7; ++h) {
        bad += BadHonourCount(counts[h]);
        pairs += counts[h] == 2;
    }
    if (bad > 0) return 0;
    for (int s = 1; s <= 3; ++s) {
        const int key = SuitKey(counts, s);
        const uint8_t cls = key < 0 ? 0 : t[key];
        if (cls == 0) return 0;
        pairs += cls == kSplitPair;
    }
    return HonourClass(0, pairs);
}

ShapeWaits FindShapeWaits(const PiMap& counts) {
    const ShapeTable& t = ShapeTable::Get();
    // The class of each part (honours, then the three suits) without an added tile.
    // One added tile mends one part at most: two parts that do not split mean no wait, and
    // most hands far from ready stop there.
    ShapeWaits w;
    int hBad = 0, hPairs = 0;
    for (int h = 1; h <= 7; ++h) {
        hBad += BadHonourCount(counts[h]);
        hPairs += counts[h] == 2;
    }
    if (hBad > 1) return w;
    std::array<int, 4> key{};
    std::array<uint8_t, 4> cls{};
    cls[0] = HonourClass(hBad, hPairs);
    int bad = cls[0] == 0, pairs = cls[0] == kSplitPair;
    for (int s = 1; s <= 3; ++s) {
        key[s] = SuitKey(counts, s);
        cls[s] = key[s] < 0 ? 0 : t[key[s]];
        bad += cls[s] == 0;
        pairs += cls[s] == kSplitPair;
        if (bad > 1) return w;
    }
    // A tile added to one part leaves the other three as they are.
    const auto add = [&](int code, int part, uint8_t now) {
        const int otherPairs = pairs - (cls[part] == kSplitPair);
        if (now == 0 || otherPairs + (now == kSplitPair) > 1) return;
        (otherPairs + (now == kSplitPair) == 0 ? w.sets : w.pair) |= uint64_t{1} << code;
    };
    const auto othersSplit = [&](int part) { return bad - (cls[part] == 0) == 0; };
    if (othersSplit(0) && hBad <= 1) {
        for (int h = 1; h <= 7; ++h) {
            const int n = counts[h];
            if (n < 0 || n >= 4) continue;
            const int b = hBad - BadHonourCount(n) + BadHonourCount(n + 1);
            const int p = hPairs - (n == 2) + (n + 1 == 2);
            add(h, 0, HonourClass(b, p));
        }
    }
    for (int s = 1; s <= 3; ++s) {
        if (key[s] < 0 || !othersSplit(s)) continue;
        for (int n = 1; n <= 9; ++n) {
            if (counts[s * 10 + n] >= 4) continue;
            add(s * 10 + n, s, t[key[s] + kPow5[n - 1]]);
        }
    }
    return w;
}

}  // namespace core
