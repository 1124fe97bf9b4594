#include <QApplication>
#include <QElapsedTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "frm_saplomu.h"
#include "run_report.h"
#include "ui/app_start.h"

namespace {
// "--autoplay N" (watch mode: N games played by the computer for both sides),
// "--no-pause" and "--report" (figures of the run on stderr); false on anything else.
bool ParseArgs(int argc, char** argv, saplomu::WatchOptions& w, bool& watchMode, bool& report) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--autoplay" && i + 1 < argc) {
            char* end = nullptr;
            const long n = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || n < 0 || n > 1000) return false;
            w.games = static_cast<int>(n);
            watchMode = true;
        } else if (a == "--no-pause") {
            w.noPause = true;
        } else if (a == "--report") {
            report = true;
        } else {
            return false;
        }
    }
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    saplomu::WatchOptions watch;
    bool watchMode = false, report = false;
    if (!ParseArgs(argc, argv, watch, watchMode, report)) {
        std::fprintf(stderr, "usage: saplomu [--autoplay N] [--no-pause] [--report]\n");
        return 2;
    }
    QElapsedTimer sinceStart;
    sinceStart.start();
    ui::PrepareApplication();
    QApplication app(argc, argv);
    std::optional<saplomu::RunReport> figures;
    if (report) figures.emplace(sinceStart);
    ui::StartApplication(app);
    const auto seed =
        static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    saplomu::FrmSaplomu w(".", watch, seed);
    w.Start(!watchMode && !report);
    if (figures) {
        w.repaint();  // the first paint, before watch mode starts to play
        figures->Started();
    }
    if (watchMode && watch.games == 0) return 0;
    return app.exec();
}
