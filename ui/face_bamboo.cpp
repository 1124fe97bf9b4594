// 索子: bamboo sticks in their traditional arrangements, and the bird on the one.
#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>
#include <vector>

#include "picture_colours.h"
#include "tile_faces.h"

namespace ui {
namespace {
// One stick of a layout: its centre, its tilt, and whether it is painted red instead of green.
struct Stick {
    qreal x, y;  // centre, as fractions of the face area
    qreal tilt;  // degrees, clockwise
    bool red;
};

// One bamboo stick standing at `c`: a rounded cane with joints at both ends and a node
// in the middle.
void PaintStick(QPainter& p, QPointF c, qreal length, qreal width, qreal tilt,
                const QColor& colour) {
    // Drawn in coordinates centred on c and turned by tilt, so the cane is laid out upright around
    // the origin; restore undoes the transform and the brush.
    p.save();
    p.translate(c);
    p.rotate(tilt);
    const QRectF cane(-width / 2, -length / 2, width, length);
    // The gradient runs across the cane, lighter on the left and darker on the right, and turns
    // with the stick.
    QLinearGradient shade(cane.topLeft(), cane.topRight());
    shade.setColorAt(0.0, colour.lighter(135));
    shade.setColorAt(0.45, colour);
    shade.setColorAt(1.0, colour.darker(135));
    QPainterPath body;
    body.addRoundedRect(cane, width * 0.45, width * 0.45);
    p.fillPath(body, shade);
    // Joints: a band across each end and the middle.
    const QColor joint = colour.darker(160);
    // The joint band is 7% of the length but at least 35% of the width, so short sticks still show
    // joints; e.g. length 20 and width 6 give max(1.4, 2.1) = 2.1.
    const qreal band = std::max(length * 0.07, width * 0.35);
    p.setPen(Qt::NoPen);
    p.setBrush(joint);
    // Joints stand out 18% wider than the cane.
    const qreal wide = width * 1.18;
    // One band near the top end, one centred on the middle (-band/2 to band/2), and one near the
    // bottom end.
    for (qreal y : {-length / 2 + band * 0.2, -band / 2, length / 2 - band * 1.2})
        p.drawRoundedRect(QRectF(-wide / 2, y, wide, band), band * 0.45, band * 0.45);
    // Two translucent white strips on the left of the cane, one in each half between the joints,
    // as highlights; the pen is already off, so only the brush shows.
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawRect(
        QRectF(-width * 0.28, -length / 2 + band * 1.5, width * 0.14, length / 2 - band * 2.2));
    p.drawRect(QRectF(-width * 0.28, band * 0.8, width * 0.14, length / 2 - band * 2.2));
    p.restore();
}

// Indexed by the number of sticks; entries 0 and 1 are empty because the one is the bird, and n
// must lie within 0..9, which PaintBamboo ensures by accepting 2..9 only here.
const std::vector<Stick>& Layout(int n) {
    // Positions are fractions of the face area: two rows at 0.25 and 0.75, or three at 0.165, 0.5
    // and 0.835 for the seven and the nine; the eight tilts its inner sticks by ±22°, and the
    // five, seven and nine mark sticks red.
    static const std::vector<Stick> layouts[10] = {
        {},
        {},
        {{0.5, 0.25, 0, false}, {0.5, 0.75, 0, false}},
        {{0.5, 0.25, 0, false}, {0.26, 0.75, 0, false}, {0.74, 0.75, 0, false}},
        {{0.26, 0.25, 0, false},
         {0.74, 0.25, 0, false},
         {0.26, 0.75, 0, false},
         {0.74, 0.75, 0, false}},
        {{0.18, 0.25, 0, false},
         {0.82, 0.25, 0, false},
         {0.5, 0.5, 0, true},
         {0.18, 0.75, 0, false},
         {0.82, 0.75, 0, false}},
        {{0.18, 0.25, 0, false},
         {0.5, 0.25, 0, false},
         {0.82, 0.25, 0, false},
         {0.18, 0.75, 0, false},
         {0.5, 0.75, 0, false},
         {0.82, 0.75, 0, false}},
        {{0.5, 0.165, 0, true},
         {0.18, 0.5, 0, false},
         {0.5, 0.5, 0, false},
         {0.82, 0.5, 0, false},
         {0.18, 0.835, 0, false},
         {0.5, 0.835, 0, false},
         {0.82, 0.835, 0, false}},
        {{0.12, 0.25, 0, false},
         {0.38, 0.25, 22, false},
         {0.62, 0.25, -22, false},
         {0.88, 0.25, 0, false},
         {0.12, 0.75, 0, false},
         {0.38, 0.75, -22, false},
         {0.62, 0.75, 22, false},
         {0.88, 0.75, 0, false}},
        {{0.18, 0.165, 0, false},
         {0.5, 0.165, 0, true},
         {0.82, 0.165, 0, false},
         {0.18, 0.5, 0, false},
         {0.5, 0.5, 0, true},
         {0.82, 0.5, 0, false},
         {0.18, 0.835, 0, false},
         {0.5, 0.835, 0, true},
         {0.82, 0.835, 0, false}},
    };
    return layouts[n];
}

// The one of bamboo: a small bird perched on a cane, facing right.
void PaintBird(QPainter& p, const QRectF& a) {
    using namespace colours;
    // Maps fractions of the face area to points, so every part of the bird scales with the face.
    const auto at = [&](qreal x, qreal y) {
        return QPointF(a.left() + a.width() * x, a.top() + a.height() * y);
    };
    const qreal w = a.width();
    const QColor green = QColor::fromRgba(kGreen), red = QColor::fromRgba(kRed),
                 blue = QColor::fromRgba(kBlue);
    p.setPen(Qt::NoPen);

    // Tail: three feathers fanning down to the left, each with an eye.
    const qreal reach = std::min(a.height() * 0.36, w * 0.42);
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(at(0.40, 0.62));
        // The feathers turn 30°, 50° and 70° about the tail's root, each drawn along its own +y
        // axis; the middle one is blue.
        p.rotate(30 + i * 20);
        const QRectF feather(-w * 0.09, 0, w * 0.18, reach);
        p.setBrush(i == 1 ? blue : green);
        p.drawEllipse(feather);
        p.setBrush(Qt::white);
        // Each feather's eye sits at 78% of its length: a white disc with a smaller red centre.
        p.drawEllipse(QPointF(0, reach * 0.78), w * 0.055, w * 0.055);
        p.setBrush(red);
        p.drawEllipse(QPointF(0, reach * 0.78), w * 0.03, w * 0.03);
        p.restore();
    }
    // Legs and the perch.
    p.setPen(QPen(red, w * 0.04, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at(0.50, 0.70), at(0.47, 0.86));
    p.drawLine(at(0.58, 0.70), at(0.60, 0.86));
    p.setPen(Qt::NoPen);
    // The perch is a stick turned 90°, so the cane lies across the face at 90% of its height,
    // under the feet; its thickness is 7% of the height.
    PaintStick(p, at(0.55, 0.9), w * 0.8, a.height() * 0.07, 90, QColor::fromRgba(kGreen));

    // Body, wing and breast.
    QPainterPath body;
    // The body is a closed outline of three cubic curves, from the tail's root over the back to
    // the front and round under the belly.
    body.moveTo(at(0.30, 0.60));
    body.cubicTo(at(0.32, 0.30), at(0.62, 0.28), at(0.70, 0.40));
    body.cubicTo(at(0.78, 0.55), at(0.66, 0.74), at(0.48, 0.74));
    body.cubicTo(at(0.38, 0.74), at(0.31, 0.69), at(0.30, 0.60));
    p.fillPath(body, green);
    QPainterPath breast;
    // The breast starts where the body's front curve does and follows nearly the same curve,
    // returning by an inner one, so it covers the body's front edge.
    breast.moveTo(at(0.70, 0.40));
    breast.cubicTo(at(0.78, 0.55), at(0.66, 0.74), at(0.50, 0.73));
    breast.cubicTo(at(0.62, 0.62), at(0.66, 0.50), at(0.70, 0.40));
    p.fillPath(breast, red);
    QPainterPath wing;
    wing.moveTo(at(0.36, 0.50));
    wing.cubicTo(at(0.42, 0.40), at(0.56, 0.42), at(0.58, 0.52));
    wing.cubicTo(at(0.52, 0.62), at(0.42, 0.64), at(0.36, 0.50));
    p.fillPath(wing, blue);

    // Head with crest, eye and beak.
    const QPointF head = at(0.70, 0.28);
    // The crest is filled before the head so the head circle covers its base; with the pen off,
    // drawPath uses only the brush.
    p.setBrush(red);
    QPainterPath crest;
    crest.moveTo(head + QPointF(-w * 0.05, -w * 0.08));
    crest.lineTo(head + QPointF(-w * 0.12, -w * 0.26));
    crest.lineTo(head + QPointF(0.0, -w * 0.11));
    crest.lineTo(head + QPointF(w * 0.03, -w * 0.25));
    crest.lineTo(head + QPointF(w * 0.06, -w * 0.08));
    p.drawPath(crest);
    p.setBrush(green);
    p.drawEllipse(head, w * 0.12, w * 0.12);
    QPainterPath beak;
    beak.moveTo(head + QPointF(w * 0.10, -w * 0.04));
    beak.lineTo(head + QPointF(w * 0.26, w * 0.02));
    beak.lineTo(head + QPointF(w * 0.10, w * 0.06));
    // The beak is filled after the head, so it lies over the head's right edge.
    p.fillPath(beak, QColor(0xE0, 0x8A, 0x1E));
    p.setBrush(Qt::white);
    // The pupil sits slightly right of the white disc's centre, towards the beak.
    p.drawEllipse(head + QPointF(w * 0.03, -w * 0.02), w * 0.045, w * 0.045);
    p.setBrush(QColor::fromRgba(kInk));
    p.drawEllipse(head + QPointF(w * 0.04, -w * 0.02), w * 0.022, w * 0.022);
}
}  // namespace

// Numbers outside 1..9 paint nothing; the one is the bird, and the others are sticks placed by
// Layout.
void PaintBamboo(QPainter& p, int number, const QRectF& area) {
    if (number < 1 || number > 9) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (number == 1) {
        PaintBird(p, area);
    } else {
        // The seven and the nine have three rows, so their sticks are 29% of the height rather
        // than 44%; the eight, with four columns, takes narrower sticks at 15% of the width
        // instead of 17%.
        const bool threeRows = number == 7 || number == 9;
        const qreal length = area.height() * (threeRows ? 0.29 : 0.44);
        const qreal width = area.width() * (number == 8 ? 0.15 : 0.17);
        for (const Stick& s : Layout(number)) {
            // A layout's fractions become points in the face area, e.g. x = 0.18 on an 80 px wide
            // area starting at 10 gives 24.4.
            const QPointF c(area.left() + area.width() * s.x, area.top() + area.height() * s.y);
            PaintStick(p, c, length, width, s.tilt,
                       QColor::fromRgba(s.red ? colours::kRed : colours::kGreen));
        }
    }
    p.restore();
}

}  // namespace ui
