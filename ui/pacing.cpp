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
#include <memory>
#include <thread>
#include <vector>

namespace ui {
namespace {
constexpr double kLongestWaitSec = 3600.0;  // a pause never holds the window longer

bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
            return true;
        default:
            return false;
    }
}

// The event loop already holds back input from the window system; this also holds back
// input that was posted or sent by the program itself, and hands it all back afterwards,
// so no click can re-enter the game while it pauses.
// A dialog opened during the pause (from a timer) gets its input as usual.
class InputHold : public QObject {
  public:
    InputHold() : modal_(ActiveModal()) { QCoreApplication::instance()->installEventFilter(this); }
    ~InputHold() override {
        QCoreApplication::instance()->removeEventFilter(this);
        for (auto& [receiver, event] : held_) {
            if (receiver) QCoreApplication::postEvent(receiver, event.release());
        }
    }

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!IsUserInput(event->type()) || ActiveModal() != modal_) return false;
        held_.emplace_back(receiver, std::unique_ptr<QEvent>(event->clone()));
        return true;
    }

  private:
    static QWidget* ActiveModal() {
        return qobject_cast<QApplication*>(QCoreApplication::instance())
                   ? QApplication::activeModalWidget()
                   : nullptr;
    }

    QPointer<QWidget> modal_;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
};
}  // namespace

void WaitSec(double seconds) {
    const double wait = std::isnan(seconds) ? 0.0 : std::clamp(seconds, 0.0, kLongestWaitSec);
    const auto ms = static_cast<int>(std::lround(wait * 1000.0));
    if (!QCoreApplication::instance()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return;
    }
    InputHold hold;
    if (ms == 0) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(ms);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace ui
