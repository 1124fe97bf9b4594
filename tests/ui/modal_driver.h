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

// Delivers every event posted so far (a queued box opens then) and returns how many
// modal widgets of type T opened meanwhile, each handed to `close`. For checks that
// nothing else happened, without waiting a guessed time.
template <class T>
int ModalsFromPostedEvents(std::function<void(T*)> close) {
    int opened = 0;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&opened, close] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        ++opened;
        close(dialog);
    });
    watch.start();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return opened;
}
