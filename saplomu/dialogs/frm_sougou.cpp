/*
 * Shows the overall result of the game: a win/loss line and two total-score lines typed out one
 * character per tick of a 200 ms timer, then faces beside both headings that alternate on every
 * later tick. The close button is placed from the start but hidden until typing ends, and ending
 * the dialog by any route stops the timer.
 */
#include "frm_sougou.h"

#include <QGridLayout>

#include "board_look.h"

namespace saplomu {
namespace {
constexpr int kTextPx = 18;
}  // namespace

FrmSougou::FrmSougou(QWidget* parent, const Game& game)
    : ui::FixedDialog(parent, QStringLiteral("☆☆☆　総合結果　☆☆☆")), text_(MakeSougouText(game)) {
    setObjectName(QStringLiteral("frmSougou"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(20, 16, 20, 16);
    grid->setVerticalSpacing(6);
    const auto heading = [&](const char* name, const char* text, QLabel*& left, QLabel*& right,
                             const char* leftName, const char* rightName, int row) {
        // The faces start empty; Tick fills them.
        left = MakeLabel(this, leftName, {}, kTextPx);
        right = MakeLabel(this, rightName, {}, kTextPx);
        QLabel* mid = MakeLabel(this, name, QString::fromUtf8(text), kTextPx);
        // Room for the widest face, so the heading never shifts as they alternate.
        const int faceWidth =
            QFontMetrics(left->font()).horizontalAdvance(QStringLiteral("＿（＾－＾）")) + 4;
        left->setFixedWidth(faceWidth);
        right->setFixedWidth(faceWidth);
        left->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        mid->setAlignment(Qt::AlignCenter);
        grid->addWidget(left, row, 0);
        grid->addWidget(mid, row, 1);
        grid->addWidget(right, row, 2);
    };
    heading("lblWinLosMidasi", "【勝敗数】", lblWinLosMidasiL, lblWinLosMidasiR, "lblWinLosMidasiL",
            "lblWinLosMidasiR", 0);
    lblWinLosCnt = MakeLabel(this, "lblWinLosCnt", {}, kTextPx);
    heading("lblTotalScoreMidasi", "【総合得点】", lblTotalScoreMidasiL, lblTotalScoreMidasiR,
            "lblTotalScoreMidasiL", "lblTotalScoreMidasiR", 2);
    lblTotalScore1 = MakeLabel(this, "lblTotalScore1", {}, kTextPx);
    lblTotalScore2 = MakeLabel(this, "lblTotalScore2", {}, kTextPx);
    // Each text line is as wide as its full text from the start, so nothing moves.
    const auto line = [&](QLabel* l, const std::string& full, ResultColour colour, int row) {
        SetTextColour(l, OutcomeColour(colour));
        l->setMinimumWidth(QFontMetrics(l->font()).horizontalAdvance(Q(full)) + 4);
        l->setMinimumHeight(QFontMetrics(l->font()).height() + 4);
        grid->addWidget(l, row, 0, 1, 3, Qt::AlignHCenter);
    };
    line(lblWinLosCnt, text_.winLos, text_.winLosColour, 1);
    line(lblTotalScore1, text_.total1, text_.totalColour, 3);
    line(lblTotalScore2, text_.total2, text_.totalColour, 4);
    for (QLabel* l : {lblWinLosMidasiL, lblWinLosMidasiR})
        SetTextColour(l, OutcomeColour(text_.winLosColour));
    for (QLabel* l : {lblTotalScoreMidasiL, lblTotalScoreMidasiR})
        SetTextColour(l, OutcomeColour(text_.totalColour));

    cmdClose = AddCloseButton();
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    grid->addItem(new QSpacerItem(0, 8), 5, 0);
    grid->addWidget(cmdClose, 6, 0, 1, 3, Qt::AlignHCenter);
    // Keep the button's place while it is hidden.
    QSizePolicy keep = cmdClose->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    cmdClose->setSizePolicy(keep);
    cmdClose->hide();
    PaintBoard(this);
    // The hidden button's room is counted, so showing it later does not resize the fixed dialog.
    FixSizeToLayout();

    timer1_.setInterval(kTickMs);
    connect(&timer1_, &QTimer::timeout, this, &FrmSougou::Tick);
    // The timer starts last, once every label it touches exists.
    timer1_.start();
}

// Returns false once the label already shows the whole text, so Tick moves on to the next line.
bool FrmSougou::TypeOne(QLabel* label, const QString& full) {
    const QString shown = label->text();
    if (shown.size() >= full.size()) return false;
    // One character more; a surrogate pair counts as one.
    qsizetype n = shown.size() + 1;
    // E.g. "A" followed by a character outside the basic plane is three units; with "A" shown, n =
    // 2 lands on the high surrogate and is bumped to 3, so the pair appears together.
    if (n < full.size() && full[n - 1].isHighSurrogate()) ++n;
    label->setText(full.left(n));
    return true;
}

void FrmSougou::Tick() {
    // Each tick types one character into the first unfinished line and stops there; a 10-character
    // line takes 10 ticks, 2 s.
    if (TypeOne(lblWinLosCnt, Q(text_.winLos))) return;
    if (TypeOne(lblTotalScore1, Q(text_.total1))) return;
    if (TypeOne(lblTotalScore2, Q(text_.total2))) return;
    const auto swapLeft = [](QLabel* l, const std::array<std::string, 4>& faces) {
        // The left face toggles between faces[1] and faces[0]; starting empty, the first swap
        // gives faces[1].
        l->setText(l->text() != Q(faces[1]) ? Q(faces[1]) : Q(faces[0]));
    };
    const auto swapRight = [](QLabel* l, const std::array<std::string, 4>& faces) {
        // The right face does the same with faces[3] and faces[2].
        l->setText(l->text() != Q(faces[3]) ? Q(faces[3]) : Q(faces[2]));
    };
    swapLeft(lblWinLosMidasiL, text_.winLosFaces);
    swapRight(lblWinLosMidasiR, text_.winLosFaces);
    swapLeft(lblTotalScoreMidasiL, text_.totalFaces);
    swapRight(lblTotalScoreMidasiR, text_.totalFaces);
    // Runs on every tick after typing ends; showing a button already shown changes nothing.
    cmdClose->show();
}

void FrmSougou::done(int r) {
    // Stopped before the base class ends the dialog, so no tick runs on a finished window.
    timer1_.stop();
    ui::FixedDialog::done(r);
}

}  // namespace saplomu
