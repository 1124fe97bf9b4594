#include "centre.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <algorithm>

namespace ui {

void CentreOn(QWidget* dialog, QWidget* mainWindow) {
    if (!dialog) return;
    // Not shown yet and never sized: take the size it will show at.
    if (!dialog->isVisible() && !dialog->testAttribute(Qt::WA_Resized)) dialog->adjustSize();
    QRect target = dialog->frameGeometry();
    // Before the window manager has framed the dialog its frame is not counted yet: take
    // the main window's, which the same window manager drew, so that the framed dialog
    // sits on the centre and not a title bar's height below it.
    if (mainWindow && target == dialog->geometry() &&
        !(dialog->windowFlags() & Qt::FramelessWindowHint)) {
        const QWidget* m = mainWindow->window();
        const QRect outer = m->frameGeometry(), inner = m->geometry();
        target.adjust(outer.left() - inner.left(), outer.top() - inner.top(),
                      outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    QScreen* screen = nullptr;
    if (mainWindow) {
        target.moveCenter(mainWindow->window()->frameGeometry().center());
        screen = mainWindow->window()->screen();
    }
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) {
        // Keep the title bar reachable even when the main window hangs off the screen.
        const QRect avail = screen->availableGeometry();
        if (!mainWindow) target.moveCenter(avail.center());
        target.moveLeft(std::clamp(target.left(), avail.left(),
                                   std::max(avail.left(), avail.right() - target.width() + 1)));
        target.moveTop(std::clamp(target.top(), avail.top(),
                                  std::max(avail.top(), avail.bottom() - target.height() + 1)));
    }
    dialog->move(target.topLeft());
}

QWidget* MainWindowOf(QWidget* widget) {
    QWidget* top = widget ? widget->window() : nullptr;
    while (top && top->parentWidget()) top = top->parentWidget()->window();
    if (top) return top;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
    }
    return nullptr;
}

}  // namespace ui
