/*
 * Builds the standings window shown at the end of a hanchan or of the whole game. KekkaCaption
 * picks the title. The constructor fills a three-column board of place, name and points under a
 * heading. In hanchan mode it reads game.LastHanchan; in game mode it reads game.Result, with
 * names from game.Set. The only button accepts the dialog, and nothing in the game is changed.
 */
#include "frm_kekka.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "dialog_text.h"
#include "fit_caption.h"
#include "result_board.h"

namespace quorint {

// Hanchan mode has a fixed caption. Game mode frames the closing comment that ClosingCommentIndex
// picks from the hanchan records and the number of hanchan set, with two spaces before the closing
// stars.
QString KekkaCaption(const Game& game, KekkaMode mode) {
    if (mode == KekkaMode::Hanchan) return QStringLiteral("☆☆ お疲れさまでした ☆☆");
    const int comment = ClosingCommentIndex(game.Siai, game.Set.SiaiSum);
    return QStringLiteral("☆☆ ") + Q(ClosingComment(comment)) + QStringLiteral("  ☆☆");
}

FrmKekka::FrmKekka(QWidget* parent, const Game& game, KekkaMode mode)
    : ui::FixedDialog(parent, KekkaCaption(game, mode)) {
    setObjectName(QStringLiteral("frmKekka"));
    QWidget* board = MakeBoard(this);
    auto* grid = new QGridLayout(board);
    grid->setContentsMargins(24, 16, 24, 16);
    grid->setHorizontalSpacing(28);
    grid->setVerticalSpacing(8);
    const bool hanchan = mode == KekkaMode::Hanchan;
    lblHappyou = BoardLabel(board, QStringLiteral("lblHappyou"),
                            hanchan ? QStringLiteral("半荘終了") : QStringLiteral("総合順位"),
                            kBoardYellow, Qt::AlignCenter, 24);
    grid->addWidget(lblHappyou, 0, 0, 1, 3);
    // Index 1 of each label array holds the column headings, and places 1 to 4 go to indices 2 to
    // 5. That makes the index equal to the grid row used below; row 0 is the heading spanning all
    // three columns.
    lblJyuni[1] =
        BoardLabel(board, QStringLiteral("lblJyuni_0"), QStringLiteral("順位"), kBoardWhite);
    lblPlyName[1] =
        BoardLabel(board, QStringLiteral("lblPlyName_0"), QStringLiteral("氏名"), kBoardWhite);
    lblScorePM[1] =
        BoardLabel(board, QStringLiteral("lblScorePM_0"), QStringLiteral("得点"), kBoardWhite);
    for (int row = 1; row <= 4; ++row) {
        QString place, name, points;
        QColor colour = kBoardWhite;
        if (hanchan) {
            // OrderSeat maps a place to the seat that took it, so the place shown is the row
            // number itself and the name and points are looked up by seat. For example, if seat 3
            // finished first, row 1 shows seat 3's name and points.
            const int seat = game.LastHanchan.OrderSeat[row];
            place = Full(row);
            name = Q(game.Ply[seat].Name);
            points = Full(game.LastHanchan.PointOfSeat[seat], true);
        } else {
            // PlyRow maps a row to an entrant and PlaceRow gives that row's place, so the place is
            // read per row rather than taken from the row number. Entrant 1, whose name is the
            // first one entered, is picked out in green wherever it ranks.
            const int entrant = game.Result.PlyRow[row];
            place = Full(game.Result.PlaceRow[row]);
            name = Q(game.Set.PlyName[entrant]);
            points = Full(game.Result.Totals[entrant], true);
            if (entrant == 1) colour = kBoardGreen;
        }
        lblJyuni[row + 1] =
            BoardLabel(board, QStringLiteral("lblJyuni_%1").arg(row), place, colour);
        lblPlyName[row + 1] = BoardLabel(board, QStringLiteral("lblPlyName_%1").arg(row), name,
                                         colour, Qt::AlignLeft | Qt::AlignVCenter);
        lblScorePM[row + 1] = BoardLabel(board, QStringLiteral("lblScorePM_%1").arg(row), points,
                                         colour, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int i = 1; i <= 5; ++i) {
        grid->addWidget(lblJyuni[i], i, 0);
        grid->addWidget(lblPlyName[i], i, 1);
        grid->addWidget(lblScorePM[i], i, 2);
    }
    // The headings of the name and points columns are centred, while the names below align left
    // and the points right.
    lblPlyName[1]->setAlignment(Qt::AlignCenter);
    lblScorePM[1]->setAlignment(Qt::AlignCenter);
    grid->setColumnMinimumWidth(1, 110);
    grid->setColumnMinimumWidth(2, 80);
    cmdClose = AddCloseButton();
    cmdClose->setDefault(true);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(board);
    lay->addWidget(cmdClose, 0, Qt::AlignHCenter);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    FitCaption(this);
    FixSizeToLayout();
}

}  // namespace quorint
