// The programs' window frames. Secondary windows: modal, fixed size, a title bar without
// buttons (they close through their own), centred on the main window. Main windows:
// fixed size, minimise and close, no maximise.
#pragma once

#include <QDialog>
#include <QPointer>

class QAbstractButton;
class QPushButton;

namespace ui {

class FixedDialog : public QDialog {
  public:
    FixedDialog(QWidget* parent, const QString& title);
    // Fixes the size, centres on the main window once the window manager has placed it,
    // and runs modally.
    int exec() override;
    // ESC does not close: these windows close through their own buttons.
    void reject() override {}

    // The window's "閉じる" button (named `objectName`), made its cancel button; the caller
    // places it and connects what it does.
    // Fixes the window at its layout's size, or at its minimum size where that is larger;
    // constructors call it once their contents are built (exec() does it otherwise).
    void FixSizeToLayout();
    QPushButton* AddCloseButton(const QString& objectName = QStringLiteral("cmdClose"));
    // The button a close request from the frame presses. A close from the frame is always
    // a cancel: it never presses a button that goes on (such as "ゲーム開始").
    void SetCancelButton(QAbstractButton* button);

  protected:
    // Some window managers keep a close button whatever the window asks for: there it
    // presses the cancel button, and does nothing without one.
    void closeEvent(QCloseEvent* e) override;

  private:
    QPointer<QAbstractButton> cancel_;
};

// The frame of a main window; call once its contents are built.
void SetMainWindowFrame(QWidget* window);

// Waits (briefly, at most a second) until the window manager has put the shown window
// on the screen, so that its position is the final one.
void WaitUntilPlaced(QWidget* window);

}  // namespace ui
