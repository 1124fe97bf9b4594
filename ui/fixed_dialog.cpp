#include "fixed_dialog.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QPushButton>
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

// Some window managers offer minimise on a dialog whatever it asks for, and take the
// main window down with it: the dialog comes straight back, and the main window too.
class MinimiseGuard : public QObject {
  public:
    explicit MinimiseGuard(QWidget* dialog) : QObject(dialog), dialog_(dialog) {
        dialog->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == dialog_ && e->type() == QEvent::WindowStateChange &&
            dialog_->isMinimized()) {
            QTimer::singleShot(0, this, [this] { Restore(); });
        }
        return false;
    }

  private:
    void Restore() {
        if (QWidget* main = MainWindowOf(dialog_->parentWidget()); main && main != dialog_)
            main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
        dialog_->setWindowState(dialog_->windowState() & ~Qt::WindowMinimized);
        dialog_->show();
        dialog_->raise();
        dialog_->activateWindow();
    }

    QWidget* dialog_;
};

}  // namespace

FixedDialog::FixedDialog(QWidget* parent, const QString& title)
    : QDialog(parent, Qt::Dialog | kNoButtons) {
    setWindowTitle(title);
    setModal(true);
    new MinimiseGuard(this);
}

void FixedDialog::FixSizeToLayout() {
    setFixedSize(sizeHint().expandedTo(minimumSize()));
}

QPushButton* FixedDialog::AddCloseButton(const QString& objectName) {
    auto* b = new QPushButton(QStringLiteral("閉じる"), this);
    b->setObjectName(objectName);
    SetCancelButton(b);
    return b;
}

void FixedDialog::SetCancelButton(QAbstractButton* button) {
    cancel_ = button;
}

void FixedDialog::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (cancel_ && cancel_->isVisible() && cancel_->isEnabled()) cancel_->click();
}

int FixedDialog::exec() {
    adjustSize();
    FixSize(this);
    QPointer<QWidget> main = MainWindowOf(parentWidget());
    QPointer<FixedDialog> self(this);
    WaitUntilPlaced(main);
    // The wait runs events: the program may have closed the main window, and this
    // window with it, meanwhile.
    if (!self) return Rejected;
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
    // The window may go while the loop runs.
    QPointer<QWindow> handle = window->windowHandle();
    if (handle->isExposed()) return;
    QElapsedTimer t;
    t.start();
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (!handle || handle->isExposed() || t.elapsed() >= 1000) loop.quit();
    });
    check.start(10);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace ui
