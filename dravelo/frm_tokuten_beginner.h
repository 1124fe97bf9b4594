// frmTokutenBeginner: the beginner's points by han alone, and in a result what each
// player pays.
#pragma once

#include "row_table_window.h"

namespace dravelo {

class FrmTokutenBeginner : public RowTableWindow {
    Q_OBJECT
  public:
    FrmTokutenBeginner(QWidget* parent, const RefState& s);

  private:
    QString AgariText(int row) const;
};

}  // namespace dravelo
