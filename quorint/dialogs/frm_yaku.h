// frmYaku: the yaku, han and score of the win just settled, and the sticks and point
// changes. Open: `quorint::FrmYaku(mainWindow, game).exec();` after the engine has
// settled a win (`game.Agari` filled); "閉じる" (or accept() from outside) closes it.
// It reads the game and changes nothing.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "game.h"
#include "ui/fixed_dialog.h"

namespace quorint {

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

// The caption, the two columns and the sticks-and-changes text of a settled win.
QString YakuCaption(const Game& game);
QString YakuColumn(const Game& game);
QString HanColumn(const Game& game);
QString ScoreChangeText(const Game& game);

}  // namespace quorint
