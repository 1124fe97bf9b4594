/*
 * Shows two side-by-side panels, user and COM, each with a name, a yellow state line and a framed
 * box holding the score before, the change and the score after, all from MakeScoreText. The change
 * turns blue for a gain and red for a loss, judged from agariRes. Nothing in the game is changed.
 */
#include "frm_score.h"

#include <QFrame>

#include "board_look.h"
#include "saplomu/engine/result_text.h"

namespace saplomu {
namespace {
constexpr int kMargin = 12;
constexpr int kPanelW = 180;
constexpr int kRow = 24;
constexpr int kTextPx = 16;
}  // namespace

FrmScore::FrmScore(QWidget* parent, const Game& game)
    : ui::FixedDialog(parent, QStringLiteral("☆☆ 点数配分 ☆☆")) {
    setObjectName(QStringLiteral("frmScore"));
    const ScoreText t = MakeScoreText(game);
    struct Names {
        const char *name, *state, *past, *pm, *last, *shape;
    };
    const Names names[2] = {{"lblPlyName", "lblPlyState", "lblPlyScorePast", "lblPlyScorePM",
                             "lblPlyScoreLast", "shpPly"},
                            {"lblComName", "lblComState", "lblComScorePast", "lblComScorePM",
                             "lblComScoreLast", "shpCom"}};
    for (int side : {kUser, kCom}) {
        const Names& n = names[side - 1];
        // side - 1 picks the row of names and the column, so the panels start at x = 12 and at 12
        // + 180 + 12 = 204.
        const int x = kMargin + (side - 1) * (kPanelW + kMargin);
        QLabel* name =
            MakeLabel(this, n.name,
                      side == kUser ? QStringLiteral("あなた") : QStringLiteral("ＣＯＭ"), kTextPx);
        name->setGeometry(x, kMargin, kPanelW, kRow);
        name->setAlignment(Qt::AlignCenter);
        // The state stands 4 px higher than the row it belongs to.
        QLabel* state = MakeLabel(this, n.state, Q(t.state[side]), kTextPx);
        state->setGeometry(x, kMargin + kRow - 4, kPanelW, kRow);
        state->setAlignment(Qt::AlignCenter);
        SetTextColour(state, QColor(255, 255, 0));

        // 12 + 2·24 + 4 = 64: the box starts below the name and state rows and is 3·24 + 12 = 84
        // px tall.
        const int top = kMargin + 2 * kRow + 4;
        auto* shape = new QFrame(this);
        shape->setObjectName(QString::fromLatin1(n.shape));
        shape->setGeometry(x, top, kPanelW, 3 * kRow + 12);
        shape->setStyleSheet(QStringLiteral(
            "QFrame { background: #f4f0dc; border: 1px solid #8a7a50; border-radius: 6px; }"));
        const auto value = [&](const char* objectName, const std::string& text, int row) {
            QLabel* l = MakeLabel(this, objectName, Q(text), kTextPx);
            // Rows fall at top + 4 + row·24, with the third pushed 8 px lower, so at y = 68, 92
            // and 124, leaving room for the rule line.
            l->setGeometry(x + 8, top + 4 + row * kRow + (row == 2 ? 8 : 0), kPanelW - 24, kRow);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            SetTextColour(l, Qt::black);
            return l;
        };
        value(n.past, t.past[side], 0);
        QLabel* pm = value(n.pm, t.pm[side], 1);
        value(n.last, t.last[side], 2);
        auto* line = new QFrame(this);
        // At 64 + 4 + 48 + 3 = 119, between the change and the score after.
        line->setGeometry(x + 8, top + 4 + 2 * kRow + 3, kPanelW - 16, 2);
        line->setStyleSheet(QStringLiteral("background: #303030;"));
        const int32_t change = side == kUser ? game.agariRes.PlyScorePM : game.agariRes.ComScorePM;
        // A zero change keeps the black set by value.
        if (change != 0) SetTextColour(pm, change > 0 ? QColor(0, 0, 192) : QColor(192, 0, 0));
    }
    cmdClose = AddCloseButton();
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    const int width = 2 * kPanelW + 3 * kMargin;
    // Same sum as the box: 64 + 84 + 12 = 160.
    const int buttonTop = kMargin + 2 * kRow + 4 + 3 * kRow + 12 + kMargin;
    cmdClose->resize(cmdClose->sizeHint().expandedTo(QSize(88, 0)));
    cmdClose->move((width - cmdClose->width()) / 2, buttonTop);
    PaintBoard(this);
    setFixedSize(width, buttonTop + cmdClose->height() + kMargin);
}

}  // namespace saplomu
