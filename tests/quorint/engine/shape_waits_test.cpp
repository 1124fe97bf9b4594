// The wait analysis's one pass over a hand against the per-tile shape test it replaces, on
// random hands crowded enough to reach seven pairs, 国士無双 and 十三不搭.
#include <gtest/gtest.h>

#include <random>

#include "core/tile.h"
#include "quorint/engine/win_eval.h"

namespace quorint {
namespace {

TEST(AgariShapeWaits, EqualsMaybeAgariShapeOnEveryAddedTile) {
    std::mt19937 rng(99);
    static constexpr core::PiCode kYao[] = {1, 2, 3, 4, 5, 6, 7, 11, 19, 21, 29, 31, 39};
    for (int round = 0; round < 30000; ++round) {
        core::PiMap te;
        const int tiles = round % 2 == 0 ? 13 : 1 + static_cast<int>(rng() % 13);
        for (int i = 0; i < tiles;) {
            // A third of the hands draw from the terminals and honours only, a third in pairs.
            const core::PiCode t =
                round % 3 == 0 ? kYao[rng() % 13] : core::kAllTiles[rng() % core::kAllTiles.size()];
            const int n = round % 3 == 1 && i + 2 <= tiles ? 2 : 1;
            if (te[t] + n > 4) continue;
            te[t] = static_cast<int16_t>(te[t] + n);
            i += n;
        }
        for (const bool siisan : {false, true}) {
            const uint64_t waits = AgariShapeWaits(te, tiles, siisan);
            for (const core::PiCode c : core::kAllTiles) {
                if (te[c] >= 4) {
                    EXPECT_EQ(waits >> c & 1, 0u);
                    continue;
                }
                core::PiMap with = te;
                ++with[c];
                ASSERT_EQ((waits >> c & 1) != 0, MaybeAgariShape(with, tiles + 1, siisan))
                    << "round " << round << " tile " << c << " siisan " << siisan;
            }
        }
    }
}

}  // namespace
}  // namespace quorint
