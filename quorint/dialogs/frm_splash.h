// frmSplash: the start picture shown over the main window when the program starts.
// Open: `quorint::FrmSplash(mainWindow).exec();` A click on the picture or any key
// closes it; it changes nothing.
#pragma once

#include "ui/fixed_dialog.h"

class QLabel;

namespace quorint {

class FrmSplash : public ui::FixedDialog {
    Q_OBJECT
  public:
    explicit FrmSplash(QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    QLabel* Image1 = nullptr;
    QWidget* main_ = nullptr;
};

}  // namespace quorint
