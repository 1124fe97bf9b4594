/*
 * Draws two point grids side by side, ko on the left and oya on the right, with han 1-4 across and
 * fu 20-80 down. Each cell shows a ロン value above a ツモ value derived from core::NmlUnitScore. A
 * cell whose base reaches 2000 is left blank, and one 満貫 box per column covers the column from its
 * first such row down to the bottom. Notes and a close button go below the grids. For a
 * non-yakuman result that falls inside the grid, the code marks the winning cell through MarkWin,
 * the side's han and fu heads, and, for a capped result, the column's 満貫 box and the side's 満貫
 * note.
 */
#include "frm_tokuten1_4.h"

#include <algorithm>

#include "core/dim.h"
#include "core/num_to_str.h"
#include "core/score.h"
#include "pay_cells.h"

namespace dravelo {
namespace {

// Row r holds 20 + 10r fu, so the seven rows cover 20 to 80; column c holds c + 1 han.
constexpr int kRows = 7;  // 20..80 fu
constexpr int kCols = 4;  // 1..4 han
constexpr int kHeadW = 64, kCellW = 80, kHeadH = 28, kCellH = 60, kGap = 20, kMargin = 12;
// Each grid is 64 + 4 × 80 = 384 pixels wide.
constexpr int kGridW = kHeadW + kCols * kCellW;
constexpr int kTop = 38;

int Fu(int row) {
    return 20 + 10 * row;
}
// A cell left empty: its base reaches the cap and the column's 満貫 label covers it.
bool Capped(int row, int col) {
    return core::NmlUnitScore(col + 1, Fu(row)) >= 2000;
}
QString FullQ(long v) {
    return QString::fromStdString(core::FullWidth(v));
}

}  // namespace

FrmTokuten1_4::FrmTokuten1_4(QWidget* parent, const RefState& s)
    : RefWindow(parent, QStringLiteral("frmTokuten1_4"), QStringLiteral("得点早見表（四飜以下）"),
                s) {
    core::Dim<KoCell, kRows * kCols> ko;
    core::Dim<OyaCell, kRows * kCols> oya;
    SideHeads koHeads, oyaHeads;
    core::DimRange<QLabel*, 0, kCols - 1> koHan{}, oyaHan{}, koMangan{}, oyaMangan{};
    core::DimRange<QLabel*, 0, kRows - 1> koHu{}, oyaHu{};
    const int yGrid = kTop + 4;
    const int yCells = yGrid + kHeadH;
    for (int side = 0; side < 2; ++side) {
        const bool isOya = side == 1;
        const QString who = isOya ? QStringLiteral("Oya") : QStringLiteral("Ko");
        // The ko grid starts at x = 12 and the oya grid at 12 + 384 + 20 = 416.
        const int x0 = kMargin + side * (kGridW + kGap);
        SideHeads& heads = isOya ? oyaHeads : koHeads;
        heads.Title = Head(QStringLiteral("lbl%1Score").arg(who),
                           isOya ? QStringLiteral("親の得点（上段ロン／下段ツモ）")
                                 : QStringLiteral("子の得点（上段ロン／下段ツモ）"),
                           QRect(x0, 8, kGridW, 26), 15);
        // The corner explains a cell: ロン above, ツモ below.
        Box(QRect(x0, yGrid, kHeadW, kHeadH));
        heads.Ron = Head(QStringLiteral("lbl%1Ron").arg(who), QStringLiteral("ロン"),
                         QRect(x0, yGrid, kHeadW, kHeadH / 2), 11);
        heads.Tumo = Head(QStringLiteral("lbl%1Tumo").arg(who), QStringLiteral("ツモ"),
                          QRect(x0, yGrid + kHeadH / 2, kHeadW, kHeadH / 2), 11);
        for (int b = 0; b < kCols; ++b) {
            const QRect r(x0 + kHeadW + b * kCellW, yGrid, kCellW, kHeadH);
            Box(r);
            QLabel* h =
                Head(QStringLiteral("lbl%1Han_%2").arg(who).arg(b),
                     QString::fromStdString(core::KanjiNumber(b + 1)) + QStringLiteral("飜"), r);
            (isOya ? oyaHan : koHan)[b] = h;
        }
        for (int a = 0; a < kRows; ++a) {
            const QRect r(x0, yCells + a * kCellH, kHeadW, kCellH);
            Box(r);
            QLabel* h = Head(QStringLiteral("lbl%1Hu_%2").arg(who).arg(a),
                             FullQ(Fu(a)) + QStringLiteral("符"), r);
            (isOya ? oyaHu : koHu)[a] = h;
        }
        for (int b = 0; b < kCols; ++b) {
            // Staying at kRows means the column has no capped row, so no 満貫 box is drawn for it.
            int firstCapped = kRows;
            for (int a = 0; a < kRows; ++a) {
                // Cells are numbered row by row, a × 4 + b, and stored at that number plus one.
                // The result lookup below uses the same +1 offset.
                const int i = a * kCols + b;
                const QRect cell(x0 + kHeadW + b * kCellW, yCells + a * kCellH, kCellW, kCellH);
                const QRect ron(cell.x(), cell.y() + 2, kCellW, 24);
                const QRect tumo(cell.x(), cell.y() + 26, kCellW, 32);
                if (isOya) {
                    // A cell is created even when it will stay blank, so every slot of ko and oya
                    // holds labels that can be looked up later.
                    oya[i + 1] = MakeOyaCell(this, i, ron, tumo, 16);
                } else {
                    ko[i + 1] = MakeKoCell(this, i, ron, tumo, 16);
                }
                if (Capped(a, b)) {
                    // firstCapped keeps the smallest capped row. The 満貫 box then runs from that
                    // row to the last row.
                    firstCapped = std::min(firstCapped, a);
                    continue;
                }
                Box(cell);
                const int32_t u = core::NmlUnitScore(b + 1, Fu(a));
                if (isOya) {
                    FillOya(oya[i + 1], u, true);
                } else {
                    FillKo(ko[i + 1], u, true);
                }
                // 20 fu is only a ツモ (平和ツモ); 1 han 20 fu cannot be won at all.
                if (a == 0) {
                    (isOya ? oya[i + 1].Ron : ko[i + 1].Ron)->clear();
                    if (b == 0) {
                        if (isOya) {
                            oya[i + 1].Tumo->clear();
                        } else {
                            ko[i + 1].TumoS->clear();
                            ko[i + 1].TumoL->clear();
                        }
                    }
                }
                // The one five-digit cell gets a smaller font to fit.
                QLabel* ronLabel = isOya ? oya[i + 1].Ron : ko[i + 1].Ron;
                // Any ロン text of five or more characters is set to 13 px.
                if (ronLabel->text().size() >= 5) {
                    QFont f = ronLabel->font();
                    f.setPixelSize(13);
                    ronLabel->setFont(f);
                }
            }
            // For example, firstCapped = 5 gives a box 2 × 60 = 120 pixels high over rows 5 and 6.
            if (firstCapped < kRows) {
                const QRect r(x0 + kHeadW + b * kCellW, yCells + firstCapped * kCellH, kCellW,
                              (kRows - firstCapped) * kCellH);
                Box(r);
                QLabel* m = Label(QStringLiteral("lbl%1ScoreMangan_%2").arg(who).arg(b),
                                  QStringLiteral("満貫"), r, 18);
                (isOya ? oyaMangan : koMangan)[b] = m;
            }
        }
    }
    const int yNotes = yCells + kRows * kCellH + 8;
    QLabel* koManganNote =
        Label(QStringLiteral("lblCautionKoMangan"),
              QStringLiteral("子の満貫　８０００／子２０００・親４０００"),
              QRect(kMargin, yNotes, kGridW, 22), 13, Qt::AlignLeft | Qt::AlignVCenter);
    QLabel* oyaManganNote = Label(
        QStringLiteral("lblCautionOyaMangan"), QStringLiteral("親の満貫　１２０００／子４０００"),
        QRect(kMargin + kGridW + kGap, yNotes, kGridW, 22), 13, Qt::AlignLeft | Qt::AlignVCenter);
    koHeads.CautionTumo = Label(
        QStringLiteral("lblCautionKoTumo"), QStringLiteral("子ツモ部は上が子、下が親の支払い"),
        QRect(kMargin, yNotes + 24, kGridW, 22), 13, Qt::AlignLeft | Qt::AlignVCenter);
    oyaHeads.CautionTumo =
        Label(QStringLiteral("lblCautionOyaTumo"), QStringLiteral("親ツモ部は各子の支払い"),
              QRect(kMargin + kGridW + kGap, yNotes + 24, kGridW, 22), 13,
              Qt::AlignLeft | Qt::AlignVCenter);
    const int width = 2 * kMargin + 2 * kGridW + kGap;
    QLabel* saplomu = Label(QStringLiteral("lblCautionSaplomu"),
                            QStringLiteral("「Saplomuデータ」の場合、ツモはロンと同じ"),
                            QRect(kMargin, yNotes + 48, width - 2 * kMargin, 22), 13,
                            Qt::AlignLeft | Qt::AlignVCenter);
    saplomu->hide();
    AddClose(width, yNotes + 78);

    // Nothing is marked outside a result or for a yakuman.
    if (!st.Result || st.Yakuman) return;
    // For example, 3 han and 40 fu give col 2, row 2, and i = 2 × 4 + 2 + 1 = 11.
    const int col = st.Nml.HanTotal - 1, row = st.Nml.Kihonhu / 10 - 2;
    // A han total above 4 or a fu value outside the rows leaves the table unmarked.
    if (col < 0 || col >= kCols || row < 0 || row >= kRows) return;
    const int i = row * kCols + col + 1;
    const bool capped = Capped(row, col);
    // A capped result has no cell: the column's 満貫 label and note stand for it.
    MarkWin(st, koHeads, oyaHeads, capped ? KoCell{} : ko[i], capped ? OyaCell{} : oya[i], saplomu);
    // A two-player record pays even a 20-fu ツモ as a ロン: show what it paid.
    if (st.TwoPly && row == 0) {
        const core::Payment p =
            core::CalPayment(core::NmlUnitScore(col + 1, Fu(row)), true, st.Oya, false, true);
        (st.Oya ? oya[i].Ron : ko[i].Ron)->setText(FullQ(p.TotalScore));
    }
    Mark((st.Oya ? oyaHan : koHan)[col]);
    Mark((st.Oya ? oyaHu : koHu)[row]);
    if (capped) {
        Mark((st.Oya ? oyaMangan : koMangan)[col]);
        Mark(st.Oya ? oyaManganNote : koManganNote);
    }
}

}  // namespace dravelo
