/*
 * Builds the table of the five limit classes from 5 han up, each row priced by core::NmlUnitScore
 * at the class's first han and 30 fu. After a normal (non-yakuman) win it also marks the row for
 * that win's han total.
 */
#include "frm_tokuten_mangan.h"

#include "core/score.h"

namespace dravelo {
namespace {

// The first han of each limit class.
constexpr int kFirstHan[] = {5, 6, 8, 11, 13};

// Returns the last class whose first han is at most han: 9 han passes 5, 6 and 8 and gives row 2
// (倍満). Under 5 han no class matches and the result stays -1.
int LimitRow(int han) {
    int row = -1;
    for (int r = 0; r < 5; ++r) {
        if (han >= kFirstHan[r]) row = r;
    }
    return row;
}

}  // namespace

FrmTokutenMangan::FrmTokutenMangan(QWidget* parent, const RefState& s)
    : RowTableWindow(parent, QStringLiteral("frmTokutenMangan"),
                     QStringLiteral("得点早見表（五飜以上）"), s) {
    const QString hanText[] = {QStringLiteral("五"), QStringLiteral("六，七"),
                               QStringLiteral("八，九，十"), QStringLiteral("十一，十二"),
                               QStringLiteral("十三以上")};
    const QString names[] = {QStringLiteral("満貫"), QStringLiteral("ハネ満"),
                             QStringLiteral("倍満"), QStringLiteral("三倍満"),
                             QStringLiteral("数え役満")};
    std::vector<Row> rows;
    for (int r = 0; r < 5; ++r) {
        rows.push_back({hanText[r], names[r], core::NmlUnitScore(kFirstHan[r], 30), false});
    }
    const int y = BuildRows(12, {QStringLiteral("飜数"), QStringLiteral("満貫名")},
                            QStringLiteral("lblHan"), QStringLiteral("lblMangan"), rows);
    AddClose(Width(), y + 6);
    if (st.Result && !st.Yakuman) MarkRow(LimitRow(st.Nml.HanTotal));
}

}  // namespace dravelo
