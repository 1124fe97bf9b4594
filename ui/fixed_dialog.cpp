#include "fixed_dialog.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "centre.h"

namespace ui {
namespace {

// Qt offers the window manager every function (close included) when a window asks for
// none of minimise, maximise and close. Asking for maximise alone, which a window of
// fixed size cannot do, leaves a title bar with no buttons.
constexpr Qt::WindowFlags kNoButtons =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint;

// The size limits must be in place before the window is mapped: a window manager may
// lay out the frame's buttons only then.
void FixSize(QWidget* w) {
    if (w->minimumSize() == w->maximumSize()) return;
    w->adjustSize();
    w->setFixedSize(w->size());
}

}  // namespace

FixedDialog::FixedDialog(QWidget* parent, const QString& title)
    : QDialog(parent, Qt::Dialog | kNoButtons) {
    setWindowTitle(title);
    setModal(true);
}

void FixedDialog::closeEvent(QCloseEvent* e) {
    e->ignore();
    for (const char* name : {"cmdClose", "cmdCansel"}) {
        auto* b = findChild<QAbstractButton*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        if (b && b->isVisible() && b->isEnabled()) {
            b->click();
            return;
        }
    }
}

int FixedDialog::exec() {
    adjustSize();
    FixSize(this);
    QPointer<QWidget> main = MainWindowOf(parentWidget());
    // Placing may wait in an event loop, where the dialog can go with its parent (the
    // program closing): then there is nothing left to show.
    QPointer<FixedDialog> self(this);
    WaitUntilPlaced(main);
    if (!self) return QDialog::Rejected;
    CentreOn(this, main);
    return QDialog::exec();
}

void SetMainWindowFrame(QWidget* window) {
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
    FixSize(window);
}

void WaitUntilPlaced(QWidget* window) {
    if (!window || !window->isVisible() || !window->windowHandle()) return;
    QWindow* handle = window->windowHandle();
    if (handle->isExposed()) return;
    QElapsedTimer t;
    t.start();
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (handle->isExposed() || t.elapsed() >= 1000) loop.quit();
    });
    check.start(10);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace ui
