// frmResult: who won the hanchan just ended, and both final scores.
//
// Open at the end of a hanchan: FrmResult(mainWindow, game).exec(); it reads the
// hanchan record's row of `hanchan.HanchanNo`. 閉じる (or accept() from outside) closes it.
#pragma once

#include "saplomu/engine/game.h"
#include "ui/fixed_dialog.h"

namespace saplomu {

class FrmResult : public ui::FixedDialog {
    Q_OBJECT
  public:
    FrmResult(QWidget* parent, const Game& game);
};

}  // namespace saplomu
