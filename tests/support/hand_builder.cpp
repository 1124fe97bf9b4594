/*
 * Builds an AgariSit from a HandRequest for tests and turns normal and yakuman results into
 * space-separated lines of names in id order, so a test can compare a whole result with one
 * string.
 */
#include "hand_builder.h"

#include <gtest/gtest.h>

namespace testing_support {

core::AgariSit Sit(const core::HandRequest& req) {
    core::AgariSit sit;
    std::string error;
    // EXPECT_TRUE does not stop the test on failure, so the sit is returned whatever the build
    // left in it, and the hand and the error text appear in the test output.
    EXPECT_TRUE(core::BuildAgariSit(req, sit, error)) << req.hand << ": " << error;
    return sit;
}

std::string YakuLine(const core::YakuNmlRes& r, core::Program p) {
    std::string s;
    for (int id = 1; id <= core::kNmlIds; ++id) {
        // Ids with zero han are skipped, and each listed id gets its han count right after its
        // name, so an id with 1 han shows as its name followed by 1.
        if (r.YakuNmlHan[id] == 0) continue;
        const core::YakuInfo* info = core::YakuById(p, id);
        if (!s.empty()) s += ' ';
        // An id with no info for this program prints as "?", which still shows up in the
        // comparison.
        s += info ? std::string(info->name) : "?";
        s += std::to_string(r.YakuNmlHan[id]);
    }
    return s;
}

std::string YakuManLine(const core::YakuManRes& r, core::Program p) {
    std::string s;
    for (int id = 1; id <= core::kManIds; ++id) {
        if (r.YakuManFlg[id] == 0) continue;
        const core::YakuManInfo* info = core::YakuManById(p, id);
        if (!s.empty()) s += ' ';
        s += info ? std::string(info->name) : "?";
    }
    return s;
}

}  // namespace testing_support
