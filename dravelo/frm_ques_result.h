// frmQuesResult: the total of a question set and a comment on it.
#pragma once

#include "ui/fixed_dialog.h"

namespace dravelo {

class FrmQuesResult : public ui::FixedDialog {
    Q_OBJECT
  public:
    FrmQuesResult(QWidget* parent, int points);
};

}  // namespace dravelo
