#include "input_drop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include "ui/user_input.h"

namespace saplomu {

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
    if (!ui::IsUserInput(event->type())) return false;
    if (auto* w = qobject_cast<QWidget*>(receiver)) return w->window() == window_;
    if (auto* win = qobject_cast<QWindow*>(receiver)) return win == window_->windowHandle();
    return false;
}

}  // namespace saplomu
