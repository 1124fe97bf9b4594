#include "shape_table.h"

#include <array>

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

// In key order every key with tiles removed comes earlier, so each entry follows from entries
// already made: the lowest tile present starts a triplet, a run or (once) the pair.
ShapeTable::ShapeTable() : split_(kKeys) {
    std::array<int, 9> d{};
    split_[0] = kSplitSets;
    for (int key = 1; key < kKeys; ++key) {
        for (int i = 0; ++d[i] == 5; ++i) d[i] = 0;
        int i = 0;
        while (d[i] == 0) ++i;
        const int base = key;
        const auto at = [&](int k) { return split_[static_cast<size_t>(k)]; };
        uint8_t cls = 0;
        if (d[i] >= 3) cls |= at(base - 3 * kPow5[i]);
        if (i <= 6 && d[i + 1] > 0 && d[i + 2] > 0)
            cls |= at(base - kPow5[i] - kPow5[i + 1] - kPow5[i + 2]);
        if (d[i] >= 2 && (at(base - 2 * kPow5[i]) & kSplitSets)) cls |= kSplitPair;
        split_[static_cast<size_t>(key)] = cls;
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
    int hBad = 0, hPairs = 0;
    for (int h = 1; h <= 7; ++h) {
        hBad += BadHonourCount(counts[h]);
        hPairs += counts[h] == 2;
    }
    std::array<int, 4> key{};
    std::array<uint8_t, 4> cls{};
    cls[0] = HonourClass(hBad, hPairs);
    for (int s = 1; s <= 3; ++s) {
        key[s] = SuitKey(counts, s);
        cls[s] = key[s] < 0 ? 0 : t[key[s]];
    }
    int bad = 0, pairs = 0;
    for (const uint8_t c : cls) {
        bad += c == 0;
        pairs += c == kSplitPair;
    }
    ShapeWaits w;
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
