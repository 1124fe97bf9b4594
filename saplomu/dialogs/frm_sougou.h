// frmSougou (総合結果): the totals of the five hanchan, typed out letter by letter,
// then faces that alternate beside the headings until the window closes.
//
// Open after the fifth hanchan: FrmSougou(mainWindow, game).exec(); it reads the
// hanchan record. The animation runs on a 200 ms timer; 閉じる appears when the texts
// are complete. accept() from outside closes it at any moment and stops the timer.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "saplomu/engine/result_text.h"
#include "ui/fixed_dialog.h"

namespace saplomu {

class FrmSougou : public ui::FixedDialog {
    Q_OBJECT
  public:
    FrmSougou(QWidget* parent, const Game& game);
    static constexpr int kTickMs = 200;
    // One step of the animation (the timer's tick).
    void Tick();

  protected:
    void done(int r) override;

  private:
    bool TypeOne(QLabel* label, const QString& full);

    SougouText text_;
    QTimer timer1_;
    QLabel* lblWinLosCnt = nullptr;
    QLabel* lblTotalScore1 = nullptr;
    QLabel* lblTotalScore2 = nullptr;
    // Left and right faces of 【勝敗数】 and of 【総合得点】.
    QLabel* lblWinLosMidasiL = nullptr;
    QLabel* lblWinLosMidasiR = nullptr;
    QLabel* lblTotalScoreMidasiL = nullptr;
    QLabel* lblTotalScoreMidasiR = nullptr;
    QPushButton* cmdClose = nullptr;
};

}  // namespace saplomu
