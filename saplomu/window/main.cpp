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
#include "ui/desktop_start.h"
#include "ui/write_warning.h"

namespace {
constexpr const char* kUsage = R"(Usage: saplomu [--desktop] [--autoplay N [--no-pause]]

麻雀ゲーム「Saplomu」: two-player riichi mahjong against the computer. It keeps its
settings (saplomu.ini) and win log (Saplomuアガリ.csv) in the current folder.

  --desktop      work in the suite's folder ~/.local/share/mahjong-suite (or
                 $XDG_DATA_HOME/mahjong-suite), shared by the three programs and made
                 if missing; the desktop menu entry starts the program this way.
                 Without it the program works in the current folder, or in the
                 suite's folder when the current one cannot be written
  --autoplay N   watch N games of five hanchan played by the computer for both sides,
                 both hands face up; the win log is written as in a played game and the
                 program ends when the games do (status 1 if a file could not be written)
  --no-pause     with --autoplay: no pauses, result windows close at once
  --report       print the start-up time, the longest event-loop hold and memory use
  --help         this text
)";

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
    if (ui::HelpAsked(argc, argv)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const bool desktop = ui::TakeDesktopOption(argc, argv);
    saplomu::WatchOptions watch;
    bool watchMode = false, report = false;
    if (!ParseArgs(argc, argv, watch, watchMode, report)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    QElapsedTimer sinceStart;
    sinceStart.start();
    ui::PrepareApplication();
    QApplication app(argc, argv);
    std::optional<saplomu::RunReport> figures;
    if (report) figures.emplace(sinceStart);
    ui::StartApplication(app);
    ui::SetProgramIdentity("Saplomu");
    if (!ui::EnterWorkingFolder(desktop, watchMode, "saplomu")) return 1;
    // Nobody is there to close a box in watch mode.
    if (watchMode) ui::ReportWriteFailuresOnStderr("saplomu");
    const auto seed =
        static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    saplomu::FrmSaplomu w(".", watch, seed);
    w.Start(!watchMode && !report);
    if (figures) {
        w.repaint();  // the first paint, before watch mode starts to play
        figures->Started();
    }
    if (watchMode && watch.games == 0) return 0;
    const int status = app.exec();
    return status != 0 ? status : ui::AnyWriteFailed() ? 1 : 0;
}
