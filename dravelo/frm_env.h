// frmEnv (環境設定): the run anchor and keep-last-data.
#pragma once

#include <QCheckBox>
#include <QRadioButton>

#include "dravelo/model/calculator.h"
#include "ui/fixed_dialog.h"

namespace dravelo {

class FrmEnv : public ui::FixedDialog {
    Q_OBJECT
  public:
    FrmEnv(QWidget* parent, const CalEnv& env);
    // The choices, stored by 閉じる.
    CalEnv env() const { return env_; }

  private:
    CalEnv env_;
    QRadioButton* optSyuntuSel[2] = {};
    QCheckBox* chkPastDat = nullptr;
};

}  // namespace dravelo
