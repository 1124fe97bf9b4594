// The table-driven shape test against a plain recursive search, on chosen hands and on
// random counts of every size.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/notation.h"
#include "core/shape_table.h"

namespace {

using core::PiMap;

// Parses the notation into per-code counts. A parse failure is reported through EXPECT_TRUE, but
// the function still returns the counts of the tiles vector as it stands.
PiMap Counts(const char* text) {
    std::vector<core::PiCode> tiles;
    std::string error;
    EXPECT_TRUE(core::ParseTiles(text, tiles, error)) << error;
    PiMap m;
    for (const core::PiCode t : tiles) ++m[t];
    return m;
}

// Sets bit c for each code from 1 to kMaxCode present in the text, the same layout as the sets and
// pair masks of ShapeWaits, so the two can be compared.
uint64_t Bits(const char* text) {
    uint64_t b = 0;
    for (int c = 1; c <= core::kMaxCode; ++c) {
        if (Counts(text)[c] > 0) b |= uint64_t{1} << c;
    }
    return b;
}

// Turns a mask back into notation in kAllTiles order, so a mismatch reads as tiles rather than as
// a number.
std::string Names(uint64_t bits) {
    std::vector<core::PiCode> v;
    for (const core::PiCode t : core::kAllTiles) {
        if (bits >> t & 1) v.push_back(t);
    }
    return core::ToNotation(v);
}

// Reference: the lowest tile left starts a triplet, a run or the pair.
bool Splits(PiMap& c, bool pairWanted) {
    int lo = 1;
    while (lo <= core::kMaxCode && c[lo] == 0) ++lo;
    // With no tiles left, the split succeeds only if the pair is no longer wanted.
    if (lo > core::kMaxCode) return !pairWanted;
    bool ok = false;
    // Each removal is undone after its recursive try, so the caller's counts are the same on
    // return whatever the outcome.
    if (c[lo] >= 3) {
        c[lo] -= 3;
        ok = Splits(c, pairWanted);
        c[lo] += 3;
    }
    // Runs start only at codes above 10 whose last digit is at most 7. For example, 17 can start
    // 17-18-19 while 18 cannot, and no code of 10 or below ever starts a run.
    if (!ok && lo > 10 && lo % 10 <= 7 && c[lo + 1] > 0 && c[lo + 2] > 0) {
        --c[lo], --c[lo + 1], --c[lo + 2];
        ok = Splits(c, pairWanted);
        ++c[lo], ++c[lo + 1], ++c[lo + 2];
    }
    // The pair is taken at most once, since the recursion below asks for no further pair.
    if (!ok && pairWanted && c[lo] >= 2) {
        c[lo] -= 2;
        ok = Splits(c, false);
        c[lo] += 2;
    }
    return ok;
}

// Sets alone are tried first, so counts that split both ways report kSplitSets. The empty hand
// gives kSplitSets and "11m" gives kSplitPair, as the table rows expect.
uint8_t ReferenceSplit(PiMap c) {
    if (Splits(c, false)) return core::kSplitSets;
    return Splits(c, true) ? core::kSplitPair : 0;
}

// Adds each tile in turn and files it under sets or pair by how the grown hand splits. A tile
// already held four times is skipped, so 1111z234m567p789s, which could only use a fifth 1z, waits
// on nothing.
core::ShapeWaits ReferenceWaits(PiMap c) {
    core::ShapeWaits w;
    for (const core::PiCode t : core::kAllTiles) {
        if (c[t] >= 4) continue;
        ++c[t];
        const uint8_t s = ReferenceSplit(c);
        --c[t];
        if (s == core::kSplitSets) w.sets |= uint64_t{1} << t;
        if (s == core::kSplitPair) w.pair |= uint64_t{1} << t;
    }
    return w;
}

struct Case {
    const char* hand;
    uint8_t split;
    const char* setsWaits;
    const char* pairWaits;
};

// Waits a player would name: nine gates, two-sided, both pairs, a lone honour, a fourth honour
// that can never be used, and parts of hands with fewer tiles.
const Case kCases[] = {
    {"123m456p789s11z222z", core::kSplitPair, "1z", ""},
    {"1112345678999m", 0, "", "123456789m"},
    {"23m456p789s111z22z", 0, "", "14m"},
    {"123m456p789s1122z", 0, "", "12z"},
    {"123456789m111z2z", 0, "", "2z"},
    {"1111z234m567p789s", 0, "", ""},
    {"11223344556677z", 0, "", ""},
    {"112233m", core::kSplitSets, "", ""},
    {"111123m", core::kSplitSets, "", ""},
    {"12m", 0, "3m", ""},
    {"11m", core::kSplitPair, "1m", ""},
    {"", core::kSplitSets, "", ""},
    {"1m", 0, "", "1m"},
    {"8999m", 0, "", "78m"},
};

TEST(ShapeTable, ChosenHandsSplitAndWaitAsAPlayerReadsThem) {
    for (const Case& k : kCases) {
        const PiMap c = Counts(k.hand);
        EXPECT_EQ(core::HandSplit(c), k.split) << k.hand;
        const core::ShapeWaits w = core::FindShapeWaits(c);
        EXPECT_EQ(Names(w.sets), Names(Bits(k.setsWaits))) << k.hand;
        EXPECT_EQ(Names(w.pair), Names(Bits(k.pairWaits))) << k.hand;
    }
}

TEST(ShapeTable, AgreesWithARecursiveSearchOnRandomCounts) {
    // The fixed seed keeps a failing round reproducible from its number.
    std::mt19937 rng(2024);
    for (int round = 0; round < 20000; ++round) {
        PiMap c;
        // Hands of 1 to 14 tiles, crowded into few kinds now and then to reach the fours.
        const int tiles = 1 + static_cast<int>(rng() % 14);
        // Every third round uses a window of 5 kinds, and first keeps the window inside the 34:
        // rng() % 30 gives a start from 0 to 29, and a start of 29 covers the last five.
        const int kinds = round % 3 == 0 ? 5 : 34;
        const int first = static_cast<int>(rng() % (34 - kinds + 1));
        for (int i = 0; i < tiles; ++i) {
            const core::PiCode t = core::kAllTiles[static_cast<size_t>(first) + rng() % kinds];
            // Draws past four are dropped, so a hand can hold fewer tiles than were drawn.
            if (c[t] < 4) ++c[t];
        }
        ASSERT_EQ(core::HandSplit(c), ReferenceSplit(c)) << round;
        const core::ShapeWaits w = core::FindShapeWaits(c), r = ReferenceWaits(c);
        ASSERT_EQ(w.sets, r.sets) << round;
        ASSERT_EQ(w.pair, r.pair) << round;
    }
}

TEST(ShapeTable, CountsNoHandCanHoldNeverSplit) {
    const struct {
        int code;
        int16_t count;
    } bad[] = {{11, 5}, {25, -1}, {3, 5}, {39, 7}};
    // Each row puts one count no hand can hold, either over four or below zero, at one code next
    // to a real "123m". The split and every wait must then come out empty.
    for (const auto& b : bad) {
        PiMap c = Counts("123m");
        c[b.code] = b.count;
        EXPECT_EQ(core::HandSplit(c), 0) << b.code;
        const core::ShapeWaits w = core::FindShapeWaits(c);
        EXPECT_EQ(w.sets | w.pair, 0u) << b.code;
    }
}

}  // namespace
