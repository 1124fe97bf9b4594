// Tile backs and the kan plates.
#include <QPainterPath>

#include "glyph_text.h"
#include "picture_colours.h"
#include "plates.h"
#include "tile_body.h"

namespace ui {
namespace {
// The tint's back colour, mixed with the highlight colour at weight 0.45 when highlighted, so
// highlighted backs of different tints still differ.
QColor BackSurface(Tint tint, Look look) {
    const QColor back = colours::BackColour(tint);
    return look == Look::Highlighted
               ? colours::Mix(back, QColor::fromRgba(colours::kHighlight), 0.45)
               : back;
}

// The front surface: ivory normally, the plain highlight colour when highlighted.
QColor FaceSurface(Look look) {
    return QColor::fromRgba(look == Look::Highlighted ? colours::kHighlight : colours::kIvory);
}
}  // namespace

// A face-down lying tile: the back surface on top over an ivory-shaded base.
void PaintLyingBack(QPainter& p, const QRectF& rect, Tint tint, Look look) {
    PaintTileBody(p, rect, BackSurface(tint, look), QColor::fromRgba(colours::kIvoryShade));
}

void PaintStandingBack(QPainter& p, const QRectF& rect, Tint tint, Look look, int quarterTurns) {
    const QRectF top =
        PaintTileBody(p, rect, BackSurface(tint, look), QColor::fromRgba(colours::kIvoryShade));
    // The ivory front layer shows along the owner's edge.
    PaintTurned(p, top, quarterTurns, [&](const QRectF& r) {
        QPainterPath band;
        // The band is 22% of the top's height with corners 40% of that; e.g. a 40 px tall top
        // gives an 8.8 px band with a 3.52 px radius.
        const qreal h = r.height() * 0.22;
        band.addRoundedRect(QRectF(r.left(), r.bottom() - h, r.width(), h), h * 0.4, h * 0.4);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(band, QColor::fromRgba(colours::kIvory));
        // A faint dark strip over the upper 18% of the band marks where the back layer meets the
        // ivory front.
        p.fillRect(QRectF(r.left(), r.bottom() - h, r.width(), h * 0.18), QColor(0, 0, 0, 40));
    });
}

// Open plates show an ivory face with red 明槓; closed ones show the back surface with white 暗槓,
// turned with quarterTurns like the tile faces.
void PaintKanPlate(QPainter& p, const QRectF& rect, bool open, Tint tint, Look look,
                   int quarterTurns) {
    // Highlighted, both plates take the light-blue face of every highlighted tile.
    const bool light = open || look == Look::Highlighted;
    const QColor surface = light ? FaceSurface(look) : BackSurface(tint, look);
    const QColor base = light ? colours::BackColour(tint) : QColor::fromRgba(colours::kIvoryShade);
    const QRectF top = PaintTileBody(p, rect, surface, base);
    PaintTurned(p, FaceArea(top), quarterTurns, [&](const QRectF& r) {
        QColor ink = open ? QColor::fromRgba(colours::kPlateRed) : QColor(255, 255, 255, 240);
        // A highlighted closed plate sits on the light face, where white ink would hardly show, so
        // it takes a darkened back colour instead.
        if (!open && light) ink = colours::BackColour(tint).darker(150);
        const QString text = open ? QStringLiteral("明槓") : QStringLiteral("暗槓");
        // Two characters one above the other, as on a name plate.
        const qreal side = std::min(r.width() * 0.95, r.height() * 0.47);
        for (int i = 0; i < 2; ++i) {
            // i = 0 sits just above the centre and i = 1 just below it, so the pair is centred
            // vertically.
            const QRectF box(r.center().x() - side / 2, r.center().y() - side + i * side, side,
                             side);
            FillText(p, text.mid(i, 1), box, ink, 0.03);
        }
    });
}

}  // namespace ui
