/*
 * Lays out the fixed explanation of points up to 4 han: the unit formula, a table of unit
 * multipliers for child and dealer by ron and tsumo, and the rule for the final score. When the
 * state holds a normal win of 1 to 4 han, it then writes that win's unit computation and payments
 * into the empty lines and marks them. It also passes the side heads and cells to MarkWin for the
 * shown win.
 */
#include "frm_tokuten_siki.h"

#include "core/num_to_str.h"
#include "pay_cells.h"

namespace dravelo {
namespace {

constexpr int kMargin = 16, kWidth = 540, kKindW = 70, kRonW = 96, kTumoW = 120, kRowH = 48;

QString FullQ(long v) {
    return QString::fromStdString(core::FullWidth(v));
}

}  // namespace

FrmTokutenSiki::FrmTokutenSiki(QWidget* parent, const RefState& s)
    : RefWindow(parent, QStringLiteral("frmTokutenSiki"), QStringLiteral("得点計算式（四飜以下）"),
                s) {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const int lineW = kWidth - 2 * kMargin;
    Head(QStringLiteral("lblSikiUnitHead"), QStringLiteral("基本単位の出し方（上限２０００）"),
         QRect(kMargin, 10, lineW, 24), 15)
        ->setAlignment(left);
    Label(QStringLiteral("lblSikiUnitRule"), QStringLiteral("《基本符×２の（飜数＋２）乗》"),
          QRect(kMargin + 16, 36, lineW, 24), 15, left);
    QLabel* unit = Label(QStringLiteral("lblSikiUnit"), QString(),
                         QRect(kMargin + 16, 62, lineW - 16, 26), 16, left);

    Head(QStringLiteral("lblSikiRateHead"), QStringLiteral("基本単位の倍率"),
         QRect(kMargin, 100, lineW, 24), 15)
        ->setAlignment(left);
    const int x0 = kMargin + 16, y0 = 128, yRows = y0 + 26;
    Box(QRect(x0, y0, kKindW, 26));
    const QRect ronHead(x0 + kKindW, y0, kRonW, 26), tumoHead(x0 + kKindW + kRonW, y0, kTumoW, 26);
    Box(ronHead);
    Box(tumoHead);
    QLabel* ron = Head(QStringLiteral("lblSikiRon"), QStringLiteral("ロン"), ronHead, 13);
    QLabel* tumo = Head(QStringLiteral("lblSikiTumo"), QStringLiteral("ツモ"), tumoHead, 13);
    SideHeads heads[2];
    KoCell ko;
    OyaCell oya;
    for (int side = 0; side < 2; ++side) {
        const bool isOya = side == 1;
        const int ry = yRows + side * kRowH;
        const QRect kind(x0, ry, kKindW, kRowH), ronCell(x0 + kKindW, ry, kRonW, kRowH),
            tumoCell(x0 + kKindW + kRonW, ry, kTumoW, kRowH);
        for (const QRect& r : {kind, ronCell, tumoCell}) Box(r);
        heads[side].Title = Head(isOya ? QStringLiteral("lblSikiOya") : QStringLiteral("lblSikiKo"),
                                 isOya ? QStringLiteral("親") : QStringLiteral("子"), kind, 16);
        // Both sides' heads share the one ロン and ツモ header label.
        heads[side].Ron = ron;
        heads[side].Tumo = tumo;
        if (isOya) {
            oya = MakeOyaCell(this, 0, ronCell, tumoCell, 16);
            oya.Ron->setText(QStringLiteral("×６"));
            oya.Tumo->setText(QStringLiteral("×２（子）"));
        } else {
            // The child's tsumo cell is inset 4 px at top and bottom, where it holds two lines:
            // the child's share and the dealer's share.
            ko = MakeKoCell(this, 0, ronCell, tumoCell.adjusted(0, 4, 0, -4), 16);
            ko.Ron->setText(QStringLiteral("×４"));
            ko.TumoS->setText(QStringLiteral("×１（子）"));
            ko.TumoL->setText(QStringLiteral("×２（親）"));
        }
    }
    const int y2 = yRows + 2 * kRowH + 14;
    Head(QStringLiteral("lblSikiScoreHead"), QStringLiteral("得点の算出（十の位は切り上げ）"),
         QRect(kMargin, y2, lineW, 24), 15)
        ->setAlignment(left);
    Label(QStringLiteral("lblSikiScoreRule"), QStringLiteral("《基本単位×倍率》"),
          QRect(kMargin + 16, y2 + 26, lineW, 24), 15, left);
    QLabel* score1 = Label(QStringLiteral("lblSikiScore1"), QString(),
                           QRect(kMargin + 16, y2 + 52, lineW - 16, 26), 16, left);
    QLabel* score2 = Label(QStringLiteral("lblSikiScore2"), QString(),
                           QRect(kMargin + 16, y2 + 78, lineW - 16, 26), 16, left);
    AddClose(kWidth, y2 + 116);

    // Without a result, or for yakuman, only the static text is shown.
    if (!st.Result || st.Yakuman) return;
    const core::YakuNmlRes& n = st.Nml;
    // Outside 1 to 4 han the computed lines stay empty.
    if (n.HanTotal < 1 || n.HanTotal > 4) return;
    // The true product; a capped one is followed by the cap, never a false equation.
    const long product = static_cast<long>(n.Kihonhu) << (n.HanTotal + 2);
    // The shift multiplies by 2 to the (han + 2)th power: 30 fu at 3 han is 30 << 5 = 960, which
    // matches UnitScore, so the line ends there.
    QString u = FullQ(n.Kihonhu) + QStringLiteral("×２の（") + FullQ(n.HanTotal) +
                QStringLiteral("＋２）乗＝") + FullQ(product);
    // When UnitScore differs from the product, as it does past the cap the heading names, an arrow
    // leads on to UnitScore. For example, 40 fu at 4 han gives 2560 → UnitScore.
    if (product != n.UnitScore)
        u += QStringLiteral("→") + FullQ(n.UnitScore) + QStringLiteral("（満貫）");
    unit->setText(u);
    Mark(unit);
    const QString us = FullQ(n.UnitScore);
    // A ron is paid by one player: ×6 for a dealer and ×4 for a child, with TotalScore as the
    // result.
    if (st.RonCells()) {
        score1->setText(QStringLiteral("支払い　") + us +
                        (st.Oya ? QStringLiteral("×６＝") : QStringLiteral("×４＝")) +
                        FullQ(n.TotalScore));
    } else if (st.Oya) {
        // On a dealer's tsumo each child pays the unit ×2, shown as KoPay.
        score1->setText(QStringLiteral("子の支払い　") + us + QStringLiteral("×２＝") +
                        FullQ(n.KoPay));
    } else {
        // A child's tsumo takes two lines: the other children pay ×1 (KoPay) and the dealer pays
        // ×2 (OyaPay). In the other cases score2 stays empty.
        score1->setText(QStringLiteral("子の支払い　") + us + QStringLiteral("×１＝") +
                        FullQ(n.KoPay));
        score2->setText(QStringLiteral("親の支払い　") + us + QStringLiteral("×２＝") +
                        FullQ(n.OyaPay));
    }
    Mark(score1);
    Mark(score2);
    MarkWin(st, heads[0], heads[1], ko, oya, nullptr);
}

}  // namespace dravelo
