// frmKekka: the standings of the hanchan just ended ("半荘終了") or of the whole game
// ("総合順位", with the closing comment in the caption).
// Open: `quorint::FrmKekka(mainWindow, game, quorint::KekkaMode::Hanchan).exec();` for
// ResultWindow::HanchanResult (reads `game.LastHanchan`), `KekkaMode::Game` for
// ResultWindow::GameResult (reads `game.Result` and `game.Siai`). "閉じる" (or
// accept() from outside) closes it. It changes nothing: the engine has already set
// `OpenMode` for five firsts and shows the bonus message itself.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "game.h"
#include "ui/fixed_dialog.h"

namespace quorint {

enum class KekkaMode { Hanchan, Game };

class FrmKekka : public ui::FixedDialog {
    Q_OBJECT
  public:
    FrmKekka(QWidget* parent, const Game& game, KekkaMode mode);

  private:
    QLabel* lblHappyou = nullptr;
    Dim<QLabel*, 5> lblJyuni{};  // 0 the heading, 1-4 the rows (index + 1)
    Dim<QLabel*, 5> lblPlyName{};
    Dim<QLabel*, 5> lblScorePM{};
    QPushButton* cmdClose = nullptr;
};

QString KekkaCaption(const Game& game, KekkaMode mode);

}  // namespace quorint
