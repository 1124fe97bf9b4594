#include "pacing.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "user_input.h"

namespace ui {
namespace {
constexpr double kLongestWaitSec = 3600.0;  // a pause never holds the window longer

// Input that reaches the program during a pause is dropped, never delivered afterwards:
// a click made while the computer plays must not act on the user's next turn. The event
// loop holds back window-system input, which is flushed into this filter at the end of the
// pause; input the program posts or sends is caught as it comes.
// A dialog opened during the pause (from a timer) gets its input as usual.
class InputDrop : public QObject {
  public:
    InputDrop() : modal_(ActiveModal()) { QCoreApplication::instance()->installEventFilter(this); }
    ~InputDrop() override { QCoreApplication::instance()->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        return IsUserInput(event->type()) && ActiveModal() == modal_;
    }

  private:
    static QWidget* ActiveModal() {
        return qobject_cast<QApplication*>(QCoreApplication::instance())
                   ? QApplication::activeModalWidget()
                   : nullptr;
    }

    QPointer<QWidget> modal_;
};
}  // namespace

void WaitSec(double seconds) {
    const double wait = std::isnan(seconds) ? 0.0 : std::clamp(seconds, 0.0, kLongestWaitSec);
    const auto ms = static_cast<int>(std::lround(wait * 1000.0));
    if (!QCoreApplication::instance()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return;
    }
    InputDrop drop;
    if (ms > 0) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(ms);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // What the window system held back meanwhile goes through the filter now.
    QCoreApplication::processEvents();
}

}  // namespace ui
