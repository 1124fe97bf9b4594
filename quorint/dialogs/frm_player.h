// frmPlayer: the names dialog that starts a game (names, hanchan count, game speed).
// Open: `quorint::RunFrmPlayer(mainWindow, game)` shows it modally and, on
// "ゲーム開始", stores the names, `SiaiSum` and `GameSpeed` in `game.Set`, writes
// "quorint.ini" and returns true; the caller then starts the game. On "取り消し" it
// returns false and changes nothing. The class alone (`FrmPlayer(parent, game)`,
// exec() == Accepted, settings()) reads the game and changes nothing.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "game.h"
#include "ui/fixed_dialog.h"

namespace quorint {

class FrmPlayer : public ui::FixedDialog {
    Q_OBJECT
  public:
    FrmPlayer(QWidget* parent, const Game& game);
    // The settings with the accepted names, count and speed.
    const Settings& settings() const { return set_; }

  private:
    void CloseClicked();

    Settings set_;
    QLineEdit* txtPlyName[5] = {};  // 1-4
    QComboBox* cmbPly1Name = nullptr;
    QComboBox* cmbSiaiSum = nullptr;
    QComboBox* cmbGameSpeed = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdCancel = nullptr;
};

bool RunFrmPlayer(QWidget* parent, Game& game);

}  // namespace quorint
