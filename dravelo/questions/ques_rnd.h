// The question generator's random draws, always on a generator the caller owns so a
// seed reproduces a whole question set.
#pragma once

#include <initializer_list>
#include <random>

namespace dravelo {

using QuesRng = std::mt19937;

// 0 .. n - 1, uniformly.
inline int RndInt(QuesRng& rng, int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(rng);
}
// lo .. hi inclusive.
inline int RndRange(QuesRng& rng, int lo, int hi) {
    return lo + RndInt(rng, hi - lo + 1);
}
// One of the listed values, uniformly.
inline int OneOf(QuesRng& rng, std::initializer_list<int> values) {
    return *(values.begin() + RndInt(rng, static_cast<int>(values.size())));
}

}  // namespace dravelo
