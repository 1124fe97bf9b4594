// frmKiroku (半荘記録): the points and the outcome of each hanchan of the game.
//
// Open at the end of a hanchan or from the menu: FrmKiroku(mainWindow, game).exec();
// which rows are filled and the button's caption follow `GameMode` (2 during a hand
// leaves the running hanchan out). The button (or accept() from outside) closes it.
#pragma once

#include "saplomu/engine/game.h"
#include "ui/fixed_dialog.h"

namespace saplomu {

class FrmKiroku : public ui::FixedDialog {
    Q_OBJECT
  public:
    FrmKiroku(QWidget* parent, const Game& game);
};

}  // namespace saplomu
