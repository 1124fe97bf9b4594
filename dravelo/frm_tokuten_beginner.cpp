/*
 * Lists beginner points by han alone in eight rows, from 1 han to 13 or more. Each row's value is
 * core::BeginnerUnitScore of the row's first han, and the table is built by BuildRows. For a
 * non-yakuman result, the row holding the han total is marked. The tumo and Saplomu notes are then
 * hidden, and a three-line text built from that row's cell labels takes their place, saying who
 * pays what.
 */
#include "frm_tokuten_beginner.h"

#include "core/score.h"

namespace dravelo {
namespace {

// The first han of each row: 1-3 alone, then the limit classes from 4.
constexpr int kFirstHan[] = {1, 2, 3, 4, 6, 8, 11, 13};
constexpr int kRows = 8;

// Returns the last row whose first han is at most han. Han 9 passes rows 0-5 and gives row 5 (倍満);
// han 20 gives row 7; han 0 or less gives -1.
int HanRow(int han) {
    int row = -1;
    for (int r = 0; r < kRows; ++r) {
        if (han >= kFirstHan[r]) row = r;
    }
    return row;
}

}  // namespace

FrmTokutenBeginner::FrmTokutenBeginner(QWidget* parent, const RefState& s)
    : RowTableWindow(parent, QStringLiteral("frmTokutenBeginner"),
                     QStringLiteral("得点早見表（初心者用）"), s) {
    const QString hanText[] = {QStringLiteral("一"),         QStringLiteral("二"),
                               QStringLiteral("三"),         QStringLiteral("四，五"),
                               QStringLiteral("六，七"),     QStringLiteral("八，九，十"),
                               QStringLiteral("十一，十二"), QStringLiteral("十三以上")};
    const QString names[] = {QStringLiteral("（一飜）"), QStringLiteral("（二飜）"),
                             QStringLiteral("（三飜）"), QStringLiteral("満貫"),
                             QStringLiteral("ハネ満"),   QStringLiteral("倍満"),
                             QStringLiteral("三倍満"),   QStringLiteral("数え役満")};
    std::vector<Row> rows;
    for (int r = 0; r < kRows; ++r) {
        const int han = kFirstHan[r];
        // The last field is true only for the first four rows, whose first han is 1 to 4.
        rows.push_back({hanText[r], names[r], core::BeginnerUnitScore(han), han <= 4});
    }
    Label(QStringLiteral("lblTitle"), QStringLiteral("初心者用の簡易得点表（符計算なし）"),
          QRect(12, 8, 500, 26), 16, Qt::AlignLeft | Qt::AlignVCenter);
    const int yTable = 40;
    int y = BuildRows(yTable, {QStringLiteral("飜数"), QString()}, QStringLiteral("lblHan"),
                      QStringLiteral("lblMangan"), rows);
    // In a result the notes give way to what each player pays.
    const int yNotes = y - 3 * 24;
    QLabel* agari = Label(QStringLiteral("lblCautionAgari"), QString(),
                          QRect(12, yNotes, Width() - 24, 72), 14, Qt::AlignLeft | Qt::AlignTop);
    agari->hide();
    AddClose(Width(), y + 6);
    if (!st.Result || st.Yakuman) return;
    // A han total below 1 finds no row and leaves the table unmarked.
    const int row = HanRow(st.Nml.HanTotal);
    if (row < 0) return;
    MarkRow(row);
    koHeads.CautionTumo->hide();
    oyaHeads.CautionTumo->hide();
    saplomu->hide();
    agari->setText(AgariText(row));
    agari->show();
    Mark(agari);
}

// Builds two lines, chosen by case, from the current text of the row's cell labels: first a
// two-player record, then a ロン, and otherwise a ツモ (split between ko and oya, or equal for an oya
// win). A fixed line about 立直棒 always ends the text.
QString FrmTokutenBeginner::AgariText(int row) const {
    const KoCell& k = ko[row];
    const OyaCell& o = oya[row];
    QString first, second;
    if (st.TwoPly) {
        first = QStringLiteral("※「Saplomuデータ」の場合、ツモはロンと同じ。");
        second = (st.Oya ? QStringLiteral("子") : QStringLiteral("親")) + QStringLiteral("が") +
                 (st.Oya ? o.Ron : k.Ron)->text() + QStringLiteral("点＋ツミ棒×３００点の支払い。");
    } else if (!st.Tumo) {
        first = QStringLiteral("振り込んだ人が") + (st.Oya ? o.Ron : k.Ron)->text() +
                QStringLiteral("点支払います。");
        second = QStringLiteral("同じく、ツミ棒×３００点支払います。");
    } else {
        first = st.Oya
                    ? QStringLiteral("子が") + o.Tumo->text() + QStringLiteral("点ずつ支払います。")
                    : QStringLiteral("子が") + k.TumoS->text() + QStringLiteral("点、親が") +
                          k.TumoL->text() + QStringLiteral("点支払います。");
        second = QStringLiteral("同じく、ツミ棒×１００点ずつ支払います。");
    }
    return first + QLatin1Char('\n') + second + QLatin1Char('\n') +
           QStringLiteral("立直棒はアガった人がそのまま貰います。");
}

}  // namespace dravelo
