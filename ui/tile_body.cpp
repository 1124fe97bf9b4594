/*
 * Paints a tile body in layers scaled to a unit of one 32nd of the rect's smaller side: a shadow
 * offset down and right, the darker base, the upper layer's edge, then a top surface lit from the
 * upper left and inset by the body's depth, with the outline stroked last. PaintTileBody returns
 * that top rectangle, which FaceArea narrows further for the picture. PaintEmptySlot uses the same
 * unit for a dashed, recessed place.
 */
#include "tile_body.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>

#include "picture_colours.h"

namespace ui {
namespace {
// One logical unit, relative to a 32 px tile.
qreal Unit(const QRectF& r) {
    return std::min(r.width(), r.height()) / 32.0;
}

QPainterPath Rounded(const QRectF& r, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}
}  // namespace

QRectF PaintTileBody(QPainter& p, const QRectF& rect, const QColor& surface, const QColor& base) {
    using namespace colours;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal u = Unit(rect);
    const qreal radius = 3.2 * u;
    const QRectF body = rect.adjusted(0, 0, -1.2 * u, -1.2 * u);
    // The depth is 8.5% of the body height but at least 2 units. A 33 by 49 rect gives u ≈ 1.03, a
    // body height ≈ 47.8 and a depth ≈ 4.06.
    const qreal depth = std::max(2.0 * u, body.height() * 0.085);

    // Shadow on the table, below and to the right.
    p.fillPath(Rounded(body.translated(1.2 * u, 1.2 * u), radius), QColor(0, 0, 0, 70));
    // Lower layer, then the edge of the upper layer over it.
    p.fillPath(Rounded(body, radius), base.darker(112));
    const QRectF upperEdge = body.adjusted(0, 0, 0, -depth * 0.45);
    p.fillPath(Rounded(upperEdge, radius), Mix(surface, QColor::fromRgba(kIvorySide), 0.55));

    // Top surface with a light from the upper left.
    const QRectF top = body.adjusted(0.35 * u, 0.35 * u, -0.35 * u, -depth);
    QLinearGradient light(top.topLeft(), top.bottomRight());
    light.setColorAt(0.0, surface.lighter(104));
    light.setColorAt(1.0, Mix(surface, QColor(150, 140, 120), 0.10));
    const QPainterPath topPath = Rounded(top, radius * 0.9);
    p.fillPath(topPath, light);
    p.strokePath(topPath, QPen(QColor(255, 255, 255, 150), 0.6 * u));

    p.strokePath(Rounded(body, radius), QPen(QColor::fromRgba(kOutline), 0.55 * u));
    p.restore();
    return top;
}

QRectF FaceArea(const QRectF& surface) {
    // Margins are 9% of the width and 7% of the height on each side.
    const qreal mx = surface.width() * 0.09, my = surface.height() * 0.07;
    return surface.adjusted(mx, my, -mx, -my);
}

void PaintEmptySlot(QPainter& p, const QRectF& rect) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal u = Unit(rect);
    const QRectF slot = rect.adjusted(0.8 * u, 0.8 * u, -2.0 * u, -2.0 * u);
    p.fillPath(Rounded(slot, 3.0 * u), QColor(120, 110, 90, 40));
    QPen pen(QColor(120, 110, 90, 150), 0.8 * u, Qt::DashLine);
    // Dash lengths are counted in pen widths, so the dashes scale with the unit.
    pen.setDashPattern({3.0, 2.0});
    p.strokePath(Rounded(slot, 3.0 * u), pen);
    p.restore();
}

}  // namespace ui
