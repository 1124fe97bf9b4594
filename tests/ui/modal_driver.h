// Drives a modal dialog from inside its own event loop, the way a user would.
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

// Calls `act` with the first modal widget of type T that opens, then stops watching.
template <class T>
void WhenModal(std::function<void(T*)> act) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        act(dialog);
    });
    timer->start();
}
