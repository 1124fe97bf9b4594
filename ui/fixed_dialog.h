// The programs' secondary windows: modal, no close box, centred on the main window.
#pragma once

#include <QDialog>

namespace ui {

class FixedDialog : public QDialog {
  public:
    FixedDialog(QWidget* parent, const QString& title);
    // Centres on the main window and runs modally.
    int exec() override;
    // ESC does not close: these windows close through their own buttons.
    void reject() override {}
};

}  // namespace ui
