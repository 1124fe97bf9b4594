/*
 * Measures a run for the report. Started reads the start-up time from a clock that runs from the
 * start of main. It then starts a 5 ms precise timer, whose ticks record how late each one
 * arrives. The destructor prints these figures with the resident memory, read from /proc and from
 * getrusage. Without a call to Started, the start prints as -1 and the hold as 0.
 */
#include "run_report.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace ui {
namespace {
constexpr int kTickMs = 5;

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // rfind from position 0 matches only at the start of a line. stol skips the spaces after
        // the tag and stops at the unit, so "VmRSS:   51200 kB" gives 51200.
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    // 0 when the status file or its VmRSS line is absent.
    return 0;
}

// The kernel keeps the peak: no polling needed.
long PeakResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
}  // namespace

RunReport::RunReport(const QElapsedTimer& sinceStart) : clock_(sinceStart) {
    tick_.setTimerType(Qt::PreciseTimer);
    tick_.setInterval(kTickMs);
    QObject::connect(&tick_, &QTimer::timeout, [this] { Tick(); });
}

void RunReport::Started() {
    startMs_ = clock_.elapsed();
    lastTick_ = startMs_;
    rssStartKb_ = ResidentKb();
    tick_.start();
}

void RunReport::Tick() {
    const qint64 now = clock_.elapsed();
    // A tick due every 5 ms that arrives 25 ms after the last one counts as a 20 ms hold.
    longestHoldMs_ = std::max(longestHoldMs_, now - lastTick_ - kTickMs);
    lastTick_ = now;
}

RunReport::~RunReport() {
    std::fprintf(stderr,
                 "start %lld ms, event loop held at most %lld ms, resident %ld kB at start, "
                 "%ld kB at peak, %ld kB at the end\n",
                 static_cast<long long>(startMs_), static_cast<long long>(longestHoldMs_),
                 rssStartKb_, PeakResidentKb(), ResidentKb());
}

}  // namespace ui
