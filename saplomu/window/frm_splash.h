// frmSplash: the start picture, borderless, centred on the main window; a click on the
// picture closes it.
#pragma once

#include <QDialog>
#include <QLabel>

namespace saplomu {

class FrmSplash : public QDialog {
  public:
    explicit FrmSplash(QWidget* parent);
    int exec() override;

  protected:
    void mousePressEvent(QMouseEvent*) override;

  private:
    QLabel* Image1 = nullptr;
};

}  // namespace saplomu
