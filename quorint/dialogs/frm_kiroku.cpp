/*
 * Builds the hanchan record table from game.Siai: one column per entrant, one row per hanchan, and
 * a totals row. Rows up to played show each entrant's points, with the hanchan's top entrant in
 * yellow; later rows stay blank. The exec override positions the window before running it modally.
 */
#include "frm_kiroku.h"

#include <QGridLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "dialog_text.h"
#include "result_board.h"
#include "ui/centre.h"

namespace quorint {
namespace {

// Minimum height of each grid row below the big heading, which gets 40 instead.
constexpr int kRowPitch = 24;
// The window sits 175 twips below the main window's centre.
constexpr int kDownShift = 175 / 15;

}  // namespace

FrmKiroku::FrmKiroku(QWidget* parent, const Game& game, int played)
    : ui::FixedDialog(parent, QStringLiteral("☆☆ 半荘記録 ☆☆")) {
    setObjectName(QStringLiteral("frmKiroku"));
    // SiaiSum is clamped to 1-5 to fit the five lblSiaiNo slots, and played to 0-siaiSum. For
    // example, SiaiSum 3 and played 1 give hanchan rows at grid rows 2-4, with only row 2 filled
    // and the totals at row 5.
    const int siaiSum = std::clamp<int>(game.Set.SiaiSum, 1, 5);
    played = std::clamp(played, 0, siaiSum);
    const SiaiRec& rec = game.Siai;

    QWidget* board = MakeBoard(this);
    auto* grid = new QGridLayout(board);
    grid->setContentsMargins(20, 12, 20, 14);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(0);
    auto* lblKiroku = BoardLabel(board, QStringLiteral("lblKiroku"), QStringLiteral("半荘記録"),
                                 kBoardYellow, Qt::AlignCenter, 22);
    grid->addWidget(lblKiroku, 0, 0, 1, 5);
    grid->setRowMinimumHeight(0, 40);
    grid->addWidget(
        BoardLabel(board, QStringLiteral("lblSiaiName"), QStringLiteral("半荘"), kBoardWhite), 1,
        0);
    for (int e = 1; e <= 4; ++e) {
        lblPlyName[e] = BoardLabel(board, QStringLiteral("lblPlyName_%1").arg(e),
                                   Q(game.Set.PlyName[e]), kBoardWhite);
        grid->addWidget(lblPlyName[e], 1, e);
        grid->setColumnMinimumWidth(e, 80);
    }
    for (int h = 1; h <= siaiSum; ++h) {
        lblSiaiNo[h] =
            BoardLabel(board, QStringLiteral("lblSiaiNo_%1").arg(h), Full(h), kBoardWhite);
        grid->addWidget(lblSiaiNo[h], h + 1, 0);
        for (int e = 1; e <= 4; ++e) {
            // A hanchan counts as done when its number is at most played. Cells for later hanchan
            // are still created, with empty text, so the grid keeps its shape.
            const bool done = h <= played;
            auto* cell = BoardLabel(board, QStringLiteral("lblPly%1ScorePoint_%2").arg(e).arg(h),
                                    done ? Full(rec.Points[e][h], true) : QString(),
                                    done && rec.TopPly[h] == e ? kBoardYellow : kBoardWhite,
                                    Qt::AlignRight | Qt::AlignVCenter);
            lblScorePoint[e][h] = cell;
            grid->addWidget(cell, h + 1, e);
        }
    }
    const int total = siaiSum + 2;
    grid->addWidget(
        BoardLabel(board, QStringLiteral("lblGoukei"), QStringLiteral("合計"), kBoardWhite), total,
        0);
    for (int e = 1; e <= 4; ++e) {
        // Totals are yellow for each entrant whose place is 1, so a tie for first colours more
        // than one.
        lblPlyScorePointSum[e] = BoardLabel(
            board, QStringLiteral("lblPlyScorePointSum_%1").arg(e), Full(rec.Totals[e], true),
            rec.Places[e] == 1 ? kBoardYellow : kBoardWhite, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(lblPlyScorePointSum[e], total, e);
    }
    for (int r = 1; r <= total; ++r) grid->setRowMinimumHeight(r, kRowPitch);

    cmdClose = AddCloseButton();
    cmdClose->setDefault(true);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(board);
    lay->addWidget(cmdClose, 0, Qt::AlignHCenter);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    FixSizeToLayout();
}

// Sizes the window first so the centring uses its final size. It then centres it on the parent's
// main window and moves it 11 pixels down (175 / 15 with integer division) before running the
// modal loop.
int FrmKiroku::exec() {
    adjustSize();
    ui::CentreOn(this, ui::MainWindowOf(parentWidget()));
    move(pos() + QPoint(0, kDownShift));
    return QDialog::exec();
}

}  // namespace quorint
