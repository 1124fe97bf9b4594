/*
 * Parses the watch-mode command line into WatchOptions. It skips the program name at args[0] and
 * stops at the first bad option, leaving a message in `error`. The check between --no-pause and
 * --autoplay runs only after every argument is read, so the options may come in any order.
 */
#include "watch_options.h"

#include <QFileInfo>

namespace ui {

std::optional<WatchOptions> ParseWatchOptions(const QStringList& args, int max, QString& error) {
    const QString program = args.isEmpty() ? QString() : QFileInfo(args[0]).fileName();
    WatchOptions o;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--autoplay")) {
            bool ok = false;
            // A trailing "--autoplay" with no count leaves ok false and fails like a non-number.
            // The ++i consumes the count, so it is never taken for an option; a repeated
            // --autoplay keeps the last count.
            const int n = i + 1 < args.size() ? args[++i].toInt(&ok) : 0;
            if (!ok || n < 1 || n > max) {
                error = QStringLiteral("--autoplay takes a number from 1 to %1").arg(max);
                return std::nullopt;
            }
            o.autoplay = n;
        } else if (a == QLatin1String("--no-pause")) {
            o.noPause = true;
        } else if (a == QLatin1String("--report")) {
            o.report = true;
        } else {
            error = QStringLiteral(
                        "unknown option %1\nusage: %2 [--autoplay N [--no-pause]] "
                        "[--report]")
                        .arg(a, program);
            return std::nullopt;
        }
    }
    if (o.noPause && o.autoplay == 0) {
        error = QStringLiteral("--no-pause is for watch mode (--autoplay N)");
        return std::nullopt;
    }
    return o;
}

}  // namespace ui
