/*
 * Installs an application-wide event filter. While the gate is closed, it swallows user-input
 * events aimed at the main window's widgets or its native window and counts them; every other
 * event passes.
 */
#include "input_gate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include "ui/user_input.h"

namespace quorint {

InputGate::InputGate(QWidget* mainWindow) : main_(mainWindow) {
    QCoreApplication::instance()->installEventFilter(this);
}

InputGate::~InputGate() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool InputGate::ForMainWindow(QObject* receiver) const {
    if (!main_) return false;
    // A widget matches through its top-level window: children of the main window are covered,
    // while a dialog, being its own top-level window, is not.
    if (auto* w = qobject_cast<QWidget*>(receiver)) return w->window() == main_;
    if (auto* win = qobject_cast<QWindow*>(receiver)) return win == main_->windowHandle();
    return false;
}

bool InputGate::eventFilter(QObject* receiver, QEvent* event) {
    if (!closed_ || !ui::IsUserInput(event->type()) || !ForMainWindow(receiver)) return false;
    ++dropped_;
    return true;
}

}  // namespace quorint
