#include "dravelo/questions/yaku_ptn.h"

#include <gtest/gtest.h>

namespace dravelo {
namespace {

// Targets are none, one feature, or two features that may be combined; every single
// feature and a spread of pairs come up.
TEST(SetSetYakuFlg, GivesNoneOneOrACompatiblePair) {
    QuesRng rng(11);
    int bySize[3] = {};
    core::Dim<int, kFeatCount> single;
    int pairs = 0;
    bool seenPair[kFeatCount + 1][kFeatCount + 1] = {};
    for (int i = 0; i < 6000; ++i) {
        const YakuFlg flags = SetSetYakuFlg(rng);
        int chosen[kFeatCount], n = 0;
        for (int f = 1; f <= kFeatCount; ++f) {
            ASSERT_TRUE(flags[f] == 0 || flags[f] == 1);
            if (flags[f]) chosen[n++] = f;
        }
        ASSERT_LE(n, 2);
        ++bySize[n];
        if (n == 1) ++single[chosen[0]];
        if (n == 2) {
            EXPECT_TRUE(YakuPtn(chosen[0], chosen[1]) && YakuPtn(chosen[1], chosen[0]))
                << chosen[0] << " with " << chosen[1];
            pairs += !seenPair[chosen[0]][chosen[1]];
            seenPair[chosen[0]][chosen[1]] = true;
        }
    }
    for (int n = 0; n < 3; ++n) EXPECT_GT(bySize[n], 1500) << n << " targets";
    for (int f = 1; f <= kFeatCount; ++f) EXPECT_GT(single[f], 100) << "feature " << f;
    EXPECT_GE(pairs, 10);
}

}  // namespace
}  // namespace dravelo
