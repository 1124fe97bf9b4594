#include "input_drop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

namespace saplomu {
namespace {
bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
            return true;
        default:
            return false;
    }
}
}  // namespace

InputDrop::Scope::Scope(InputDrop& d) : d_(d) {
    if (d_.depth_++ == 0) QCoreApplication::instance()->installEventFilter(&d_);
}

InputDrop::Scope::~Scope() {
    if (d_.depth_ > 1) {
        --d_.depth_;
        return;
    }
    // Input that waited in the queues (held back by the pauses, or not read yet while
    // the engine ran) is delivered now, and dropped.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    --d_.depth_;
    QCoreApplication::instance()->removeEventFilter(&d_);
}

bool InputDrop::eventFilter(QObject* receiver, QEvent* event) {
    if (!IsUserInput(event->type())) return false;
    if (auto* w = qobject_cast<QWidget*>(receiver)) return w->window() == window_;
    if (auto* win = qobject_cast<QWindow*>(receiver)) return win == window_->windowHandle();
    return false;
}

}  // namespace saplomu
