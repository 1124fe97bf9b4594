// frmScore (☆☆ 点数配分 ☆☆): each side's state (winner, discarder, tenpai or not), its
// score before, the change and the score after.
//
// Open after a win or an exhaustive draw: FrmScore(mainWindow, game).exec(); it only
// reads the game (`AgariSide`, `evalPly`, the tenpai flags, `agariRes`). 閉じる (or
// accept() from outside) closes it.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "saplomu/engine/game.h"
#include "ui/fixed_dialog.h"

namespace saplomu {

class FrmScore : public ui::FixedDialog {
    Q_OBJECT
  public:
    FrmScore(QWidget* parent, const Game& game);

  private:
    QPushButton* cmdClose = nullptr;
};

}  // namespace saplomu
