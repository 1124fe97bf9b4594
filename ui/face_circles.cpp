// 筒子: coloured circles in their traditional arrangements.
#include <QtMath>
#include <algorithm>
#include <vector>

#include "picture_colours.h"
#include "tile_faces.h"

namespace ui {
namespace {
enum Colour { B, G, R };

struct Circle {
    qreal x, y;  // centre, as fractions of the face area
    Colour colour;
};

// Maps B and G to their palette colours through a nested conditional; any other value gives red.
QColor ColourOf(Colour c) {
    using namespace colours;
    return QColor::fromRgba(c == B ? kBlue : c == G ? kGreen : kRed);
}

// Fills a circle with the current brush. PaintCircles sets the pen to none, so no outline is
// drawn.
void Disc(QPainter& p, QPointF centre, qreal radius, const QColor& colour) {
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
}

// One circle: coloured rim, white ring, coloured heart with a light centre.
void PaintCircle(QPainter& p, QPointF c, qreal r, const QColor& colour) {
    // Each disc is painted over the one before, from largest to smallest, so their radii set the
    // ring widths. For r = 10: a coloured rim from 7.6 to 10, white from 5.8 to 7.6, colour from
    // 2.6 to 5.8, near-white from 1.0 to 2.6, and a coloured dot inside 1.0.
    Disc(p, c, r, colour);
    Disc(p, c, r * 0.76, Qt::white);
    Disc(p, c, r * 0.58, colour);
    Disc(p, c, r * 0.26, QColor(255, 255, 255, 235));
    Disc(p, c, r * 0.10, colour);
}

// The one of circles: a large ornate circle.
void PaintGreatCircle(QPainter& p, QPointF c, qreal r) {
    // The white disc at 0.58 is painted after the red one, leaving a red band from 0.58r to 0.80r.
    // The twelve dots at 0.69r, 30° apart with radius 0.055r, span 0.635r to 0.745r, so they sit
    // wholly inside that band.
    const QColor green = ColourOf(G), red = ColourOf(R), blue = ColourOf(B);
    Disc(p, c, r, green);
    Disc(p, c, r * 0.90, Qt::white);
    Disc(p, c, r * 0.80, red);
    for (int i = 0; i < 12; ++i) {
        const qreal a = i * M_PI / 6;
        Disc(p, c + QPointF(qCos(a), qSin(a)) * r * 0.69, r * 0.055, Qt::white);
    }
    Disc(p, c, r * 0.58, Qt::white);
    Disc(p, c, r * 0.50, blue);
    // Eight dots at 45° steps, offset by 22.5° so none lies on an axis. At 0.32r with radius 0.09r
    // they span 0.23r to 0.41r, inside the blue band left between the red centre (0.20r) and the
    // blue disc's edge (0.50r).
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * M_PI / 4 + M_PI / 8;
        Disc(p, c + QPointF(qCos(a), qSin(a)) * r * 0.32, r * 0.09, Qt::white);
    }
    Disc(p, c, r * 0.20, red);
    Disc(p, c, r * 0.08, Qt::white);
}

// Positions are fractions of the face area for each count, and colours index ColourOf. Entries 0
// and 1 are empty because count 1 is drawn by PaintGreatCircle. There is no bounds check here: `n`
// must be 0 to 9, which PaintCircles ensures.
const std::vector<Circle>& Layout(int n) {
    static const std::vector<Circle> layouts[10] = {
        {},
        {},
        {{0.5, 0.25, G}, {0.5, 0.75, B}},
        {{0.2, 0.17, B}, {0.5, 0.5, R}, {0.8, 0.83, G}},
        {{0.26, 0.24, B}, {0.74, 0.24, G}, {0.26, 0.76, G}, {0.74, 0.76, B}},
        {{0.23, 0.19, B}, {0.77, 0.19, G}, {0.5, 0.5, R}, {0.23, 0.81, G}, {0.77, 0.81, B}},
        {{0.27, 0.15, G},
         {0.73, 0.15, G},
         {0.27, 0.56, R},
         {0.73, 0.56, R},
         {0.27, 0.86, R},
         {0.73, 0.86, R}},
        {{0.2, 0.11, G},
         {0.5, 0.22, G},
         {0.8, 0.33, G},
         {0.27, 0.6, R},
         {0.73, 0.6, R},
         {0.27, 0.88, R},
         {0.73, 0.88, R}},
        {{0.27, 0.12, B},
         {0.73, 0.12, B},
         {0.27, 0.375, B},
         {0.73, 0.375, B},
         {0.27, 0.625, B},
         {0.73, 0.625, B},
         {0.27, 0.88, B},
         {0.73, 0.88, B}},
        {{0.2, 0.15, B},
         {0.5, 0.15, B},
         {0.8, 0.15, B},
         {0.2, 0.5, R},
         {0.5, 0.5, R},
         {0.8, 0.5, R},
         {0.2, 0.85, G},
         {0.5, 0.85, G},
         {0.8, 0.85, G}},
    };
    return layouts[n];
}

// Circle radius as a fraction of the area's width, for a face about 1.25 times as tall.
qreal RadiusFor(int n) {
    // Index 1 is the great circle's radius, and index 0 is never used.
    static const qreal radius[10] = {0, 0.47, 0.25, 0.2, 0.22, 0.2, 0.19, 0.17, 0.155, 0.155};
    return radius[n];
}
}  // namespace

void PaintCircles(QPainter& p, int number, const QRectF& area) {
    if (number < 1 || number > 9) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Keep the circles round on taller or wider faces.
    const qreal unit = std::min(area.width(), area.height() / 1.25);
    // Turns fractional layout positions into points in the area, scaling x and y separately. Only
    // the radius uses `unit`.
    const auto at = [&](qreal x, qreal y) {
        return QPointF(area.left() + area.width() * x, area.top() + area.height() * y);
    };
    if (number == 1) {
        PaintGreatCircle(p, at(0.5, 0.5), unit * RadiusFor(1));
    } else {
        // All circles of one count share a single radius.
        for (const Circle& c : Layout(number))
            PaintCircle(p, at(c.x, c.y), unit * RadiusFor(number), ColourOf(c.colour));
    }
    p.restore();
}

}  // namespace ui
