// frmSplash: the start picture with the beginner-mode check box; a click on the picture
// or a key closes it.
#pragma once

#include <QCheckBox>

#include "ui/splash.h"

namespace dravelo {

class FrmSplash : public ui::SplashDialog {
    Q_OBJECT
  public:
    FrmSplash(QWidget* parent, bool beginner);
    bool beginner() const { return chkBeginner->isChecked(); }

  private:
    QCheckBox* chkBeginner = nullptr;
};

}  // namespace dravelo
