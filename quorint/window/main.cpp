/*
 * Parses the command line, prepares Qt and the working folder, builds the main window and runs the
 * event loop. --help prints the usage and exits before Qt is set up. --desktop is read from argv
 * before QApplication exists, and the watch options come from app.arguments(). The exit status is
 * 2 for bad options, 1 when the working folder cannot be entered or any file write failed, and
 * otherwise the event loop's own status.
 */
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "frm_quorint.h"
#include "ui/app_start.h"
#include "ui/desktop_start.h"
#include "ui/run_report.h"
#include "ui/watch_options.h"
#include "ui/write_warning.h"

namespace {
constexpr const char* kUsage = R"(Usage: quorint [--desktop] [--autoplay N [--no-pause]]

麻雀ゲーム「Quorint」: riichi mahjong against three computer players. It keeps its
settings (quorint.ini), records (quorintdat/) and win log in the current folder.

  --desktop      work in the suite's folder ~/.local/share/mahjong-suite (or
                 $XDG_DATA_HOME/mahjong-suite), shared by the three programs and made
                 if missing; the desktop menu entry starts the program this way.
                 Without it the program works in the current folder, or in the
                 suite's folder when the current one cannot be written
  --autoplay N   watch N hanchan (1-5) played by the computer for every seat, all hands
                 face up; the records are written as in a played game and the program
                 ends when the game does (status 1 if a file could not be written)
  --no-pause     with --autoplay: no pauses, result windows close at once
  --report       print the start-up time, the longest event-loop hold and memory use
  --help         this text
)";
// Hanchan a watch may play: a game's length.
constexpr int kMaxWatchedHanchan = 5;
}  // namespace

int main(int argc, char** argv) {
    if (ui::HelpAsked(argc, argv)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // The elapsed timer starts before any Qt setup, so the reported start-up time includes it.
    const bool desktop = ui::TakeDesktopOption(argc, argv);
    QElapsedTimer sinceStart;
    sinceStart.start();
    ui::PrepareApplication();
    QApplication app(argc, argv);
    QString error;
    const auto options = ui::ParseWatchOptions(app.arguments(), kMaxWatchedHanchan, error);
    if (!options) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 2;
    }
    ui::StartApplication(app);
    ui::SetProgramIdentity("Quorint");
    // Watch mode is passed in here; on failure the program returns 1 before any window exists.
    if (!ui::EnterWorkingFolder(desktop, options->autoplay > 0, "quorint")) return 1;
    // Nobody is there to close a box in watch mode.
    if (options->autoplay > 0) ui::ReportWriteFailuresOnStderr("quorint");
    std::optional<ui::RunReport> figures;
    // figures lives in main's scope, so it outlives the timer lambda below, which captures it by
    // reference.
    if (options->report) figures.emplace(sinceStart);
    quorint::FrmQuorint w(*options);
    // Fires once the first window (the splash, or the table in watch mode) is up.
    if (figures) QTimer::singleShot(0, &app, [&figures] { figures->Started(); });
    w.Start();
    const int status = app.exec();
    // A non-zero event-loop status wins; otherwise any failed file write turns a normal exit into
    // 1.
    return status != 0 ? status : ui::AnyWriteFailed() ? 1 : 0;
}
