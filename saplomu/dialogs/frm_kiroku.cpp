/*
 * Shows the hanchan record as a bordered grid: a heading row, then one row per hanchan with its
 * number, the user's points, COM's points and the outcome, all from MakeKirokuText. Rows past
 * rowsShown keep only their number. The button's caption also comes from that text, and the button
 * just accepts the dialog.
 */
#include "frm_kiroku.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "board_look.h"
#include "saplomu/engine/result_text.h"

namespace saplomu {

FrmKiroku::FrmKiroku(QWidget* parent, const Game& game)
    : ui::FixedDialog(parent, QStringLiteral("☆☆☆　半荘記録　☆☆☆")) {
    setObjectName(QStringLiteral("frmKiroku"));
    const KirokuText t = MakeKirokuText(game);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 12, 16, 12);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    const char* headings[] = {"半荘", "あなた", "ＣＯＭ", "勝敗"};
    const auto cell = [grid](QLabel* l, int row, int col) {
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumSize(88, 28);
        // One-pixel rules: each cell draws its right and bottom edges, the first row
        // and column their top and left edges too.
        l->setStyleSheet(QStringLiteral("QLabel { color: black; background: %1; border: 0 solid "
                                        "black; border-right-width: 1px; border-bottom-width: "
                                        "1px; border-top-width: %2px; border-left-width: %3px; }")
                             .arg(row == 0 ? QStringLiteral("#d0e0ff") : QStringLiteral("white"))
                             .arg(row == 0 ? 1 : 0)
                             .arg(col == 0 ? 1 : 0));
        grid->addWidget(l, row, col);
    };
    for (int c = 0; c < 4; ++c) {
        // Heading labels get an empty object name; only the record cells are named.
        cell(MakeLabel(this, "", QString::fromUtf8(headings[c])), 0, c);
    }
    for (int i = 1; i <= kHanchanPerGame; ++i) {
        const QString idx = QString::number(i);
        // The text arrays are read at index i, so hanchan 1 uses entry 1 and hanchan 5 entry 5.
        const std::string* texts[] = {&t.siai[i], &t.ply[i], &t.com[i], &t.winLos[i]};
        const char* names[] = {"lblSiai_", "lblPlyScore_", "lblComScore_", "lblWinLos_"};
        for (int c = 0; c < 4; ++c) {
            QLabel* l = MakeLabel(this, "", Q(*texts[c]));
            // Names carry the row, e.g. lblPlyScore_3 for the user's points in hanchan 3.
            l->setObjectName(QString::fromLatin1(names[c]) + idx);
            cell(l, i, c);
            // A row without a result shows its number only.
            if (c > 0 && i > t.rowsShown) l->hide();
        }
    }
    auto* cmdNextSiai = new QPushButton(Q(t.button), this);
    cmdNextSiai->setObjectName(QStringLiteral("cmdNextSiai"));
    cmdNextSiai->setDefault(true);
    connect(cmdNextSiai, &QPushButton::clicked, this, &QDialog::accept);
    // A 12 px spacer row after the last hanchan, then the button across all four columns.
    grid->addItem(new QSpacerItem(0, 12), kHanchanPerGame + 1, 0);
    grid->addWidget(cmdNextSiai, kHanchanPerGame + 2, 0, 1, 4, Qt::AlignHCenter);
    // The size is fixed once everything is in the grid.
    FixSizeToLayout();
}

}  // namespace saplomu
