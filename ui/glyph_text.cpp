/*
 * Draws text as filled glyph outlines scaled to fill an arbitrary box. OutlineOf builds each
 * distinct text's path once, at a 200-pixel design size in IPAGothic, and caches it with its
 * advance and line height. FillText maps that cached path into the box with a translate-and-scale
 * transform, fills it, and, when a weight is given, strokes it with the same colour to thicken the
 * glyphs.
 */
#include "glyph_text.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainterPath>
#include <algorithm>

namespace ui {
namespace {
constexpr qreal kDesignSize = 200.0;  // outlines are built at this size, then scaled

const QFont& OutlineFont() {
    // Built once on first use and shared by every later call.
    static const QFont font = [] {
        QFont f(QStringLiteral("IPAGothic"));
        f.setPixelSize(static_cast<int>(kDesignSize));
        f.setStyleStrategy(QFont::PreferOutline);
        return f;
    }();
    return font;
}

struct Outline {
    QPainterPath path;  // at the design size, em box from y = 0
    qreal advance = 1.0;
    qreal height = 1.0;
};

// The same few texts are drawn over and over, so their outlines are kept.
const Outline& OutlineOf(const QString& text) {
    // Entries are never removed; the cache grows by one entry per distinct text drawn.
    static QHash<QString, Outline> outlines;
    auto it = outlines.find(text);
    if (it != outlines.end()) return *it;
    const QFont& font = OutlineFont();
    const QFontMetricsF metrics(font);
    Outline o;
    // Placing the baseline at the ascent puts the top of the em box at y = 0, which FillText's
    // translation relies on.
    o.path.addText(0, metrics.ascent(), font, text);
    // Both measures are floored at 1, so the division in FillText never divides by zero.
    o.advance = std::max<qreal>(1.0, metrics.horizontalAdvance(text));
    o.height = std::max<qreal>(1.0, metrics.ascent() + metrics.descent());
    return *outlines.insert(text, o);
}
}  // namespace

void FillText(QPainter& p, const QString& text, const QRectF& box, const QColor& colour,
              qreal weight) {
    if (text.isEmpty() || box.isEmpty()) return;
    const Outline& outline = OutlineOf(text);
    QTransform toBox;
    toBox.translate(box.left(), box.top());
    // For a text 200 wide and 200 tall at design size, a 30×40 box scales x by 0.15 and y by 0.2.
    toBox.scale(box.width() / outline.advance, box.height() / outline.height);
    const QPainterPath placed = toBox.map(outline.path);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(placed, colour);
    if (weight > 0) {
        // Weight 0.045 on a 40-pixel-high box gives a 1.8-pixel pen. Half of it falls outside the
        // outline, so each stroke grows by about 0.9 pixels on either side.
        QPen pen(colour, weight * box.height(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.strokePath(placed, pen);
    }
    p.restore();
}

}  // namespace ui
