/*
 * Builds the points-distribution window: four framed boxes, one per seat, placed round a 3 x 3
 * grid with the close button in the centre. Each box shows the name and dealer status, points
 * before, the change, points after, and the seat's action from ActionText. The border colour shows
 * whether the seat gained or lost. An event filter on the name labels opens ShowHand, which lists
 * a seat's tiles in a message box; the dialog keeps a reference to the game for that.
 */
#include "frm_score.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "com_info.h"
#include "dialog_text.h"
#include "game_texts.h"
#include "ui/centre.h"

namespace quorint {
namespace {

// Blue for a gain, red for a loss, green for no change.
QColor WakuColour(int32_t change) {
    if (change > 0) return QColor(0, 0, 255);
    if (change < 0) return QColor(255, 0, 0);
    return QColor(0, 128, 0);
}

QLabel* ValueLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Where each seat sits in the 3 x 3 grid, as at the table.
constexpr int kRow[5] = {0, 2, 1, 0, 1};
// Seat 1 sits at row 2, column 1; seat 2 at row 1, column 2; seat 3 at row 0, column 1; and seat 4
// at row 1, column 0. This leaves the centre cell for the close button; index 0 is unused.
constexpr int kCol[5] = {0, 1, 2, 1, 0};

}  // namespace

QString ActionText(const Game& game, int seat) {
    const AgariInfo& a = game.Agari;
    // AgariHNo 0 means no winner. Only the draw kind kRkKouhai then shows tenpai or not per seat;
    // other draws leave every action empty.
    if (a.AgariHNo == 0) {
        return a.RkKind == kRkKouhai
                   ? (a.TenpaiFlg[seat] == 1 ? QStringLiteral("聴牌") : QStringLiteral("ノー聴"))
                   : QString();
    }
    // AgariKind 1 marks both the winner and the discarder. Any other kind marks only the winner,
    // with ツモアガリ.
    if (a.AgariKind == 1) {
        if (seat == a.AgariHNo) return QStringLiteral("ロンアガリ");
        if (seat == a.FuriHNo) return QStringLiteral("振り込み");
        return QString();
    }
    return seat == a.AgariHNo ? QStringLiteral("ツモアガリ") : QString();
}

QString HandListTitle(const Game& game, int seat) {
    return Q(game.Ply[seat].Name) + QStringLiteral("さんの手の内 《") +
           QString::fromUtf8(CurrentTargetWord(game.Com[seat])) + QStringLiteral("》");
}

QString HandListText(const Game& game, int seat) {
    const PlyInfo& p = game.Ply[seat];
    QString s;
    // Each tile code TePi[1..PiSum] is written as two digits with a leading zero, then a space.
    // For example, codes 7 and 23 give "07 23 ", and PiSum 0 gives an empty string.
    for (int i = 1; i <= p.PiSum; ++i) s += QStringLiteral("%1 ").arg(p.TePi[i], 2, 10, QChar('0'));
    return s;
}

FrmScore::FrmScore(QWidget* parent, const Game& game)
    : ui::FixedDialog(parent, QStringLiteral("☆☆ 点数配分 ☆☆")), game_(game) {
    setObjectName(QStringLiteral("frmScore"));
    const AgariInfo& a = game.Agari;
    auto* grid = new QGridLayout(this);
    grid->setSpacing(10);
    grid->setContentsMargins(14, 14, 14, 14);
    for (int i = 1; i <= 4; ++i) {
        const PlyInfo& p = game.Ply[i];
        shpWaku[i] = new QFrame(this);
        shpWaku[i]->setObjectName(QStringLiteral("shpWaku_%1").arg(i));
        shpWaku[i]->setStyleSheet(QStringLiteral("QFrame#shpWaku_%1 { border: 3px solid %2; }")
                                      .arg(i)
                                      .arg(WakuColour(a.ScoreChange[i]).name()));
        shpWaku[i]->setMinimumWidth(150);
        auto* box = new QVBoxLayout(shpWaku[i]);
        box->setSpacing(2);
        lblPlyName[i] = ValueLabel(shpWaku[i], QStringLiteral("lblPlyName_%1").arg(i),
                                   Q(p.Name) + '(' + Q(PlyKindName(p.OyaFlg == 1)) + ')');
        // The dialog filters this label's events to catch the Shift+Ctrl click.
        lblPlyName[i]->installEventFilter(this);
        lblScore[i] =
            ValueLabel(shpWaku[i], QStringLiteral("lblScore_%1").arg(i), Full(a.ScoreBefore[i]));
        lblScorePM[i] = ValueLabel(shpWaku[i], QStringLiteral("lblScorePM_%1").arg(i),
                                   Full(a.ScoreChange[i], true));
        lblScoreResult[i] = ValueLabel(shpWaku[i], QStringLiteral("lblScoreResult_%1").arg(i),
                                       Full(a.ScoreAfter[i]));
        lblAction[i] =
            ValueLabel(shpWaku[i], QStringLiteral("lblAction_%1").arg(i), ActionText(game, i));
        // Reserving one line of height keeps boxes with empty action text as tall as the others.
        lblAction[i]->setMinimumHeight(lblAction[i]->fontMetrics().height());
        for (QLabel* l :
             {lblPlyName[i], lblScore[i], lblScorePM[i], lblScoreResult[i], lblAction[i]}) {
            box->addWidget(l);
        }
        grid->addWidget(shpWaku[i], kRow[i], kCol[i]);
    }
    Command1 = AddCloseButton(QStringLiteral("Command1"));
    Command1->setDefault(true);
    grid->addWidget(Command1, 1, 1, Qt::AlignCenter);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    FixSizeToLayout();
}

bool FrmScore::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        const auto* me = static_cast<QMouseEvent*>(e);
        constexpr Qt::KeyboardModifiers kBoth = Qt::ShiftModifier | Qt::ControlModifier;
        for (int i = 1; i <= 4; ++i) {
            if (watched == lblPlyName[i] && me->button() == Qt::LeftButton &&
                (me->modifiers() & kBoth) == kBoth) {
                ShowHand(i);
                return true;
            }
        }
    }
    return ui::FixedDialog::eventFilter(watched, e);
}

void FrmScore::ShowHand(int seat) {
    QMessageBox box(QMessageBox::NoIcon, HandListTitle(game_, seat), HandListText(game_, seat),
                    QMessageBox::Ok, this);
    // The list is centred on the main window rather than on this dialog.
    ui::CentreOn(&box, ui::MainWindowOf(this));
    box.exec();
}

}  // namespace quorint
