// The games' watch-mode options: "--autoplay N" plays N rounds (hanchan for Quorint,
// games for Saplomu) with the computer thinking for every seat, "--no-pause" plays them
// without pauses, "--report" prints figures of the run on stderr.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace ui {

struct WatchOptions {
    int autoplay = 0;  // rounds to play and watch; 0 a normal game
    bool noPause = false;
    bool report = false;
};

// `args` as QCoreApplication::arguments() gives them (the program first); N runs from 1
// to `max`. Nothing, and a message for stderr, for an unknown option, a count out of
// range or "--no-pause" without "--autoplay".
std::optional<WatchOptions> ParseWatchOptions(const QStringList& args, int max, QString& error);

}  // namespace ui
