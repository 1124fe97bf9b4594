/*
 * Builds the yakuman table of multiples 1 to 4 at 8000 per multiple, so the double yakuman row
 * reads 16000. After a yakuman win it marks the row of that win's multiple.
 */
#include "frm_tokuten_yakuman.h"

#include "core/num_to_str.h"

namespace dravelo {

FrmTokutenYakuman::FrmTokutenYakuman(QWidget* parent, const RefState& s)
    : RowTableWindow(parent, QStringLiteral("frmTokutenYakuman"),
                     QStringLiteral("得点早見表（役満）"), s) {
    std::vector<Row> rows;
    // Row m - 1 holds multiple m.
    for (int m = 1; m <= 4; ++m) {
        rows.push_back({QString::fromStdString(core::NumToStr(m, 1)), QString(), m * 8000, false});
    }
    const int y =
        BuildRows(12, {QStringLiteral("役満")}, QStringLiteral("lblBai"), QString(), rows);
    AddClose(Width(), y + 6);
    // A multiple above four has no row.
    if (st.Result && st.Yakuman) MarkRow(st.Man.ManBai - 1);
}

}  // namespace dravelo
