/*
 * Paints each program's icon: green rounded felt, tiles drawn through the calculator numbering and
 * PaintPicture, and an optional riichi stick. ProgramIcons is the fixed table of icons.
 * PaintProgramIcon lays out four tiles as a 2x2 block and any other count in one row.
 * ProgramWindowIcon paints the entry matching an id at every size in kProgramIconSizes and
 * collects the results in a QIcon.
 */
#include "program_icon.h"

#include <QPixmap>
#include <algorithm>

#include "picture_painter.h"
#include "picture_spec.h"

namespace ui {
namespace {

constexpr int kTileNumber = 1100;  // calculator numbering: 1100 + tile code
constexpr int kRiichiStick = 1001;

void PaintTile(QPainter& p, int code, const QRectF& r) {
    // A code the calculator numbering does not know draws nothing.
    if (const auto spec = CalculatorPicture(kTileNumber + code)) PaintPicture(p, *spec, r);
}

// Tiles keep their 3:4 shape, centred in `area`.
QRectF TileRect(const QRectF& area) {
    // The height is limited by the area's height and by four thirds of its width. For example, a
    // 30x60 area gives h = min(60, 40) = 40 and w = 30.
    const qreal h = std::min(area.height(), area.width() * 4 / 3);
    const qreal w = h * 3 / 4;
    return QRectF(area.center().x() - w / 2, area.center().y() - h / 2, w, h);
}

}  // namespace

const std::vector<ProgramIcon>& ProgramIcons() {
    // 中 for the calculator, the four winds for the four-player game, two tiles facing
    // each other for the two-player game.
    static const std::vector<ProgramIcon> icons = {
        {QStringLiteral("io.github.mahjongsuite.Dravelo"), {7}, true},
        {QStringLiteral("io.github.mahjongsuite.Quorint"), {1, 2, 3, 4}, false},
        {QStringLiteral("io.github.mahjongsuite.Saplomu"), {6, 31}, false},
    };
    // The function-local static is built once, on the first call.
    return icons;
}

void PaintProgramIcon(QPainter& p, const ProgramIcon& icon, int size) {
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // The table's felt, inset so the icon sits well beside others in a menu.
    const QRectF felt(s * 0.04, s * 0.04, s * 0.92, s * 0.92);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x6b, 0x3a));
    p.drawRoundedRect(felt, s * 0.16, s * 0.16);

    // The tiles sit a further 9% of the size inside the felt, which is itself inset 4% on each
    // side.
    const QRectF inner = felt.adjusted(s * 0.09, s * 0.09, -s * 0.09, -s * 0.09);
    const auto& t = icon.tiles;
    // Exactly four tiles fill square cells of half the inner width, with i % 2 as the column and i
    // / 2 as the row.
    if (t.size() == 4) {
        const qreal half = inner.width() / 2;
        for (int i = 0; i < 4; ++i) {
            const QRectF cell(inner.left() + (i % 2) * half, inner.top() + (i / 2) * half, half,
                              half);
            PaintTile(p, t[i], TileRect(cell.adjusted(s * 0.01, 0, -s * 0.01, 0)));
        }
        return;
    }
    QRectF row = inner;
    // With a stick, the bottom 20% of the inner area is kept free of tiles.
    if (icon.stick) row.setBottom(inner.bottom() - inner.height() * 0.2);
    const qreal cellW = row.width() / static_cast<qreal>(t.size());
    for (size_t i = 0; i < t.size(); ++i)
        PaintTile(p, t[i],
                  TileRect(QRectF(row.left() + cellW * i, row.top(), cellW, row.height())
                               .adjusted(s * 0.015, 0, -s * 0.015, 0)));
    if (icon.stick) {
        if (const auto spec = CalculatorPicture(kRiichiStick)) {
            // The stick is 9% of the inner height. It is drawn from 1.3 stick heights above the
            // inner bottom, leaving a gap of 0.3 below it.
            const qreal h = inner.height() * 0.09;
            PaintPicture(p, *spec,
                         QRectF(inner.left(), inner.bottom() - h * 1.3, inner.width(), h));
        }
    }
}

QIcon ProgramWindowIcon(const QString& id) {
    QIcon result;
    for (const ProgramIcon& icon : ProgramIcons()) {
        // An id in no entry adds no pixmaps, so the result stays a null icon.
        if (icon.id != id) continue;
        for (const int size : kProgramIconSizes) {
            QPixmap pixmap(size, size);
            pixmap.fill(Qt::transparent);
            QPainter p(&pixmap);
            PaintProgramIcon(p, icon, size);
            // Painting is ended before the pixmap is added to the icon.
            p.end();
            result.addPixmap(pixmap);
        }
    }
    return result;
}

}  // namespace ui
