// The programs' window frames. Secondary windows: modal, fixed size, a title bar without
// buttons (they close through their own), centred on the main window. Main windows:
// fixed size, minimise and close, no maximise.
#pragma once

#include <QDialog>

namespace ui {

class FixedDialog : public QDialog {
  public:
    FixedDialog(QWidget* parent, const QString& title);
    // Fixes the size, centres on the main window once the window manager has placed it,
    // and runs modally.
    int exec() override;
    // ESC does not close: these windows close through their own buttons.
    void reject() override {}

  protected:
    // Some window managers keep a close button whatever the window asks for: there it
    // acts as the window's own "閉じる" or "キャンセル", and does nothing without one.
    void closeEvent(QCloseEvent* e) override;
};

// The frame of a main window; call once its contents are built.
void SetMainWindowFrame(QWidget* window);

// Waits (briefly, at most a second) until the window manager has put the shown window
// on the screen, so that its position is the final one.
void WaitUntilPlaced(QWidget* window);

}  // namespace ui
