/*
 * Lays out a score table from absolute rectangles. BuildRows places the name headings, each side's
 * title and ロン/ツモ headings, one row of name labels and pay cells per Row, and three notes, and
 * keeps each piece in the class's vectors and heads. MarkRow later highlights one row by its
 * index, so BuildRows must run first, and the vectors stay parallel to the rows.
 */
#include "row_table_window.h"

namespace dravelo {
namespace {

constexpr int kMargin = 12, kName1W = 118, kName2W = 96, kRonW = 96, kTumoW = 110;
constexpr int kHead1H = 26, kHead2H = 24, kRowH = 48;

}  // namespace

int RowTableWindow::BuildRows(int y, const QStringList& nameHeads, const QString& nameObj1,
                              const QString& nameObj2, const std::vector<Row>& rows) {
    const bool two = !nameObj2.isEmpty();
    // The pay columns start at 130 with one name column and at 226 with two, which gives table
    // widths of 554 and 650.
    const int xPay = kMargin + kName1W + (two ? kName2W : 0);
    const int sideW = kRonW + kTumoW;
    width_ = xPay + 2 * sideW + kMargin;
    // Rows start below both heading rows, 50 px under y.
    const int yRows = y + kHead1H + kHead2H;
    // Name headings span both heading rows.
    const int nameX[2] = {kMargin, kMargin + kName1W};
    const int nameW[2] = {kName1W, kName2W};
    for (int k = 0; k < (two ? 2 : 1); ++k) {
        const QRect r(nameX[k], y, nameW[k], kHead1H + kHead2H);
        Box(r);
        // A missing heading leaves that column's heading blank.
        Head(QString(), k < nameHeads.size() ? nameHeads[k] : QString(), r);
    }
    for (int side = 0; side < 2; ++side) {
        const bool isOya = side == 1;
        const QString who = isOya ? QStringLiteral("Oya") : QStringLiteral("Ko");
        const int x = xPay + side * sideW;
        SideHeads& h = isOya ? oyaHeads : koHeads;
        const QRect title(x, y, sideW, kHead1H);
        Box(title);
        h.Title = Head(QStringLiteral("lbl%1Score").arg(who),
                       isOya ? QStringLiteral("親の得点") : QStringLiteral("子の得点"), title);
        const QRect ron(x, y + kHead1H, kRonW, kHead2H),
            tumo(x + kRonW, y + kHead1H, kTumoW, kHead2H);
        Box(ron);
        Box(tumo);
        h.Ron = Head(QStringLiteral("lbl%1Ron").arg(who), QStringLiteral("ロン"), ron, 13);
        h.Tumo = Head(QStringLiteral("lbl%1Tumo").arg(who), QStringLiteral("ツモ"), tumo, 13);
    }
    for (size_t r = 0; r < rows.size(); ++r) {
        const int ry = yRows + static_cast<int>(r) * kRowH;
        const int i = static_cast<int>(r);
        const QRect n1(kMargin, ry, kName1W, kRowH);
        Box(n1);
        name1.push_back(Head(QStringLiteral("%1_%2").arg(nameObj1).arg(i), rows[r].Name1, n1, 15));
        if (two) {
            const QRect n2(kMargin + kName1W, ry, kName2W, kRowH);
            Box(n2);
            name2.push_back(
                Head(QStringLiteral("%1_%2").arg(nameObj2).arg(i), rows[r].Name2, n2, 15));
        }
        for (int side = 0; side < 2; ++side) {
            const int x = xPay + side * sideW;
            // The child's ツモ cell sits 4 px inside its full-row box, and the dealer's fills the
            // box.
            const QRect ron(x, ry, kRonW, kRowH), tumo(x + kRonW, ry + 4, kTumoW, kRowH - 8);
            Box(ron);
            Box(QRect(x + kRonW, ry, kTumoW, kRowH));
            if (side == 0) {
                // Row index i goes to the cell maker and is the same index MarkRow later takes.
                ko.push_back(MakeKoCell(this, i, ron, tumo, 16));
                FillKo(ko.back(), rows[r].Unit, rows[r].RoundUp);
            } else {
                oya.push_back(MakeOyaCell(this, i, ron, QRect(x + kRonW, ry, kTumoW, kRowH), 18));
                FillOya(oya.back(), rows[r].Unit, rows[r].RoundUp);
            }
        }
    }
    // Notes start 8 px below the last row and are 24 px apart. With y 10 and three rows, the rows
    // start at 60, the notes sit at 212, 236 and 260, and 284 is returned.
    int yn = yRows + static_cast<int>(rows.size()) * kRowH + 8;
    const auto note = [&](const QString& name, const QString& text) {
        QLabel* l = Label(name, text, QRect(kMargin, yn, width_ - 2 * kMargin, 22), 13,
                          Qt::AlignLeft | Qt::AlignVCenter);
        yn += 24;
        return l;
    };
    koHeads.CautionTumo = note(QStringLiteral("lblCautionKoTumo"),
                               QStringLiteral("子ツモ部は上が子、下が親の支払い"));
    oyaHeads.CautionTumo =
        note(QStringLiteral("lblCautionOyaTumo"), QStringLiteral("親ツモ部は各子の支払い"));
    saplomu = note(QStringLiteral("lblCautionSaplomu"),
                   QStringLiteral("「Saplomuデータ」の場合、ツモはロンと同じ"));
    // BuildRows leaves this note hidden; MarkRow passes it to MarkWin with the other heads and
    // cells.
    saplomu->hide();
    return yn;
}

void RowTableWindow::MarkRow(int r) {
    // An out-of-range row, which is every row before BuildRows runs, marks nothing. ko, oya and
    // name1 share one index per row, and name2 stays empty with one name column.
    if (r < 0 || r >= static_cast<int>(ko.size())) return;
    MarkWin(st, koHeads, oyaHeads, ko[r], oya[r], saplomu);
    Mark(name1[r]);
    if (!name2.empty()) Mark(name2[r]);
}

}  // namespace dravelo
