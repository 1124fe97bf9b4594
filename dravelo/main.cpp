/*
 * Starts the program. For --help it prints the usage and exits; otherwise it reads --desktop, sets
 * up Qt, enters the working folder and runs the main window until the event loop ends.
 */
#include <QApplication>
#include <cstdio>

#include "frm_dravelo.h"
#include "ui/app_start.h"
#include "ui/desktop_start.h"

namespace {
constexpr const char* kUsage = R"(Usage: dravelo [--desktop]

麻雀計算「Dravelo」: a riichi-mahjong score calculator and scoring trainer. It keeps its
settings (dravelo.ini), data files (dravelodat/) and reads the games' win logs in the
current folder.

  --desktop   work in the suite's folder ~/.local/share/mahjong-suite (or
              $XDG_DATA_HOME/mahjong-suite), shared by the three programs and made
              if missing; the desktop menu entry starts the program this way.
              Without it the program works in the current folder, or in the
              suite's folder when the current one cannot be written
  --help      this text
)";
}  // namespace

int main(int argc, char** argv) {
    // Help is answered before any Qt object is created.
    if (ui::HelpAsked(argc, argv)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // The option is read before QApplication is built from argv.
    const bool desktop = ui::TakeDesktopOption(argc, argv);
    ui::PrepareApplication();
    QApplication app(argc, argv);
    ui::StartApplication(app);
    ui::SetProgramIdentity("Dravelo");
    // The working folder is chosen before FrmDravelo is constructed.
    ui::EnterWorkingFolder(desktop, false, "dravelo");
    dravelo::FrmDravelo w;
    w.Start(true);
    return app.exec();
}
