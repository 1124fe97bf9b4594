#include "input_gate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

namespace quorint {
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

InputGate::InputGate(QWidget* mainWindow) : main_(mainWindow) {
    QCoreApplication::instance()->installEventFilter(this);
}

InputGate::~InputGate() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool InputGate::ForMainWindow(QObject* receiver) const {
    if (!main_) return false;
    if (auto* w = qobject_cast<QWidget*>(receiver)) return w->window() == main_;
    if (auto* win = qobject_cast<QWindow*>(receiver)) return win == main_->windowHandle();
    return false;
}

bool InputGate::eventFilter(QObject* receiver, QEvent* event) {
    if (!closed_ || !IsUserInput(event->type()) || !ForMainWindow(receiver)) return false;
    ++dropped_;
    return true;
}

}  // namespace quorint
