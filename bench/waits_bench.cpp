// One hover's waits in each game (the waits a discard would leave, with each wait's ron
// and tsumo value), and everything the table's learning aids ask per repaint. The hands
// are the worst kind: nine winning tiles.
#include <benchmark/benchmark.h>

#include "quorint/engine/table_aids.h"
#include "quorint/engine/wait_view.h"
#include "saplomu/engine/table_aids.h"
#include "saplomu/engine/tile_pool.h"
#include "saplomu/engine/wait_view.h"
#include "tests/quorint/engine/scripted_table.h"
#include "tests/saplomu/engine/scripted_wall.h"

namespace {

// The user deals 1112345678999m and 東: discarding 東 waits on all nine 萬子.
struct QuorintTable {
    QuorintTable() : t(Wall(), "1111111120") { t.Start(); }
    static quorint::test::WallSpec Wall() {
        quorint::test::WallSpec w;
        w.oya = 1;
        w.hands[1] = "1112345678999m1z";
        return w;
    }
    int Pos(std::string_view tile) {
        return quorint::Game::FindPi(t.g.Ply[1], quorint::test::T(tile));
    }
    quorint::test::ScriptedTable t;
};

void BM_QuorintHoverWaits(benchmark::State& state) {
    QuorintTable q;
    const int pos = q.Pos("1z");
    for (auto _ : state) benchmark::DoNotOptimize(quorint::WaitsAfterDiscard(q.t.g, 1, pos).Count);
}
BENCHMARK(BM_QuorintHoverWaits)->Unit(benchmark::kMicrosecond);

void BM_QuorintTableAids(benchmark::State& state) {
    QuorintTable q;
    for (auto _ : state) benchmark::DoNotOptimize(quorint::Aids(q.t.g).Furiten);
}
BENCHMARK(BM_QuorintTableAids)->Unit(benchmark::kMicrosecond);

struct SaplomuTable {
    SaplomuTable() : g(view, 3) {
        std::string error;
        const auto wall = saplomu::testing::ScriptedWall(
            saplomu::BuildTilePool(g.env.UsePi), g.rule.KanDora == 1,
            {"1112345678999m1z", "234567p11z222z34s", "3z3z8p8p8s8s", "7s"}, error);
        script.walls.push_back(*wall);
        script.firstOya = saplomu::kUser;
        g.script = &script;
        g.StartGame();
    }
    int Pos(saplomu::PiCode t) {
        const saplomu::PlyDat& p = g.ply[saplomu::kUser];
        for (int i = 1; i <= p.TPiCnt; ++i) {
            if (p.TPi[i] == t) return i;
        }
        return 0;
    }
    saplomu::GameView view;
    saplomu::Game g;
    saplomu::Game::Script script;
};

void BM_SaplomuHoverWaits(benchmark::State& state) {
    SaplomuTable s;
    const int pos = s.Pos(core::kTon);
    for (auto _ : state)
        benchmark::DoNotOptimize(saplomu::WaitsAfterDiscard(s.g, saplomu::kUser, pos).Count);
}
BENCHMARK(BM_SaplomuHoverWaits)->Unit(benchmark::kMicrosecond);

void BM_SaplomuTableAids(benchmark::State& state) {
    SaplomuTable s;
    for (auto _ : state) benchmark::DoNotOptimize(saplomu::Aids(s.g).Furiten);
}
BENCHMARK(BM_SaplomuTableAids)->Unit(benchmark::kMicrosecond);

}  // namespace
