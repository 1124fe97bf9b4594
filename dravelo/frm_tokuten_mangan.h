// frmTokutenMangan: the limit hands of 5 han and more for both sides.
#pragma once

#include "row_table_window.h"

namespace dravelo {

class FrmTokutenMangan : public RowTableWindow {
    Q_OBJECT
  public:
    FrmTokutenMangan(QWidget* parent, const RefState& s);
};

}  // namespace dravelo
