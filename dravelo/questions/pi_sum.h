// PiSum: the copies of each tile still free while a question is put together.
#pragma once

#include <functional>

#include "core/tile.h"
#include "ques_rnd.h"

namespace dravelo {

using PiSum = core::PiMap;

// Four copies of every tile.
PiSum FullPiSum();

// A tile drawn uniformly among those the test accepts; 0 when none does. Equivalent to
// drawing 1..39 until an accepted tile comes up, without a loop that could spin.
core::PiCode DrawTile(QuesRng& rng, const std::function<bool(core::PiCode)>& accept);

// A tile with at least `need` free copies in the pool.
core::PiCode DrawFreeTile(QuesRng& rng, const PiSum& pool, int need);

}  // namespace dravelo
