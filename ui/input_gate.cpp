/*
 * InputGate is an application-wide event filter that Scope installs on entering the outermost
 * level and removes on leaving it. While installed, it swallows and counts the user input aimed at
 * the gated window.
 */
#include "input_gate.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

#include "user_input.h"

namespace ui {
namespace {
QWidget* ActiveModal() {
    // Without a QApplication instance (a core-only application), there are no widgets to be modal,
    // so null is returned.
    return qobject_cast<QApplication*>(QCoreApplication::instance())
               ? QApplication::activeModalWidget()
               : nullptr;
}
}  // namespace

InputGate::Scope::Scope(InputGate& gate) : gate_(gate) {
    if (gate_.depth_++ > 0) return;
    gate_.modal_ = ActiveModal();
    QCoreApplication::instance()->installEventFilter(&gate_);
}

InputGate::Scope::~Scope() {
    if (gate_.depth_ > 1) {
        --gate_.depth_;
        return;
    }
    // Queued input is delivered while the filter is still installed, so it is dropped here instead
    // of reaching the window after removal.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    --gate_.depth_;
    QCoreApplication::instance()->removeEventFilter(&gate_);
}

bool InputGate::Gated(QObject* receiver) const {
    if (!window_) return ActiveModal() == modal_;
    if (auto* w = qobject_cast<QWidget*>(receiver)) return w->window() == window_;
    if (auto* win = qobject_cast<QWindow*>(receiver)) return win == window_->windowHandle();
    return false;
}

bool InputGate::eventFilter(QObject* receiver, QEvent* event) {
    if (depth_ == 0 || !IsUserInput(event->type()) || !Gated(receiver)) return false;
    ++dropped_;
    return true;
}

}  // namespace ui
