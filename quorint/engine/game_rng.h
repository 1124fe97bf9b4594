// The game's own random generator: one per game, so a seed replays a whole game.
#pragma once

#include <cstdint>
#include <random>

namespace quorint {

class GameRng {
  public:
    explicit GameRng(uint64_t seed = 1) : gen_(seed) {}
    void Seed(uint64_t seed) { gen_.seed(seed); }
    // Uniform in 1..n.
    int Rnd(int n) { return static_cast<int>(gen_() % static_cast<uint64_t>(n)) + 1; }
    // Uniform in lo..hi.
    int Range(int lo, int hi) { return lo + Rnd(hi - lo + 1) - 1; }

  private:
    std::mt19937_64 gen_;
};

}  // namespace quorint
