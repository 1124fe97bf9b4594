// frmQuesEnv (問題集環境): how the fu of an answer is typed.
#pragma once

#include <QRadioButton>

#include "ui/fixed_dialog.h"

namespace dravelo {

class FrmQuesEnv : public ui::FixedDialog {
    Q_OBJECT
  public:
    // locked: a question set is running and the choice cannot change.
    FrmQuesEnv(QWidget* parent, int kihonhuMode, bool locked);
    int kihonhuMode() const { return mode_; }

  private:
    int mode_;
    QRadioButton* optKihonhu[2] = {};
};

}  // namespace dravelo
