// Opening a long record file (100,000 lines, years of play) and building each report.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "quorint/records/record_book.h"
#include "quorint/records/record_report.h"
#include "textfile/file_ops.h"
#include "textfile/text_writer.h"

namespace {

using namespace quorint;

// A record of ten years: games of three hanchan, an "H" line per hanchan, a "G"
// line per game, written as the game writes them.
class LongRecord {
  public:
    LongRecord() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "recbenchXXXXXX").string();
        if (::mkdtemp(tmpl.data())) dir_ = tmpl;
        path_ = dir_ / "record.csv";
        textfile::TextWriter w;
        for (int i = 0; i < 100000; ++i) {
            const int day = i / 28;  // 28 lines a day, 3,571 days
            char date[16];
            std::snprintf(date, sizeof date, "%02d/%02d/%02d", 15 + day / 336, day / 28 % 12 + 1,
                          day % 28 + 1);
            const bool game = i % 4 == 3;
            const int p = i % 61 - 30;
            w.Str(game ? "G" : "H").Str(date).Num(i % 4 + 1).Num(game ? 21300 : 0);
            w.Num(p).Num(-p / 2).Num(-p / 3).Num(p / 2 + p / 3 - p);
            w.Str(i % 997 == 0 ? "役満(国士無双)" : i % 5 == 0 ? "満貫" : "三飜").EndLine();
        }
        textfile::ReplaceFile(path_, w.Bytes());
    }
    ~LongRecord() { std::filesystem::remove_all(dir_); }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path dir_, path_;
};

const LongRecord& Record() {
    static const LongRecord r;
    return r;
}

void BM_LoadRecordBook(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(LoadRecordBook(Record().path()));
}
BENCHMARK(BM_LoadRecordBook)->Unit(benchmark::kMillisecond);

// Args: mode (0 games, 1 hanchan), year (0 all years), month (0 the whole year).
void BM_DispRecord(benchmark::State& state) {
    const RecordBook book = LoadRecordBook(Record().path());
    const auto mode = static_cast<RecMode>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(DispRecord(book, mode, static_cast<int>(state.range(1)),
                                            static_cast<int>(state.range(2))));
    }
}
BENCHMARK(BM_DispRecord)
    ->Args({0, 0, 0})
    ->Args({1, 0, 0})
    ->Args({0, 2020, 0})
    ->Args({1, 2020, 0})
    ->Args({0, 2020, 6})
    ->Args({1, 2020, 6})
    ->Unit(benchmark::kMillisecond);

}  // namespace
