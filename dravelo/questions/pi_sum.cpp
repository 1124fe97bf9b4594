/*
 * Builds the full tile pool and draws tiles uniformly among the kinds that pass a test, collecting
 * candidates first so that no draw loops.
 */
#include "pi_sum.h"

#include <array>

namespace dravelo {

PiSum FullPiSum() {
    PiSum pool;
    for (const core::PiCode c : core::kAllTiles) pool[c] = 4;
    return pool;
}

core::PiCode DrawTile(QuesRng& rng, const std::function<bool(core::PiCode)>& accept) {
    std::array<core::PiCode, core::kAllTiles.size()> found{};
    int n = 0;
    for (const core::PiCode c : core::kAllTiles) {
        if (accept(c)) found[n++] = c;
    }
    // With no candidate, RndInt is not called and 0 is returned.
    return n == 0 ? 0 : found[RndInt(rng, n)];
}

core::PiCode DrawFreeTile(QuesRng& rng, const PiSum& pool, int need) {
    return DrawTile(rng, [&](core::PiCode c) { return pool[c] >= need; });
}

}  // namespace dravelo
