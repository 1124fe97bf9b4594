// SearchAgari per call: on generated winning hands, and on the 34 tiles of a wait
// analysis (mostly hands that do not win).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "core/search_agari.h"
#include "tests/core/four_hand.h"
#include "tests/support/random_hand.h"

namespace {

std::vector<core::test::FourHand> WinningHands(int n) {
    std::mt19937 rng(12345);
    std::vector<core::test::FourHand> hands;
    hands.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        hands.push_back(core::test::FromSit(testing_support::RandomWinningHand(rng)));
    return hands;
}

void BM_SearchAgariWinningHand(benchmark::State& state) {
    const std::vector<core::test::FourHand> hands = WinningHands(4096);
    core::FourAgariEvaluator ev;
    size_t i = 0;
    for (auto _ : state) {
        const core::test::FourHand& h = hands[i++ & 4095];
        benchmark::DoNotOptimize(ev.SearchAgari(h.ply, h.ba, h.req).HanKey());
    }
}
BENCHMARK(BM_SearchAgariWinningHand);

// Each winning hand without its winning tile, tried as a ロン on every tile kind.
void BM_SearchAgariWaitAnalysis(benchmark::State& state) {
    std::vector<core::test::FourHand> hands = WinningHands(256);
    for (core::test::FourHand& h : hands) {
        if (h.req.AgariKind == core::kFourTumo) {
            --h.ply.PiMapTe[h.req.AgariPi];
            --h.ply.PiMapAll[h.req.AgariPi];
            h.req.AgariKind = core::kFourRon;
        }
    }
    core::FourAgariEvaluator ev;
    size_t i = 0, t = 0;
    for (auto _ : state) {
        core::test::FourHand& h = hands[i & 255];
        h.req.AgariPi = core::kAllTiles[t];
        benchmark::DoNotOptimize(ev.SearchAgari(h.ply, h.ba, h.req).ResKind);
        if (++t == core::kAllTiles.size()) {
            t = 0;
            ++i;
        }
    }
}
BENCHMARK(BM_SearchAgariWaitAnalysis);

}  // namespace
