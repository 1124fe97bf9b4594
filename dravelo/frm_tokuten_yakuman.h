// frmTokutenYakuman: yakuman and its multiples for both sides.
#pragma once

#include "row_table_window.h"

namespace dravelo {

class FrmTokutenYakuman : public RowTableWindow {
    Q_OBJECT
  public:
    FrmTokutenYakuman(QWidget* parent, const RefState& s);
};

}  // namespace dravelo
