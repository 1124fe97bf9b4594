// frmRyukyoku (☆☆ 荒牌 ☆☆): the notice of an exhaustive draw.
//
// Open: FrmRyukyoku(mainWindow).exec(); 閉じる (or accept() from outside) closes it.
#pragma once

#include "ui/fixed_dialog.h"

namespace saplomu {

class FrmRyukyoku : public ui::FixedDialog {
    Q_OBJECT
  public:
    explicit FrmRyukyoku(QWidget* parent);
};

}  // namespace saplomu
