/*
 * Turns the program's arguments into watch options, stopping at the first bad one with a message
 * in error.
 */
#include "watch_options.h"

namespace quorint {

std::optional<WatchOptions> ParseWatchOptions(const QStringList& args, QString& error) {
    WatchOptions o;
    // Index 0 is the program name, so parsing starts at 1.
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == "--autoplay") {
            bool ok = false;
            // The count consumes the next argument; with none left ok stays false, so a bare
            // trailing --autoplay is refused.
            const int n = i + 1 < args.size() ? args[++i].toInt(&ok) : 0;
            if (!ok || n < 1 || n > 5) {
                error = "--autoplay takes a number of hanchan from 1 to 5";
                return std::nullopt;
            }
            o.autoplay = n;
        } else if (a == "--no-pause") {
            o.noPause = true;
        } else if (a == "--report") {
            o.report = true;
        } else {
            error =
                "unknown option " + a + "\nusage: quorint [--autoplay N [--no-pause]] [--report]";
            return std::nullopt;
        }
    }
    // Checked after the loop, so --no-pause may come before --autoplay on the line.
    if (o.noPause && o.autoplay == 0) {
        error = "--no-pause is for watch mode (--autoplay N)";
        return std::nullopt;
    }
    return o;
}

}  // namespace quorint
