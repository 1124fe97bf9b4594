/*
 * Creates and fills the payment labels of the score tables and highlights the labels of a win.
 * Make*Cell places labels at the given rectangles, and a non-dealer's tsumo rectangle is split
 * into an upper child half and a lower dealer half. Fill* asks core::CalPayment for the ron and
 * tsumo amounts of one base and writes them in full width, shrinking the font to fit. MarkWin
 * chooses the side by RefState and then its ron or tsumo labels, all highlighted through
 * MarkLabel.
 */
#include "pay_cells.h"

#include <QFontMetrics>
#include <QStyle>

#include "core/num_to_str.h"
#include "core/score.h"

namespace dravelo {
namespace {

QLabel* CellLabel(QWidget* parent, const QString& name, const QRect& r, int px) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(r);
    l->setAlignment(Qt::AlignCenter);
    QFont f = parent->font();
    // Each label uses the parent's font with only its pixel size changed.
    f.setPixelSize(px);
    l->setFont(f);
    return l;
}

QString Points(int32_t v) {
    return QString::fromStdString(core::FullWidth(v));
}

// Long amounts (six digits) get a smaller font so that they stay inside their column.
void SetPoints(QLabel* l, int32_t v) {
    l->setText(Points(v));
    // Measured in bold: a highlighted cell is drawn bold.
    QFont f = l->font();
    f.setBold(true);
    // The font shrinks one pixel at a time until the text fits the width less 6, but never below 9
    // pixels.
    while (f.pixelSize() > 9 && QFontMetrics(f).horizontalAdvance(l->text()) > l->width() - 6) {
        f.setPixelSize(f.pixelSize() - 1);
    }
    // Bold is dropped again so the label's normal font keeps the fitted size.
    f.setBold(false);
    l->setFont(f);
}

}  // namespace

void MarkLabel(QLabel* l) {
    if (!l) return;
    // The stylesheet reads the "mark" property, and unpolish and polish make it apply the rule
    // again at once.
    l->setProperty("mark", true);
    l->style()->unpolish(l);
    l->style()->polish(l);
}

KoCell MakeKoCell(QWidget* parent, int index, const QRect& ron, const QRect& tumo, int px) {
    // The tsumo rectangle splits into two rows of half its height: the child share on top, the
    // dealer share below.
    const int h = tumo.height() / 2;
    KoCell c;
    c.Ron = CellLabel(parent, QStringLiteral("lblKoRonScore_%1").arg(index), ron, px);
    c.TumoS = CellLabel(parent, QStringLiteral("lblKoTumoScoreS_%1").arg(index),
                        QRect(tumo.x(), tumo.y(), tumo.width(), h), px - 2);
    c.TumoL = CellLabel(parent, QStringLiteral("lblKoTumoScoreL_%1").arg(index),
                        QRect(tumo.x(), tumo.y() + h, tumo.width(), h), px - 2);
    return c;
}

OyaCell MakeOyaCell(QWidget* parent, int index, const QRect& ron, const QRect& tumo, int px) {
    OyaCell c;
    c.Ron = CellLabel(parent, QStringLiteral("lblOyaRonScore_%1").arg(index), ron, px);
    c.Tumo = CellLabel(parent, QStringLiteral("lblOyaTumoScore_%1").arg(index), tumo, px - 2);
    return c;
}

void FillKo(KoCell& c, int32_t unit, bool roundUp) {
    // A base of zero or less leaves the labels as they were.
    if (unit <= 0) return;
    const core::Payment ron = core::CalPayment(unit, roundUp, false, false, false);
    const core::Payment tumo = core::CalPayment(unit, roundUp, false, true, false);
    SetPoints(c.Ron, ron.TotalScore);
    SetPoints(c.TumoS, tumo.KoPay);
    SetPoints(c.TumoL, tumo.OyaPay);
}

void FillOya(OyaCell& c, int32_t unit, bool roundUp) {
    if (unit <= 0) return;
    const core::Payment ron = core::CalPayment(unit, roundUp, true, false, false);
    const core::Payment tumo = core::CalPayment(unit, roundUp, true, true, false);
    SetPoints(c.Ron, ron.TotalScore);
    // A dealer's tsumo is paid in equal shares, so only the child share is shown.
    SetPoints(c.Tumo, tumo.KoPay);
}

void MarkWin(const RefState& s, const SideHeads& ko, const SideHeads& oya, const KoCell& kc,
             const OyaCell& oc, QLabel* cautionSaplomu) {
    const SideHeads& side = s.Oya ? oya : ko;
    MarkLabel(side.Title);
    // A two-player tsumo counts as a ron cell here, and it shows and highlights the Saplomu note
    // when one is given.
    if (s.RonCells()) {
        MarkLabel(side.Ron);
        MarkLabel(s.Oya ? oc.Ron : kc.Ron);
        if (s.Tumo && cautionSaplomu) {
            cautionSaplomu->show();
            MarkLabel(cautionSaplomu);
        }
        return;
    }
    MarkLabel(side.Tumo);
    MarkLabel(side.CautionTumo);
    if (s.Oya) {
        MarkLabel(oc.Tumo);
    } else {
        MarkLabel(kc.TumoS);
        MarkLabel(kc.TumoL);
    }
}

}  // namespace dravelo
