// Opening a five-hanchan game record for replay: reading the file, playing every hand
// through once (the check that refuses a damaged record) and laying out the first hand.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "auto_player.h"
#include "game.h"
#include "headless_screen.h"
#include "kifu_replay.h"

namespace {

class Quiet : public quorint::HeadlessScreen {};

std::filesystem::path FiveHanchanRecord() {
    static const std::filesystem::path path = [] {
        const auto dir = std::filesystem::temp_directory_path() / "kifu_open_bench";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Quiet screen;
        quorint::Game g(screen, 3);
        g.Files.Dir = dir;
        for (int i = 1; i <= 4; ++i) g.Set.PlyName[i] = "名" + std::to_string(i);
        g.Set.SiaiSum = 5;
        quorint::AutoPlayer user(g);
        g.StartGame();
        user.PlayGame();
        return g.Files.Kifu.Path();
    }();
    return path;
}

void BM_OpenFiveHanchanRecord(benchmark::State& state) {
    const auto path = FiveHanchanRecord();
    for (auto _ : state) {
        quorint::KifuRead read = quorint::ReadKifuFile(path);
        quorint::KifuReplay replay(std::move(read.game));
        benchmark::DoNotOptimize(replay.StepCount());
    }
}
BENCHMARK(BM_OpenFiveHanchanRecord)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
