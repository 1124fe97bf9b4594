/*
 * Checks RiverMarkDiscard, which returns the 1-based discard that carries the riichi mark. This is
 * the declaring discard if it is still shown, or else the next shown one after it. The result is 0
 * when there is no riichi, no such later discard, or the declaration lies past the river.
 */
#include "core/river_mark.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A river as text: one letter per discard, 'c' called away, '.' still shown.
std::vector<bool> River(const std::string& s) {
    std::vector<bool> r;
    for (char c : s) r.push_back(c == 'c');
    return r;
}

struct MarkCase {
    const char* what;
    std::string river;
    int declaring;
    int marked;
};

TEST(RiverMark, StandsOnTheDeclaringDiscardOrTheNextStillShown) {
    const MarkCase cases[] = {
        {"no riichi", "....", 0, 0},
        {"declaring discard shown", "....", 3, 3},
        {"declaring discard is the first", "...", 1, 1},
        {"called away, next discard shown", "..c..", 3, 4},
        {"called away, no later discard yet", "..c", 3, 0},
        {"called away twice in a row", "..cc.", 3, 5},
        {"an earlier call does not move it", "c...", 3, 3},
        {"declared beyond the river", "..", 3, 0},
    };
    for (const MarkCase& c : cases) {
        const std::vector<bool> r = River(c.river);
        // std::vector<bool> stores packed bits, so the flags are copied into a plain array to give
        // the span real bools.
        bool flags[32] = {};
        for (size_t i = 0; i < r.size(); ++i) flags[i] = r[i];
        EXPECT_EQ(core::RiverMarkDiscard(std::span<const bool>(flags, r.size()), c.declaring),
                  c.marked)
            << c.what;
    }
}

}  // namespace
