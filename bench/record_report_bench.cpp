// Reading a long record file (100,000 lines, years of play) and building each report.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "long_record.h"
#include "quorint/records/record_book.h"
#include "quorint/records/record_report.h"

namespace {

using namespace quorint;

// Writes the long record into a fresh temporary folder on construction and removes that folder on
// destruction. path() returns the file that WriteLongRecord made.
class LongRecord {
  public:
    LongRecord() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "recbenchXXXXXX").string();
        if (::mkdtemp(tmpl.data())) dir_ = tmpl;
        path_ = bench::WriteLongRecord(dir_);
    }
    ~LongRecord() { std::filesystem::remove_all(dir_); }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path dir_, path_;
};

// A function-local static: the file is written on the first call only and is shared by both
// benchmarks. It is destroyed at exit, which removes the folder.
const LongRecord& Record() {
    static const LongRecord r;
    return r;
}

void BM_LoadRecordBook(benchmark::State& state) {
    // Each iteration times the whole load of the file into a RecordBook.
    for (auto _ : state) benchmark::DoNotOptimize(LoadRecordBook(Record().path()));
}
BENCHMARK(BM_LoadRecordBook)->Unit(benchmark::kMillisecond);

// Args: mode (0 games, 1 hanchan), year (0 all years), month (0 the whole year).
void BM_DispRecord(benchmark::State& state) {
    // The book is loaded once outside the loop, so only DispRecord is timed. state.range(0), (1)
    // and (2) are the mode, year and month given in Args.
    const RecordBook book = LoadRecordBook(Record().path());
    const auto mode = static_cast<RecMode>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(DispRecord(book, mode, static_cast<int>(state.range(1)),
                                            static_cast<int>(state.range(2))));
    }
}
// Six cases: both modes over all years, over the whole of 2020, and over month 6 of 2020.
BENCHMARK(BM_DispRecord)
    ->Args({0, 0, 0})
    ->Args({1, 0, 0})
    ->Args({0, 2020, 0})
    ->Args({1, 2020, 0})
    ->Args({0, 2020, 6})
    ->Args({1, 2020, 6})
    ->Unit(benchmark::kMillisecond);

}  // namespace
