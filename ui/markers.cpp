// Wind plates, the starting-dealer marker and the point sticks.
#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>

#include "glyph_text.h"
#include "picture_colours.h"
#include "plates.h"

namespace ui {
namespace {
// Slot 0 is empty so a wind number 1-4 indexes directly. Both painters below return before
// indexing any other value.
const QString kWinds[5] = {QString(), QStringLiteral("東"), QStringLiteral("南"),
                           QStringLiteral("西"), QStringLiteral("北")};

// A lacquered plate with a light rim, returning the inner area.
QRectF PaintPlate(QPainter& p, const QRectF& rect, const QColor& colour) {
    // Every inset, radius and pen width scales with u, one 32nd of the shorter side. For example,
    // a 64x48 rectangle gives u = 1.5 and a corner radius of 6.
    const qreal u = std::min(rect.width(), rect.height()) / 32.0;
    // The inset is 0.5u at the top and left but 1.5u at the right and bottom, leaving room for the
    // shadow shifted 1u down and right.
    const QRectF plate = rect.adjusted(0.5 * u, 0.5 * u, -1.5 * u, -1.5 * u);
    const qreal radius = 4.0 * u;
    QPainterPath shape;
    shape.addRoundedRect(plate, radius, radius);
    QPainterPath shadow;
    shadow.addRoundedRect(plate.translated(1.0 * u, 1.0 * u), radius, radius);
    // The shadow is filled first, so the plate covers all of it except the offset edge.
    p.fillPath(shadow, QColor(0, 0, 0, 70));
    QLinearGradient gloss(plate.topLeft(), plate.bottomLeft());
    gloss.setColorAt(0.0, colour.lighter(125));
    gloss.setColorAt(0.5, colour);
    gloss.setColorAt(1.0, colour.darker(125));
    p.fillPath(shape, gloss);
    // The rim, 2u inside the plate, is the area returned for the text.
    const QRectF rim = plate.adjusted(2.0 * u, 2.0 * u, -2.0 * u, -2.0 * u);
    QPainterPath rimPath;
    rimPath.addRoundedRect(rim, radius * 0.6, radius * 0.6);
    p.strokePath(rimPath, QPen(QColor(255, 235, 190, 200), 0.8 * u));
    p.strokePath(shape, QPen(colour.darker(170), 0.6 * u));
    return rim;
}

// Gives the largest square that fits, scaled by `fraction` and centred. For example, a 40x30
// rectangle with 0.92 gives a square of side 27.6.
QRectF Square(const QRectF& r, qreal fraction) {
    const qreal side = std::min(r.width(), r.height()) * fraction;
    return QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
}
}  // namespace

void PaintWindPlate(QPainter& p, const QRectF& rect, int wind, Tint tint) {
    if (wind < 1 || wind > 4) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Only Tint::Blue gives a blue plate; Standard and Red both give red.
    const QColor colour =
        QColor::fromRgba(tint == Tint::Blue ? colours::kPlateBlue : colours::kPlateRed);
    const QRectF inner = PaintPlate(p, rect, colour);
    FillText(p, kWinds[wind], Square(inner, 0.92), Qt::white, 0.035);
    p.restore();
}

void PaintDealerMarker(QPainter& p, const QRectF& rect, int wind) {
    if (wind < 1 || wind > 4) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF inner = PaintPlate(p, rect, QColor::fromRgba(colours::kPlateRed));
    // An inner area less than 1.2 times as wide as it is tall shows the wind alone. For example,
    // 30x30 gives 30 < 36, so only the wind is drawn.
    if (inner.width() < inner.height() * 1.2) {
        FillText(p, kWinds[wind], Square(inner, 0.92), Qt::white, 0.035);
    } else {
        // The wind large on the left, "起家" small and upright on the right.
        const qreal side = inner.height() * 0.92;
        const QRectF big(inner.left() + inner.width() * 0.06, inner.center().y() - side / 2, side,
                         side);
        FillText(p, kWinds[wind], big, Qt::white, 0.035);
        // The small glyphs take 42% of the height, capped by the width left right of the large
        // wind. For example, an inner area 100x40 at x 0 gives a large square from 6 to 42.8,
        // small = min(16.8, 57.2) = 16.8, and x = 71.4 - 8.4 = 63.
        const qreal small = std::min(inner.height() * 0.42, inner.right() - big.right());
        const qreal x = (big.right() + inner.right()) / 2 - small / 2;
        const QColor gold(255, 226, 150);
        // 起 ends at the vertical centre and 家 starts there, so the pair is stacked around the
        // middle.
        FillText(p, QStringLiteral("起"), QRectF(x, inner.center().y() - small, small, small), gold,
                 0.03);
        FillText(p, QStringLiteral("家"), QRectF(x, inner.center().y(), small, small), gold, 0.03);
    }
    p.restore();
}

void PaintStick(QPainter& p, const QRectF& rect, bool riichi) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = rect.height();
    // 12% is taken off the top and 18% off the bottom, leaving room for the shadow shifted down by
    // 12% of the height.
    const QRectF stick = rect.adjusted(0.5, h * 0.12, -1.5, -h * 0.18);
    // A radius of half the height gives fully rounded ends.
    const qreal radius = stick.height() / 2;
    QPainterPath shape;
    shape.addRoundedRect(stick, radius, radius);
    p.fillPath(shape.translated(1.0, h * 0.12), QColor(0, 0, 0, 60));
    QLinearGradient gloss(stick.topLeft(), stick.bottomLeft());
    gloss.setColorAt(0.0, QColor(255, 255, 255));
    gloss.setColorAt(1.0, QColor(218, 214, 204));
    p.fillPath(shape, gloss);
    // The outline is at least 0.5 wide, however thin the stick.
    p.strokePath(shape, QPen(QColor(140, 132, 120), std::max(0.5, h * 0.06)));
    // With no pen the dots are fills only. The brush is set in each branch, and the restore below
    // undoes both.
    p.setPen(Qt::NoPen);
    const QPointF c = stick.center();
    const qreal dot = stick.height() * 0.22;
    if (riichi) {
        p.setBrush(QColor::fromRgba(colours::kRed));
        // The riichi stick gets one red dot at the centre, 1.5 dot sizes in radius.
        p.drawEllipse(c, dot * 1.5, dot * 1.5);
    } else {
        // Four black dots in a square near each end.
        p.setBrush(QColor::fromRgba(colours::kInk));
        for (qreal end : {-1.0, 1.0}) {
            // The two groups centre at 30% of the width either side of the middle. Each has four
            // dots offset by 1.4 dot sizes across and 1.1 down, making eight dots in all.
            const QPointF group = c + QPointF(end * stick.width() * 0.3, 0);
            for (qreal dx : {-1.0, 1.0})
                for (qreal dy : {-1.0, 1.0})
                    p.drawEllipse(group + QPointF(dx * dot * 1.4, dy * dot * 1.1), dot * 0.75,
                                  dot * 0.75);
        }
    }
    p.restore();
}

}  // namespace ui
