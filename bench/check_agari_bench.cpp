// CheckAgari over a fixed set of generated winning hands: all readings, yaku, fu, points.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/check_agari.h"
#include "tests/support/random_hand.h"

namespace {

// Built once, on the first call, from the fixed seed 12345, so every run and both variants score
// the same 10,000 hands in the same order.
const std::vector<core::AgariSit>& Hands() {
    static const std::vector<core::AgariSit> hands = [] {
        std::mt19937 rng(12345);
        std::vector<core::AgariSit> v;
        for (int i = 0; i < 10000; ++i) v.push_back(testing_support::RandomWinningHand(rng));
        return v;
    }();
    return hands;
}

// Uses one evaluator per variant and cycles through the hands, wrapping the index to 0 after the
// last one. Each iteration is one CheckAgari call, so the items processed equal the iterations.
void RunCheckAgari(benchmark::State& state, core::EvalVariant variant) {
    const auto& hands = Hands();
    core::AgariEvaluator ev(variant);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ev.CheckAgari(hands[i]));
        if (++i == hands.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_CheckAgariCalculator(benchmark::State& state) {
    RunCheckAgari(state, core::EvalVariant::Calculator());
}
void BM_CheckAgariTwoPlayer(benchmark::State& state) {
    RunCheckAgari(state, core::EvalVariant::TwoPlayer());
}
BENCHMARK(BM_CheckAgariCalculator);
BENCHMARK(BM_CheckAgariTwoPlayer);

}  // namespace
