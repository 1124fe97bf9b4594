// "--report": figures of a run for measuring a program, printed on stderr when the
// report ends: the start-up time, the longest time the event loop was held, and the
// resident memory at start and at its peak.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace ui {

class RunReport {
  public:
    // `sinceStart` runs from the start of main.
    explicit RunReport(const QElapsedTimer& sinceStart);
    ~RunReport();
    RunReport(const RunReport&) = delete;
    RunReport& operator=(const RunReport&) = delete;
    // The main window is up: the start-up time is taken here and the event loop watched
    // from now on.
    void Started();
    // The longest hold seen so far, in milliseconds beyond the watch's own interval.
    qint64 LongestHoldMs() const { return longestHoldMs_; }

  private:
    void Tick();

    QElapsedTimer clock_;
    QTimer tick_;
    qint64 startMs_ = -1;
    qint64 lastTick_ = 0;
    qint64 longestHoldMs_ = 0;
    long rssStartKb_ = 0;
};

}  // namespace ui
