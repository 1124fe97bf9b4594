#include "pacing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "input_gate.h"

namespace ui {
namespace {
constexpr double kLongestWaitSec = 3600.0;  // a pause never holds the window longer

int& DroppedByPauses() {
    static int dropped = 0;
    return dropped;
}

// The pauses running now, innermost last.
std::vector<QEventLoop*>& Running() {
    static std::vector<QEventLoop*> loops;
    return loops;
}
}  // namespace

int InputDroppedByPauses() {
    return DroppedByPauses();
}

void WakePauses() {
    for (QEventLoop* loop : Running()) loop->quit();
}

void WaitSec(double seconds, const std::function<bool()>& stop) {
    const double wait = std::isnan(seconds) ? 0.0 : std::clamp(seconds, 0.0, kLongestWaitSec);
    const auto ms = static_cast<int>(std::lround(wait * 1000.0));
    auto stopped = [&stop] { return stop && stop(); };
    if (!QCoreApplication::instance()) {
        if (!stopped()) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return;
    }
    // Input that reaches the program during the pause is dropped: the event loop holds
    // back window-system input, which goes through the gate as the pause ends; input the
    // program posts or sends is caught as it comes.
    InputGate gate;
    {
        InputGate::Scope closed(gate);
        QElapsedTimer clock;
        clock.start();
        for (qint64 left = ms; left > 0 && !stopped(); left = ms - clock.elapsed()) {
            QEventLoop loop;
            QTimer timer;
            timer.setSingleShot(true);
            timer.setTimerType(Qt::PreciseTimer);
            QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
            timer.start(static_cast<int>(left));
            Running().push_back(&loop);
            loop.exec(QEventLoop::ExcludeUserInputEvents);
            Running().erase(std::find(Running().begin(), Running().end(), &loop));
        }
    }
    DroppedByPauses() += gate.Dropped();
}

}  // namespace ui
