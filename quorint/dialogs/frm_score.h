// frmScore (☆☆ 点数配分 ☆☆): every seat's points before, the change and after, laid
// out round the window as at the table, after a win or an exhaustive draw.
// Open: `quorint::FrmScore(mainWindow, game).exec();` after the engine has filled
// `game.Agari`; "閉じる" (or accept() from outside) closes it. A click on a seat's
// name with Shift and Ctrl held lists that seat's concealed tiles. Changes nothing.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "game.h"
#include "ui/fixed_dialog.h"

namespace quorint {

class FrmScore : public ui::FixedDialog {
    Q_OBJECT
  public:
    FrmScore(QWidget* parent, const Game& game);

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void ShowHand(int seat);

    const Game& game_;
    Dim<QLabel*, 4> lblPlyName{};
    Dim<QLabel*, 4> lblScore{};
    Dim<QLabel*, 4> lblScorePM{};
    Dim<QLabel*, 4> lblScoreResult{};
    Dim<QLabel*, 4> lblAction{};
    Dim<QFrame*, 4> shpWaku{};
    QPushButton* Command1 = nullptr;
};

// "ツモアガリ", "ロンアガリ", "振り込み", "聴牌", "ノー聴" or "" for a seat.
QString ActionText(const Game& game, int seat);
// The title and text of the Shift+Ctrl hand listing of a seat.
QString HandListTitle(const Game& game, int seat);
QString HandListText(const Game& game, int seat);

}  // namespace quorint
