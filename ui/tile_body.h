// The body of a tile seen from above: soft shadow, the two layers showing at its lower
// edge and the rounded top surface. Drawn the same way for every turn, because the
// table is always seen from the bottom.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace ui {

// Paints the body into `rect` and returns the top surface's rectangle. `surface` is the
// top's colour (ivory for a face, the back colour for a face-down tile); `base` is the
// lower layer's colour.
QRectF PaintTileBody(QPainter& p, const QRectF& rect, const QColor& surface, const QColor& base);

// The part of a tile's surface where its picture goes.
QRectF FaceArea(const QRectF& surface);

// A recessed place where a tile can go.
void PaintEmptySlot(QPainter& p, const QRectF& rect);

// Runs `paint` with the painter turned by quarter turns about the centre of `area`; the
// callback gets `area` as it lies before the turn.
template <class F>
void PaintTurned(QPainter& p, const QRectF& area, int quarterTurns, F&& paint) {
    p.save();
    p.translate(area.center());
    p.rotate(90.0 * quarterTurns);
    const QSizeF size = quarterTurns % 2 ? area.size().transposed() : area.size();
    paint(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size));
    p.restore();
}

}  // namespace ui
