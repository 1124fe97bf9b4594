/*
 * Program entry: prints the usage on --help, parses the watch and report options, enters the
 * working folder, then builds the main window and runs the event loop. The exit status is 0 after
 * the usage, 2 when the options do not parse and 1 when the working folder cannot be entered.
 * Otherwise it is the event loop's own status, or, when that is 0, 1 if any file write failed.
 */
#include <QApplication>
#include <QElapsedTimer>
#include <chrono>
#include <cstdio>
#include <optional>

#include "frm_saplomu.h"
#include "ui/app_start.h"
#include "ui/desktop_start.h"
#include "ui/run_report.h"
#include "ui/watch_options.h"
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
  --autoplay N   watch N games (1-1000) of five hanchan played by the computer for both sides,
                 both hands face up; the win log is written as in a played game and the
                 program ends when the games do (status 1 if a file could not be written)
  --no-pause     with --autoplay: no pauses, result windows close at once
  --report       print the start-up time, the longest event-loop hold and memory use
  --help         this text
)";

// Games a watch may play.
constexpr int kMaxWatchedGames = 1000;
}  // namespace

int main(int argc, char** argv) {
    if (ui::HelpAsked(argc, argv)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const bool desktop = ui::TakeDesktopOption(argc, argv);
    // The clock starts before QApplication is built, so the reported start-up time includes Qt's
    // own start.
    QElapsedTimer sinceStart;
    sinceStart.start();
    ui::PrepareApplication();
    QApplication app(argc, argv);
    QString error;
    const auto options = ui::ParseWatchOptions(app.arguments(), kMaxWatchedGames, error);
    if (!options) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 2;
    }
    std::optional<ui::RunReport> figures;
    // The report exists only with --report and is given the clock that has run since main began.
    if (options->report) figures.emplace(sinceStart);
    ui::StartApplication(app);
    const bool watchMode = options->autoplay > 0;
    ui::SetProgramIdentity("Saplomu");
    if (!ui::EnterWorkingFolder(desktop, watchMode, "saplomu")) return 1;
    // Nobody is there to close a box in watch mode.
    if (watchMode) ui::ReportWriteFailuresOnStderr("saplomu");
    // The seed is taken from the system clock, so runs started at different ticks get different
    // seeds.
    const auto seed =
        static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    saplomu::FrmSaplomu w(".", *options, seed);
    // The splash is shown only in a normal run; watch mode and --report start without it.
    w.Start(!watchMode && !options->report);
    if (figures) {
        w.repaint();  // the first paint, before watch mode starts to play
        figures->Started();
    }
    const int status = app.exec();
    return status != 0 ? status : ui::AnyWriteFailed() ? 1 : 0;
}
