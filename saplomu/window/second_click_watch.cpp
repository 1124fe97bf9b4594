/*
 * Watches, as an application-wide event filter, for the first double click on the table and calls
 * onSecond_ for that one only; it never consumes the event, so later filters still see it.
 */
#include "second_click_watch.h"

#include <QCoreApplication>
#include <QEvent>

namespace saplomu {

SecondClickWatch::SecondClickWatch(QObject& table, std::function<void()> onSecond)
    : table_(table), onSecond_(std::move(onSecond)) {
    QCoreApplication::instance()->installEventFilter(this);
}

SecondClickWatch::~SecondClickWatch() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool SecondClickWatch::eventFilter(QObject* receiver, QEvent* event) {
    if (receiver == &table_ && event->type() == QEvent::MouseButtonDblClick && !seen_) {
        seen_ = true;
        onSecond_();
    }
    return false;  // the input drop still drops it
}

}  // namespace saplomu
