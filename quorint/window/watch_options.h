// The program's command line: watch mode plays whole hanchan with the computer thinking
// for every seat.
#pragma once

#include <QStringList>
#include <optional>

namespace quorint {

struct WatchOptions {
    int autoplay = 0;  // hanchan to play and watch; 0 a normal game
    bool noPause = false;
    bool report = false;  // print the longest event-loop gap and the peak memory at the end
};

// nullopt and a message for an unknown option or a count outside 1-5.
std::optional<WatchOptions> ParseWatchOptions(const QStringList& args, QString& error);

}  // namespace quorint
