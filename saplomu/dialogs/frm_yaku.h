// frmYaku: the yaku of the settled win, their han or yakuman, the total and the points,
// and the sticks and payments.
//
// Open after a win: FrmYaku(mainWindow, game).exec(); it only reads the game (the
// winner, `evalPly`, `agariRes`, the sticks). 閉じる (or accept() from outside) closes it.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "saplomu/engine/game.h"
#include "ui/fixed_dialog.h"

namespace saplomu {

class FrmYaku : public ui::FixedDialog {
    Q_OBJECT
  public:
    FrmYaku(QWidget* parent, const Game& game);

  private:
    QLabel* lblYaku = nullptr;
    QLabel* lblHan = nullptr;
    QLabel* lblScore = nullptr;
    QPushButton* cmdClose = nullptr;
};

}  // namespace saplomu
