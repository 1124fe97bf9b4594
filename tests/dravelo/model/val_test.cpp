/*
 * Checks that RoundVal reads the number at the start of a string, in half-width or full-width
 * digits, rounds a half to the even neighbour (2.5 → 2, 3.5 → 4), and gives 0 when no number
 * leads.
 */
#include "dravelo/model/val.h"

#include <gtest/gtest.h>

namespace dravelo {
namespace {

TEST(ValTest, LeadingNumberRoundedHalfToEven) {
    const std::pair<const char*, long> cases[] = {
        {"3", 3},   {" 12本", 12}, {"2.5", 2},    {"3.5", 4}, {"abc", 0}, {"", 0},
        {"-1", -1}, {"２１", 21},  {"１．５", 2}, {"7x9", 7}, {"21", 21}, {"０", 0},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(RoundVal(text), want) << text;
    EXPECT_GT(RoundVal("99999999999999999999999"), 20) << "a huge number stays out of range";
}

}  // namespace
}  // namespace dravelo
