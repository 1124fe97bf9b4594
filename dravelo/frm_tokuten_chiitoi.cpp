/*
 * Draws one table of 七対子 points at a fixed 25 fu, with han 2-4 across and one ko row and one oya
 * row. Each cell shows a ロン value above a ツモ value derived from core::NmlUnitScore. Three notes
 * and a close button go below the table, with the Saplomu note hidden at first. For a non-yakuman
 * result with 2 to 4 han, the code marks the winning cell through MarkWin, the han head, and the
 * fu head of the winner's side.
 */
#include "frm_tokuten_chiitoi.h"

#include "core/dim.h"
#include "core/num_to_str.h"
#include "core/score.h"
#include "pay_cells.h"

namespace dravelo {
namespace {

constexpr int kFu = 25;
constexpr int kCols = 3;  // 2..4 han
constexpr int kMargin = 12, kHeadW = 92, kKindW = 44, kCellW = 110, kHeadH = 28, kRowH = 64;

}  // namespace

FrmTokutenChiitoi::FrmTokutenChiitoi(QWidget* parent, const RefState& s)
    : RefWindow(parent, QStringLiteral("frmTokutenChiitoi"),
                QStringLiteral("得点早見表（七対子の四飜以下）"), s) {
    // The cells start at 12 + 92 + 44 = 148, and the window is 148 + 3 × 110 + 12 = 490 pixels
    // wide.
    const int xCells = kMargin + kHeadW + kKindW;
    const int width = xCells + kCols * kCellW + kMargin;
    const int y0 = 12;
    Box(QRect(kMargin, y0, kHeadW + kKindW, kHeadH));
    core::DimRange<QLabel*, 0, kCols - 1> han{};
    for (int b = 0; b < kCols; ++b) {
        const QRect r(xCells + b * kCellW, y0, kCellW, kHeadH);
        Box(r);
        han[b] = Head(QStringLiteral("lblHan_%1").arg(b),
                      QString::fromStdString(core::KanjiNumber(b + 2)) + QStringLiteral("飜"), r);
    }
    SideHeads heads[2];
    QLabel* fu[2] = {};
    // Unlike the Dim tables, these arrays are indexed from 0, so column b is stored at b.
    KoCell ko[kCols];
    OyaCell oya[kCols];
    for (int side = 0; side < 2; ++side) {
        const bool isOya = side == 1;
        const QString who = isOya ? QStringLiteral("Oya") : QStringLiteral("Ko");
        // The ko row starts at y = 40 and the oya row at 104.
        const int ry = y0 + kHeadH + side * kRowH;
        Box(QRect(kMargin, ry, kHeadW, kRowH));
        heads[side].Title = Head(QStringLiteral("lbl%1Score").arg(who),
                                 isOya ? QStringLiteral("親の得点") : QStringLiteral("子の得点"),
                                 QRect(kMargin, ry + 6, kHeadW, 26));
        fu[side] = Head(QStringLiteral("lbl%1Hu").arg(who),
                        QString::fromStdString(core::FullWidth(kFu)) + QStringLiteral("符"),
                        QRect(kMargin, ry + 32, kHeadW, 26));
        Box(QRect(kMargin + kHeadW, ry, kKindW, kRowH));
        heads[side].Ron = Head(QStringLiteral("lbl%1Ron").arg(who), QStringLiteral("ロン"),
                               QRect(kMargin + kHeadW, ry + 2, kKindW, 24), 12);
        heads[side].Tumo = Head(QStringLiteral("lbl%1Tumo").arg(who), QStringLiteral("ツモ"),
                                QRect(kMargin + kHeadW, ry + 26, kKindW, 36), 12);
        for (int b = 0; b < kCols; ++b) {
            const QRect cell(xCells + b * kCellW, ry, kCellW, kRowH);
            Box(cell);
            const QRect ron(cell.x(), ry + 2, kCellW, 24), tumo(cell.x(), ry + 26, kCellW, 36);
            // Column b holds b + 2 han, so column 0 is 2 han at 25 fu.
            const int32_t u = core::NmlUnitScore(b + 2, kFu);
            if (isOya) {
                oya[b] = MakeOyaCell(this, b, ron, tumo, 16);
                FillOya(oya[b], u, true);
            } else {
                ko[b] = MakeKoCell(this, b, ron, tumo, 16);
                FillKo(ko[b], u, true);
            }
        }
    }
    // The first note starts at 12 + 28 + 128 + 8 = 176.
    int yn = y0 + kHeadH + 2 * kRowH + 8;
    // Each note is placed at the current yn and moves yn down by 24, so the three notes sit 24
    // pixels apart and the close button goes 6 pixels below the last one.
    const auto note = [&](const QString& name, const QString& text) {
        QLabel* l = Label(name, text, QRect(kMargin, yn, width - 2 * kMargin, 22), 13,
                          Qt::AlignLeft | Qt::AlignVCenter);
        yn += 24;
        return l;
    };
    heads[0].CautionTumo = note(QStringLiteral("lblCautionKoTumo"),
                                QStringLiteral("子ツモ部は上が子、下が親の支払い"));
    heads[1].CautionTumo =
        note(QStringLiteral("lblCautionOyaTumo"), QStringLiteral("親ツモ部は各子の支払い"));
    QLabel* saplomu = note(QStringLiteral("lblCautionSaplomu"),
                           QStringLiteral("「Saplomuデータ」の場合、ツモはロンと同じ"));
    saplomu->hide();
    AddClose(width, yn + 6);

    if (!st.Result || st.Yakuman) return;
    // For example, 3 han gives col 1; 1 han or 5 or more han leave the table unmarked.
    const int col = st.Nml.HanTotal - 2;
    if (col < 0 || col >= kCols) return;
    MarkWin(st, heads[0], heads[1], ko[col], oya[col], saplomu);
    Mark(han[col]);
    // Only the fu head of the winner's side is marked, chosen by st.Oya.
    Mark(fu[st.Oya ? 1 : 0]);
}

}  // namespace dravelo
