// "--report": figures of a run for measuring the program, printed on stderr at the end:
// the start-up time, the longest time the event loop was held, the resident memory.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace saplomu {

class RunReport {
  public:
    // `sinceStart` runs from the start of main.
    explicit RunReport(const QElapsedTimer& sinceStart);
    ~RunReport();
    // The main window is up: the start-up time is taken here.
    void Started();

  private:
    void Tick();

    QElapsedTimer clock_;
    QTimer tick_;
    qint64 startMs_ = -1;
    qint64 lastTick_ = 0;
    qint64 longestGapMs_ = 0;
    long rssStartKb_ = 0, rssPeakKb_ = 0, rssLastKb_ = 0;
};

}  // namespace saplomu
