// frmSplash: the start picture with the beginner-mode check box; a click on the picture
// closes it.
#pragma once

#include <QCheckBox>

#include "click_label.h"
#include "ui/fixed_dialog.h"

namespace dravelo {

class FrmSplash : public ui::FixedDialog {
    Q_OBJECT
  public:
    FrmSplash(QWidget* parent, bool beginner);
    bool beginner() const { return beginner_; }

  private:
    bool beginner_;
    ClickLabel* imgSplash = nullptr;
    QCheckBox* chkBeginner = nullptr;
};

}  // namespace dravelo
