// Random winning hands for property tests and benchmarks (seeded, reproducible).
#pragma once

#include <cstdint>
#include <random>

#include "core/agari_sit.h"

namespace testing_support {

// A valid winning shape (four sets and a pair, seven pairs now and then), with up to
// four declared melds and a random situation. The caller's generator makes it repeatable.
core::AgariSit RandomWinningHand(std::mt19937& rng);

}  // namespace testing_support
