/*
 * Checks that Dim ranges index from their lower bound, that the integer helpers parse, sum, scan,
 * scale and copy over inclusive index ranges, and that impossible operations abort.
 */
#include "core/dim.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(Dim, IndexesFromItsLowerBound) {
    DimRange<int, 0, 4> a;
    a[0] = 7;
    a[4] = 9;
    EXPECT_EQ(a.v[0], 7);
    EXPECT_EQ(a.v[4], 9);
    // Dim counts from 1, so b[1] is stored in v[0].
    Dim<int, 3> b;
    b[1] = 5;
    EXPECT_EQ(b.v[0], 5);
}

TEST(Dim, HelpersWorkOnRanges) {
    Dim<int16_t, 6> a;
    // Runs of blanks are skipped, and the sixth entry, given no value, stays 0.
    SetDimIntStr(a, "3  -1 0 8 2");
    EXPECT_EQ((std::array<int, 6>{a[1], a[2], a[3], a[4], a[5], a[6]}),
              (std::array<int, 6>{3, -1, 0, 8, 2, 0}));
    EXPECT_EQ(SumDimInt(a), 12);
    // Indexes 2 to 4 inclusive: -1 + 0 + 8 = 7.
    EXPECT_EQ(SumDimInt(a, 2, 4), 7);
    const DimMax m = MaxDimInt(a);
    EXPECT_EQ(m.max, 8);
    EXPECT_EQ(m.maxIndex, 4);
    EXPECT_EQ(m.minPositive, 2);
    CalDimInt(a, CalOp::Mul, int16_t{2}, 1, 2);
    EXPECT_EQ(a[1], 6);
    EXPECT_EQ(a[2], -2);
    EXPECT_EQ(a[3], 0);
    Dim<int16_t, 6> b;
    CopyDimInt(b, a, 3, 4);
    EXPECT_EQ(b[2], 0);
    EXPECT_EQ(b[4], 8);
}

TEST(DimDeathTest, ImpossibleOperationsEndTheProgram) {
    Dim<int16_t, 3> a;
    EXPECT_DEATH(CalDimInt(a, CalOp::Div, int16_t{0}), "CalDimInt Error !!");
    Dim<int16_t, 5> b;
    EXPECT_DEATH(CopyDimInt(a, b, 1, 5), "CopyDimInt\\(\\) Error!!");
}

}  // namespace
}  // namespace core
