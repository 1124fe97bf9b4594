/*
 * Draws the table's learning aids. Each public Paint function wraps a static body function in
 * DrawCached, which renders the body once into a transparent pixmap per key, size and device pixel
 * ratio, and afterwards only blits it. The key must therefore carry whatever changes what the body
 * draws: WaitsKey folds in every tile, count and value, PaintPrompt adds the text, and the dora
 * and ready marks add the tile size or its parity. The waits panel's tile pictures go through a
 * second cache of their own in PanelTile.
 */
#include "table_aids_paint.h"

#include <QHash>
#include <QPainterPath>

#include "pictures.h"

namespace ui {
namespace {

const QColor kPanelFill(250, 246, 228, 235);
const QColor kPanelEdge(170, 140, 70);
const QColor kWinText(0, 90, 30);
const QColor kBlockText(170, 40, 30);
const QColor kGold(230, 180, 40);

// The panel's tile pictures, drawn once per tile, size and scale: a repaint of the table
// must not draw the vector faces again.
const QPixmap& PanelTile(core::PiCode pi, QSize size, qreal dpr) {
    // The key holds the tile code from bit 40, the width from bit 28, the height from bit 16, and
    // the scale times 100 in the low bits, so a dpr of 1.25 gives 125. Entries are never removed.
    static QHash<qint64, QPixmap> cache;
    const qint64 key = (qint64{pi} << 40) | (qint64{size.width()} << 28) |
                       (qint64{size.height()} << 16) | qint64(dpr * 100);
    auto it = cache.find(key);
    // Panel tile pictures are numbered 1100 plus the tile code.
    if (it == cache.end()) it = cache.insert(key, Picture(1100 + pi, size, dpr));
    return *it;
}

QString ValueText(const core::WinValue& v) {
    // A value that cannot win shows the text of its block reason instead.
    if (!v.Wins()) {
        const std::string_view t = core::WinBlockText(v.Block);
        return QString::fromUtf8(t.data(), static_cast<int>(t.size()));
    }
    // A yakuman with Han above 1 shows as a multiple, so Han 2 gives "2倍役満", and a single one just
    // "役満".
    if (v.Yakuman) return (v.Han > 1 ? QString::number(v.Han) + "倍" : QString()) + "役満";
    // Han 3 with 3900 points gives "3飜 3900".
    return QString::number(v.Han) + "飜 " + QString::number(v.Points);
}

void Line(QPainter& p, const QRect& r, const QString& label, const core::WinValue& v) {
    p.setPen(v.Wins() ? kWinText : kBlockText);
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, label + " " + ValueText(v));
}

// Draws through a picture kept per key, size and scale: the table repaints often (every
// step of the computer's play), and text and antialiased shapes are dear to draw.
template <class F>
void DrawCached(QPainter& p, const QRect& bounds, const QString& key, F&& paint) {
    static QHash<QString, QPixmap> cache;
    // Past 512 pictures the whole cache is dropped at once, which bounds it when prompt texts or
    // wait lists keep changing.
    if (cache.size() > 512) cache.clear();
    // A painter with no device draws at scale 1.
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QString k =
        key + QStringLiteral("|%1x%2@%3").arg(bounds.width()).arg(bounds.height()).arg(dpr);
    auto it = cache.constFind(k);
    if (it == cache.constEnd()) {
        QPixmap pm(bounds.size() * dpr);
        pm.setDevicePixelRatio(dpr);
        pm.fill(Qt::transparent);
        QPainter q(&pm);
        // The picture starts from the table painter's font, so the bodies' size changes apply to
        // that family.
        q.setFont(p.font());
        // The bodies draw in table coordinates, and this shift lands the bounds' top left at the
        // pixmap's origin.
        q.translate(-bounds.topLeft());
        paint(q);
        q.end();
        it = cache.insert(k, pm);
    }
    p.drawPixmap(bounds.topLeft(), *it);
}

// After the title, the key lists each wait tile's code and unseen count, and the block, han,
// yakuman flag and points of its ron and tsumo values.
QString WaitsKey(const core::WaitList& waits, const QString& title) {
    QString k = title;
    auto value = [&k](const core::WinValue& v) {
        k += QStringLiteral(",%1.%2.%3.%4")
                 .arg(static_cast<int>(v.Block))
                 .arg(v.Han)
                 .arg(v.Yakuman)
                 .arg(v.Points);
    };
    for (const core::WaitTile& t : waits) {
        k += QStringLiteral(";%1.%2").arg(t.Pi).arg(t.Unseen);
        value(t.Ron);
        value(t.Tumo);
    }
    return k;
}

}  // namespace

static void PaintWaitsPanelBody(QPainter& p, const QRect& area, const core::WaitList& waits,
                                const QString& title) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = p.font();
    f.setPixelSize(10);
    p.setFont(f);
    const int titleW = 30;
    const int n = waits.Count;
    // Full cells while they fit, else tile and count only.
    const int cellW = std::min(104, (area.width() - titleW - 6) / n);
    // With an area 400 px wide, 3 waits give (400 - 36) / 3 = 121, capped to 104, so the cells are
    // full. 5 waits give 72 each, below 90, so the compact form is used.
    const bool full = cellW >= 90;
    const int width = titleW + 6 + cellW * n;
    // The plate is only as wide as title and cells need, clipped to the area.
    const QRect box(area.x(), area.y(), std::min(width, area.width()), area.height());
    p.setPen(QPen(kPanelEdge, 1));
    p.setBrush(kPanelFill);
    p.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.setPen(QColor(60, 50, 30));
    p.drawText(QRect(box.x() + 2, box.y(), titleW, box.height()),
               Qt::AlignCenter | Qt::TextWordWrap, title);
    const int tileH = box.height() - 8;
    // Tiles take the box height less 4 px top and bottom, at 4:5, so a 48 px box gives 32 by 40
    // tiles.
    const int tileW = tileH * 4 / 5;
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    int x = box.x() + titleW + 4;
    for (const core::WaitTile& w : waits) {
        const QRect tile(x, box.y() + 4, tileW, tileH);
        p.drawPixmap(tile, PanelTile(w.Pi, tile.size(), dpr));
        // A tile with none left unseen shows its count in the block colour.
        const bool none = w.Unseen == 0;
        p.setPen(none ? kBlockText : QColor(40, 40, 40));
        const int tx = tile.right() + 3;
        if (full) {
            // In a full cell, three lines share the tile's height: the unseen count, ron and
            // tsumo.
            const int lh = tileH / 3;
            p.drawText(QRect(tx, tile.y(), cellW, lh), Qt::AlignLeft | Qt::AlignVCenter,
                       "残" + QString::number(w.Unseen) + "枚");
            Line(p, QRect(tx, tile.y() + lh, cellW, lh), "ロン", w.Ron);
            Line(p, QRect(tx, tile.y() + 2 * lh, cellW, lh), "ツモ", w.Tumo);
        } else {
            p.drawText(QRect(tx, tile.y(), cellW - tileW - 3, tileH),
                       Qt::AlignLeft | Qt::AlignVCenter, QString::number(w.Unseen));
            // The compact cell puts a dot under the tile instead of the values, in the win colour
            // if either ron or tsumo wins.
            const bool any = w.Ron.Wins() || w.Tumo.Wins();
            p.setPen(Qt::NoPen);
            p.setBrush(any ? kWinText : kBlockText);
            p.drawEllipse(QPointF(tile.center().x(), tile.bottom() + 2.5), 1.8, 1.8);
        }
        x += cellW;
    }
    p.restore();
}

static void PaintKeepsReadyMarkBody(QPainter& p, const QRect& tile) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The downward triangle is 8 px wide, with its top 6 px above the tile, so its tip at 4.5 px
    // stays 1.5 px clear of the tile.
    const qreal cx = tile.center().x() + 0.5, top = tile.y() - 6;
    QPainterPath tri;
    tri.moveTo(cx - 4, top);
    tri.lineTo(cx + 4, top);
    tri.lineTo(cx, top + 4.5);
    tri.closeSubpath();
    p.fillPath(tri, QColor(90, 200, 255));
    p.restore();
}

static void PaintFuritenMarkBody(QPainter& p, const QRect& area) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 40, 30), 1.5));
    p.setBrush(QColor(255, 240, 235));
    p.drawRoundedRect(QRectF(area).adjusted(1, 1, -1, -1), 3, 3);
    QFont f = p.font();
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(190, 30, 20));
    p.drawText(area, Qt::AlignCenter, QStringLiteral("フリテン"));
    p.restore();
}

static void PaintDoraMarkBody(QPainter& p, const QRect& tile) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The corner's legs are 28% of the tile's smaller side, about 9.2 px on a 33 px wide tile.
    const qreal s = std::min(tile.width(), tile.height()) * 0.28;
    const QPointF c(tile.right() + 1, tile.top());
    QPainterPath tri;
    tri.moveTo(c);
    tri.lineTo(c.x() - s, c.y());
    tri.lineTo(c.x(), c.y() + s);
    tri.closeSubpath();
    p.fillPath(tri, kGold);
    p.setPen(QPen(QColor(140, 100, 10), 0.8));
    p.drawLine(QPointF(c.x() - s, c.y()), QPointF(c.x(), c.y() + s));
    p.restore();
}

static void PaintTurnGlowBody(QPainter& p, const QRect& area) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // Three rings drawn from the outside in, with alpha 60, 100 and 140, spread 4, 3 and 2 px
    // beyond the area plus half their 2 px pen.
    for (int i = 3; i >= 1; --i) {
        p.setPen(QPen(QColor(255, 230, 120, 60 + 40 * (3 - i)), 2));
        p.drawRoundedRect(QRectF(area).adjusted(-i - 1, -i - 1, i + 1, i + 1), 4 + i, 4 + i);
    }
    p.restore();
}

static void PaintLastDiscardMarkBody(QPainter& p, const QRect& tile) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 140, 0), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(tile).adjusted(0, 0, -1, -1), 3, 3);
    p.restore();
}

static void PaintDealerMarkBody(QPainter& p, const QRect& area) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 240, 220), 1));
    p.setBrush(QColor(190, 40, 30));
    p.drawEllipse(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5));
    QFont f = p.font();
    // Text height follows the disc, but is at least 8 px, so a 16 px disc gets 12 px text.
    f.setPixelSize(std::max(8, area.height() - 4));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(255, 250, 240));
    p.drawText(area, Qt::AlignCenter, QStringLiteral("親"));
    p.restore();
}

static void PaintPromptBody(QPainter& p, const QRect& area, const QString& text) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kPanelEdge, 1));
    p.setBrush(kPanelFill);
    p.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    QFont f = p.font();
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(QColor(0, 0, 150));
    p.drawText(area, Qt::AlignCenter, text);
    p.restore();
}

void PaintWaitsPanel(QPainter& p, const QRect& area, const core::WaitList& waits,
                     const QString& title) {
    // Without a ready hand nothing is drawn, not even the plate.
    if (!waits.Ready()) return;
    DrawCached(p, area, WaitsKey(waits, title),
               [&](QPainter& q) { PaintWaitsPanelBody(q, area, waits, title); });
}

void PaintKeepsReadyMark(QPainter& p, const QRect& tile) {
    const QRect bounds(tile.center().x() - 6, tile.y() - 7, 13, 7);
    // The bounds are always 13 by 7 around the tile centre, so only the width's parity joins the
    // key.
    DrawCached(p, bounds, QStringLiteral("ready%1").arg(tile.width() % 2),
               [&](QPainter& q) { PaintKeepsReadyMarkBody(q, tile); });
}

void PaintFuritenMark(QPainter& p, const QRect& area) {
    DrawCached(p, area, QStringLiteral("furiten"),
               [&](QPainter& q) { PaintFuritenMarkBody(q, area); });
}

void PaintDoraMark(QPainter& p, const QRect& tile) {
    const int s = std::min(tile.width(), tile.height()) / 2;
    // For a 33 by 49 tile, s = 16 and the bounds are 19 by 18, starting one pixel above the tile
    // and reaching 2 px past its right edge.
    const QRect bounds(tile.right() - s, tile.top() - 1, s + 3, s + 2);
    DrawCached(p, bounds, QStringLiteral("dora%1x%2").arg(tile.width()).arg(tile.height()),
               [&](QPainter& q) { PaintDoraMarkBody(q, tile); });
}

void PaintTurnGlow(QPainter& p, const QRect& area) {
    // The bounds grow 6 px on each side so the outer rings fit in the picture.
    DrawCached(p, area.adjusted(-6, -6, 6, 6), QStringLiteral("glow"),
               [&](QPainter& q) { PaintTurnGlowBody(q, area); });
}

void PaintLastDiscardMark(QPainter& p, const QRect& tile) {
    DrawCached(p, tile.adjusted(-2, -2, 2, 2), QStringLiteral("last"),
               [&](QPainter& q) { PaintLastDiscardMarkBody(q, tile); });
}

void PaintDealerMark(QPainter& p, const QRect& area) {
    DrawCached(p, area, QStringLiteral("dealer"),
               [&](QPainter& q) { PaintDealerMarkBody(q, area); });
}

void PaintPrompt(QPainter& p, const QRect& area, const QString& text) {
    // The text is part of the key, so each different prompt gets a picture of its own.
    DrawCached(p, area, QStringLiteral("prompt") + text,
               [&](QPainter& q) { PaintPromptBody(q, area, text); });
}

}  // namespace ui
