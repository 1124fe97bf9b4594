// Reading a player's record file after years of play: 150,000 hanchan lines, well past
// the old 4 MiB whole-file cap. Reports the time per read and the memory the result
// holds; run it under `/usr/bin/time -v` for the peak resident size of the process.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "quorint/records/record_files.h"
#include "textfile/cp932.h"
#include "textfile/line_reader.h"

namespace {

constexpr int kLines = 150000;

// The file, written once in its own folder and removed at exit.
const std::filesystem::path& RecordFile() {
    static const std::filesystem::path file = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "record_benchXXXXXX").string();
        const std::filesystem::path dir = ::mkdtemp(tmpl.data());
        const auto path = dir / "成績あなた.csv";
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < kLines; ++i) {
            const std::string mode = i % 5 == 4 ? "G" : "H";
            out << *textfile::Utf8ToCp932("\"" + mode + "\",\"26/12/13\"," +
                                          std::to_string(1 + i % 4) +
                                          ",0,30,2,-23,-9,\"満貫\"\r\n");
        }
        std::atexit([] { std::filesystem::remove_all(RecordFile().parent_path()); });
        return path;
    }();
    return file;
}

void BM_ReadRecordFile(benchmark::State& state) {
    const auto& file = RecordFile();
    size_t records = 0, held = 0;
    for (auto _ : state) {
        const auto lines = quorint::ReadRecordFile(file);
        records = lines.size();
        held = lines.capacity() * sizeof(quorint::RecordLine);  // its texts fit in place
        benchmark::DoNotOptimize(lines.data());
    }
    constexpr double kMiB = 1024.0 * 1024.0;
    state.counters["records"] = static_cast<double>(records);
    state.counters["file_MiB"] = static_cast<double>(std::filesystem::file_size(file)) / kMiB;
    // What the result holds; the reader itself keeps one 64 KiB chunk and a line.
    state.counters["result_MiB"] = static_cast<double>(held) / kMiB;
}
BENCHMARK(BM_ReadRecordFile)->Unit(benchmark::kMillisecond);

// The line reader alone: split and parse, no records kept.
void BM_LineReaderOnly(benchmark::State& state) {
    const auto& file = RecordFile();
    for (auto _ : state) {
        textfile::LineReader reader(file);
        size_t n = 0;
        while (auto line = reader.ReadLine()) n += line->size();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_LineReaderOnly)->Unit(benchmark::kMillisecond);

}  // namespace
