// A wall for a scripted first hand: the user's and the COM's hands, the indicator tiles
// and the first draws as given; the rest of the pool follows in code order, tiles of the
// `last` kinds at the very end where no draw reaches. Shared by the engine and window
// tests; no test framework here.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/notation.h"
#include "saplomu/engine/records.h"
#include "saplomu/engine/tile_pool.h"

namespace saplomu::testing {

struct WallScript {
    std::string_view user, com, indicators, draws, last = {};
};

// Empty, with the reason in `error`, when the tiles do not fit the pool or the layout.
inline std::optional<Dim<PiCode, kWallSize>> ScriptedWall(const TilePool& pool, bool kanDora,
                                                          const WallScript& s, std::string& error) {
    PiMap left;
    for (int i = 1; i <= pool.Cnt; ++i) ++left[pool.Pi[i]];
    Dim<PiCode, kWallSize> wall;
    int pos = 0;
    const auto put = [&](std::string_view text) {
        std::vector<PiCode> tiles;
        if (!core::ParseTiles(text, tiles, error)) return false;
        for (PiCode t : tiles) {
            if (left[t] == 0) {
                error = "no copy of " + std::to_string(t) + " left for " + std::string(text);
                return false;
            }
            --left[t];
            wall[++pos] = t;
        }
        return true;
    };
    if (!put(s.user) || !put(s.com)) return std::nullopt;
    if (pos != 27) return error = "the two hands must hold 27 tiles", std::nullopt;
    if (!put(s.indicators)) return std::nullopt;
    if (pos != (kanDora ? 33 : 29)) return error = "wrong number of indicators", std::nullopt;
    if (!put(s.draws)) return std::nullopt;
    std::vector<PiCode> avoid;
    if (!s.last.empty() && !core::ParseTiles(s.last, avoid, error)) return std::nullopt;
    const auto isLast = [&avoid](PiCode t) {
        return std::find(avoid.begin(), avoid.end(), t) != avoid.end();
    };
    for (int round = 0; round < 2; ++round) {
        for (PiCode t : core::kAllTiles) {
            if (isLast(t) != (round == 1)) continue;
            while (left[t] > 0) --left[t], wall[++pos] = t;
        }
    }
    return wall;
}

}  // namespace saplomu::testing
