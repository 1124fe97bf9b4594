// The wait analysis of a thirteen-tile hand in each program's way, and the building of the
// shape table they share. Hands: generated winning hands without their winning tile.
#include <benchmark/benchmark.h>

#include <bit>
#include <random>
#include <vector>

#include "core/check_agari.h"
#include "core/search_agari.h"
#include "core/shape_table.h"
#include "quorint/engine/win_eval.h"
#include "saplomu/engine/hand.h"
#include "tests/core/four_hand.h"
#include "tests/support/random_hand.h"

namespace {

struct WaitHand {
    core::AgariSit sit;         // concealed tiles without the winning tile
    core::test::FourHand four;  // the same for the four-player evaluator, as a ロン
    saplomu::PlyDat side;       // the same for the two-player game
};

const std::vector<WaitHand>& Hands() {
    static const std::vector<WaitHand> hands = [] {
        std::mt19937 rng(12345);
        std::vector<WaitHand> v;
        for (int i = 0; i < 1024; ++i) {
            WaitHand h;
            const core::AgariSit win = testing_support::RandomWinningHand(rng);
            h.four = core::test::FromSit(win);
            h.sit = win;
            --h.sit.TPiMap[win.AgariPi];
            h.sit.AgariKind = core::kRon;
            if (h.four.req.AgariKind == core::kFourTumo) {
                --h.four.ply.PiMapTe[win.AgariPi];
                --h.four.ply.PiMapAll[win.AgariPi];
                h.four.req.AgariKind = core::kFourRon;
            }
            for (const core::PiCode t : core::kAllTiles) {
                for (int n = 0; n < h.sit.TPiMap[t]; ++n) h.side.TPi[++h.side.TPiCnt] = t;
            }
            for (int m = 1; m <= win.MtSum; ++m) {
                const bool chii = win.MtKind[m] == core::kTii;
                h.side.MtPi[m] = static_cast<core::PiCode>(win.MtPi[m] - (chii ? 1 : 0));
                h.side.MtKind[m] = win.MtKind[m];
            }
            h.side.MtCnt = win.MtSum;
            h.side.NakiFlg = win.NakiFlg;
            v.push_back(h);
        }
        return v;
    }();
    return hands;
}

// Every tile that completes the shape, scored as a ロン by the calculator's evaluator.
void BM_WaitAnalysisCalculator(benchmark::State& state) {
    const auto& hands = Hands();
    core::AgariEvaluator ev;
    size_t i = 0;
    for (auto _ : state) {
        core::AgariSit sit = hands[i++ & 1023].sit;
        const core::ShapeWaits w = core::FindShapeWaits(sit.TPiMap);
        int wins = 0;
        for (uint64_t b = w.pair; b != 0; b &= b - 1) {
            const auto t = static_cast<core::PiCode>(std::countr_zero(b));
            ++sit.TPiMap[t];
            sit.AgariPi = t;
            wins += ev.CheckAgari(sit) == 0;
            --sit.TPiMap[t];
        }
        benchmark::DoNotOptimize(wins);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WaitAnalysisCalculator);

// The four-player game's way: the shape waits, then the evaluator on each.
void BM_WaitAnalysisFourPlayer(benchmark::State& state) {
    const auto& hands = Hands();
    core::FourAgariEvaluator ev;
    size_t i = 0;
    for (auto _ : state) {
        core::test::FourHand h = hands[i++ & 1023].four;
        int sum = 0;
        for (const core::PiCode t : core::kAllTiles) sum += h.ply.PiMapTe[t];
        const uint64_t waits = quorint::AgariShapeWaits(h.ply.PiMapTe, sum, false);
        int wins = 0;
        for (uint64_t b = waits; b != 0; b &= b - 1) {
            h.req.AgariPi = static_cast<core::PiCode>(std::countr_zero(b));
            wins += ev.SearchAgari(h.ply, h.ba, h.req).ResKind > 0;
        }
        benchmark::DoNotOptimize(wins);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WaitAnalysisFourPlayer);

void BM_WaitAnalysisTwoPlayer(benchmark::State& state) {
    const auto& hands = Hands();
    saplomu::MachiDat m;
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(saplomu::CalMachi(hands[i++ & 1023].side, 0, m));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WaitAnalysisTwoPlayer);

// The shape table alone, built once per program; its size is the counter.
void BM_ShapeTableBuild(benchmark::State& state) {
    for (auto _ : state) {
        const core::ShapeTable t;
        benchmark::DoNotOptimize(t[0]);
    }
    state.counters["bytes"] = core::ShapeTable::kKeys;
}
BENCHMARK(BM_ShapeTableBuild)->Unit(benchmark::kMillisecond);

}  // namespace
