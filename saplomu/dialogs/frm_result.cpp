/*
 * Shows who won the hanchan in the outcome colour and both final scores, placed by hand on a fixed
 * 320 px wide board.
 */
#include "frm_result.h"

#include <QLabel>
#include <QPushButton>

#include "board_look.h"
#include "saplomu/engine/result_text.h"

namespace saplomu {
namespace {
constexpr int kWidth = 320;
constexpr int kMargin = 16;
}  // namespace

FrmResult::FrmResult(QWidget* parent, const Game& game) : ui::FixedDialog(parent, QString()) {
    setObjectName(QStringLiteral("frmResult"));
    const ResultText t = MakeResultText(game, game.hanchan.HanchanNo);
    setWindowTitle(Q(t.caption));
    QLabel* lblResult = MakeLabel(this, "lblResult", Q(t.result), 24);
    SetTextColour(lblResult, OutcomeColour(t.colour));
    QLabel* lblPlyScore = MakeLabel(this, "lblPlyScore", Q(t.plyScore), 16);
    QLabel* lblComScore = MakeLabel(this, "lblComScore", Q(t.comScore), 16);
    // Rows stack from y = 16: the result is 40 px tall, then the scores sit at 72 and 100, leaving
    // y = 128 and the button at 144.
    int y = kMargin;
    lblResult->setGeometry(0, y, kWidth, 40);
    lblResult->setAlignment(Qt::AlignCenter);
    y += 40 + kMargin;
    for (QLabel* l : {lblPlyScore, lblComScore}) {
        // Score labels start at x = 32 and are 256 px wide.
        l->setGeometry(kMargin * 2, y, kWidth - 4 * kMargin, 24);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        y += 28;
    }
    auto* cmdClose = AddCloseButton();
    cmdClose->resize(cmdClose->sizeHint().expandedTo(QSize(88, 0)));
    cmdClose->move((kWidth - cmdClose->width()) / 2, y + kMargin);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    PaintBoard(this);
    // The height closes 16 px below the button.
    setFixedSize(kWidth, cmdClose->y() + cmdClose->height() + kMargin);
}

}  // namespace saplomu
