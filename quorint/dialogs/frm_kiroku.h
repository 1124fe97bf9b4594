// frmKiroku (☆☆ 半荘記録 ☆☆): the points of every entrant in each hanchan of the game
// so far and their totals.
// Open: `quorint::FrmKiroku(mainWindow, game, played).exec();` with `played` the
// hanchan already finished: `game.SiaiNo` at the end of a hanchan
// (ResultWindow::Kiroku), `game.SiaiNo - 1` from the menu "半荘記録(&H)..." during a
// hanchan. "閉じる" (or accept() from outside) closes it; it changes nothing.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "game.h"
#include "ui/fixed_dialog.h"

namespace quorint {

class FrmKiroku : public ui::FixedDialog {
    Q_OBJECT
  public:
    FrmKiroku(QWidget* parent, const Game& game, int played);
    int exec() override;  // centred on the main window, then moved down a little

  private:
    Dim<QLabel*, 4> lblPlyName{};
    Dim<QLabel*, 5> lblSiaiNo{};
    Dim<Dim<QLabel*, 5>, 4> lblScorePoint{};  // [entrant][hanchan]
    Dim<QLabel*, 4> lblPlyScorePointSum{};
    QPushButton* cmdClose = nullptr;
};

}  // namespace quorint
