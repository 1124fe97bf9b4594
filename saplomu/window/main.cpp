#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "frm_saplomu.h"
#include "ui/app_start.h"

namespace {
// "--autoplay N" (watch mode: N games played by the computer for both sides) and
// "--no-pause"; false on anything else.
bool ParseArgs(int argc, char** argv, saplomu::WatchOptions& w, bool& watchMode) {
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
        } else {
            return false;
        }
    }
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    saplomu::WatchOptions watch;
    bool watchMode = false;
    if (!ParseArgs(argc, argv, watch, watchMode)) {
        std::fprintf(stderr, "usage: saplomu [--autoplay N] [--no-pause]\n");
        return 2;
    }
    ui::PrepareApplication();
    QApplication app(argc, argv);
    ui::StartApplication(app);
    const auto seed =
        static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    saplomu::FrmSaplomu w(".", watch, seed);
    w.Start(!watchMode);
    if (watchMode && watch.games == 0) return 0;
    return app.exec();
}
