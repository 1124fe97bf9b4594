// Speech balloons: the words stay upright, the tail points at the speaker.
#include <QPainterPath>
#include <QTransform>

#include "glyph_text.h"
#include "picture_colours.h"
#include "plates.h"

namespace ui {

// words picks the text, 1 to 7 from チー to アガリ, and any other value paints nothing; quarterTurns
// only turns the tail, the text stays upright.
void PaintBalloon(QPainter& p, const QRectF& rect, int words, int quarterTurns) {
    static const QString kWords[8] = {QString(),
                                      QStringLiteral("チー"),
                                      QStringLiteral("ポン"),
                                      QStringLiteral("カン"),
                                      QStringLiteral("リーチ"),
                                      QStringLiteral("ツモ"),
                                      QStringLiteral("ロン"),
                                      QStringLiteral("アガリ")};
    if (words < 1 || words > 7) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // u is 1/32 of the shorter side and sizes the margins, shadow offset and outline; the tail
    // takes 22% of the shorter side.
    const qreal u = std::min(rect.width(), rect.height()) / 32.0;
    const qreal tail = std::min(rect.width(), rect.height()) * 0.22;
    // Brings negative or large turns into 0..3, e.g. -1 becomes 3 and 5 becomes 1.
    const int dir = ((quarterTurns % 4) + 4) % 4;  // 0 down, 1 left, 2 up, 3 right
    QRectF body = rect.adjusted(1 * u, 1 * u, -2 * u, -2 * u);
    // The body gives up the tail's length on the side the tail points to, so the tail's tip stays
    // inside rect.
    if (dir == 0) body.setBottom(body.bottom() - tail);
    if (dir == 1) body.setLeft(body.left() + tail);
    if (dir == 2) body.setTop(body.top() + tail);
    if (dir == 3) body.setRight(body.right() - tail);

    const qreal radius = std::min(body.width(), body.height()) * 0.45;
    QPainterPath shape;
    shape.addRoundedRect(body, radius, radius);
    // The tail: a triangle from the body's edge towards the speaker, a little off centre.
    const QPointF c = body.center();
    // The triangle is built pointing down (+y) from the origin and then rotated by 90° per turn
    // about the body's centre, so one shape serves all four sides.
    QTransform turn;
    turn.translate(c.x(), c.y());
    turn.rotate(90.0 * dir);
    // For left and right the rotated axes swap, so half is taken from the body's width and along
    // from its height.
    const bool across = dir % 2 == 1;
    const qreal half = (across ? body.width() : body.height()) / 2;
    const qreal along = (across ? body.height() : body.width()) / 2;
    QPainterPath tri;
    // The base starts inside the rounded edge (30% of the radius below it) so the union joins
    // without a gap, and the tip reaches tail past the edge, left of centre.
    tri.moveTo(-along * 0.35, half - radius * 0.3);
    tri.lineTo(-along * 0.55, half + tail);
    tri.lineTo(-along * 0.05, half - radius * 0.3);
    tri.closeSubpath();
    shape = shape.united(turn.map(tri));

    // The shadow is the same shape offset 1.5 u right and down, filled before the balloon so the
    // balloon covers it.
    p.fillPath(shape.translated(1.5 * u, 1.5 * u), QColor(0, 0, 0, 70));
    p.fillPath(shape, QColor(255, 253, 240));
    p.strokePath(shape,
                 QPen(QColor(60, 55, 50), 1.2 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    // Calls are blue, リーチ (4) takes a colour of its own, and the winning words (5 to 7) are red.
    QRgb ink = colours::kBlue;
    if (words == 4) ink = 0xFFE0651A;
    if (words >= 5) ink = colours::kRed;
    const QString text = kWords[words];
    const qreal h = body.height() * 0.62;
    // The text may take 0.95 of the height per character but no more than 86% of the body's width;
    // e.g. リーチ with h = 20 wants 57.
    const qreal w = std::min(body.width() * 0.86, h * text.size() * 0.95);
    FillText(p, text, QRectF(c.x() - w / 2, c.y() - h / 2, w, h), QColor::fromRgba(ink), 0.06);
    p.restore();
}

}  // namespace ui
