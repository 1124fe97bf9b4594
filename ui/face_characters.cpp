// 萬子 and the honours: kanji on the face.
#include <QPainterPath>

#include "glyph_text.h"
#include "picture_colours.h"
#include "tile_faces.h"

namespace ui {
namespace {
// Indexed directly by the tile number 1 to 9. Slot 0 is an empty placeholder that PaintCharacters
// never reaches, because it rejects numbers outside 1 to 9 first.
const QString kNumerals[10] = {QString(),
                               QStringLiteral("一"),
                               QStringLiteral("二"),
                               QStringLiteral("三"),
                               QStringLiteral("四"),
                               QStringLiteral("五"),
                               QStringLiteral("六"),
                               QStringLiteral("七"),
                               QStringLiteral("八"),
                               QStringLiteral("九")};

// Returns the horizontal strip of `a` between the fractions `top` and `bottom` of its height,
// inset by `side` of its width on each side. For a 100×200 area, Band(a, 0.1, 0.9, 0.1) starts 10
// in and 20 down and is 80 wide and 160 tall. Fractions below 0 or above 1 give a strip that
// overhangs the area.
QRectF Band(const QRectF& a, qreal top, qreal bottom, qreal side = 0.0) {
    return QRectF(a.left() + a.width() * side, a.top() + a.height() * top,
                  a.width() * (1 - 2 * side), a.height() * (bottom - top));
}

// Draws two concentric rounded frames in one blue, a thick outer one and a thin inner one. Every
// size comes from the area's width, so the picture scales with the face, and save/restore keep the
// antialiasing hint from reaching the caller's painter.
void PaintHaku(QPainter& p, const QRectF& area) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = area.width();
    const QRectF outer = Band(area, 0.10, 0.90, 0.10);
    const QColor blue = QColor::fromRgba(colours::kHakuBlue);
    QPainterPath frame;
    frame.addRoundedRect(outer, w * 0.07, w * 0.07);
    p.strokePath(frame, QPen(blue, w * 0.09));
    QPainterPath inner;
    // The inner frame is inset by 0.12 of the width on every side of the outer one, with smaller
    // corner radii.
    inner.addRoundedRect(outer.adjusted(w * 0.12, w * 0.12, -w * 0.12, -w * 0.12), w * 0.03,
                         w * 0.03);
    p.strokePath(inner, QPen(blue, w * 0.03));
    p.restore();
}
}  // namespace

void PaintCharacters(QPainter& p, int number, const QRectF& area) {
    if (number < 1 || number > 9) return;
    // The numeral takes the top strip, starting just above the area, and 萬 takes the lower strip,
    // running just past the bottom. The numeral gets the heavier stroke weight (0.045 against
    // 0.025 of its box height).
    FillText(p, kNumerals[number], Band(area, -0.02, 0.40, 0.04), QColor::fromRgba(colours::kInk),
             0.045);
    FillText(p, QStringLiteral("萬"), Band(area, 0.45, 1.02, 0.04), QColor::fromRgba(colours::kRed),
             0.025);
}

void PaintHonour(QPainter& p, int code, const QRectF& area) {
    static const QString kNames[8] = {QString(),
                                      QStringLiteral("東"),
                                      QStringLiteral("南"),
                                      QStringLiteral("西"),
                                      QStringLiteral("北"),
                                      QString(),
                                      QStringLiteral("発"),
                                      QStringLiteral("中")};
    // Code 5 is tested before the range check and drawn as frames rather than text, so its empty
    // slot in kNames, like slot 0, is never drawn.
    if (code == 5) return PaintHaku(p, area);
    if (code < 1 || code > 7) return;
    // Codes 1 to 4 use ink, code 6 green and code 7 red.
    QRgb colour = colours::kInk;
    if (code == 6) colour = colours::kGreen;
    if (code == 7) colour = colours::kRed;
    FillText(p, kNames[code], Band(area, 0.08, 0.92, 0.0), QColor::fromRgba(colour), 0.035);
}

}  // namespace ui
