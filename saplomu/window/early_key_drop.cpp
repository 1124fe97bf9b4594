/*
 * Installs an application-wide event filter for the object's lifetime. It starts a timer when the
 * watched window is shown, then drops key presses, releases and shortcut overrides aimed at that
 * window or any widget in it until kHoldMs has passed.
 */
#include "early_key_drop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace saplomu {

EarlyKeyDrop::EarlyKeyDrop(QWidget& window) : window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
}

EarlyKeyDrop::~EarlyKeyDrop() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool EarlyKeyDrop::eventFilter(QObject* receiver, QEvent* event) {
    if (receiver == &window_ && event->type() == QEvent::Show) sinceShown_.start();
    const QEvent::Type t = event->type();
    if (t != QEvent::KeyPress && t != QEvent::KeyRelease && t != QEvent::ShortcutOverride) {
        return false;
    }
    auto* w = qobject_cast<QWidget*>(receiver);
    if (w == nullptr || w->window() != &window_) return false;
    // Before the first Show the timer is invalid, so keys are dropped then as well.
    return !sinceShown_.isValid() || sinceShown_.elapsed() < kHoldMs;
}

}  // namespace saplomu
