// The record window over a 100,000-line record file: opening it (reading the file and
// showing the first report) and switching reports, offscreen.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <QApplication>
#include <QComboBox>
#include <filesystem>
#include <string>

#include "long_record.h"
#include "quorint/browser/frm_record.h"
#include "ui/app_start.h"

namespace {

std::filesystem::path gRecord;

double MaxRssMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

void BM_OpenRecordWindow(benchmark::State& state) {
    for (auto _ : state) {
        quorint::FrmRecord w(nullptr, "あなた", gRecord);
        benchmark::DoNotOptimize(&w);
    }
    state.counters["max_rss_mb"] = MaxRssMb();
}
BENCHMARK(BM_OpenRecordWindow)->Unit(benchmark::kMillisecond);

// One switch as the user makes it: mode, year or month; each redisplays.
void BM_SwitchReport(benchmark::State& state) {
    quorint::FrmRecord w(nullptr, "あなた", gRecord);
    auto* year = w.findChild<QComboBox*>(QStringLiteral("cmbYear"));
    auto* month = w.findChild<QComboBox*>(QStringLiteral("cmbMonth"));
    auto* mode = w.findChild<QComboBox*>(QStringLiteral("cmbRecMode"));
    int step = 0;
    for (auto _ : state) {
        switch (step++ % 6) {
            case 0:
                mode->setCurrentIndex(1);
                break;  // the month's hanchan
            case 1:
                month->setCurrentIndex(0);
                break;  // the year by month
            case 2:
                year->setCurrentIndex(0);
                break;  // all years
            case 3:
                mode->setCurrentIndex(3);
                break;  // the chart
            case 4:
                year->setCurrentIndex(year->count() - 1);
                break;  // the year's chart
            default:
                mode->setCurrentIndex(0), month->setCurrentIndex(6);  // a month's games
        }
    }
    state.counters["max_rss_mb"] = MaxRssMb();
}
BENCHMARK(BM_SwitchReport)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::PrepareApplication();
    QApplication app(argc, argv);
    ui::StartApplication(app);
    std::string tmpl = (std::filesystem::temp_directory_path() / "recwinbenchXXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return 1;
    gRecord = bench::WriteLongRecord(tmpl);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(tmpl);
    return 0;
}
