/*
 * Fills the size with a vertical gradient from the top colour to the bottom one, then strokes a 3
 * px gold rectangle inset 6 px.
 */
#include "splash_felt.h"

#include <QLinearGradient>

namespace ui {

void PaintSplashFelt(QPainter& p, const QSize& size, const QColor& top, const QColor& bottom) {
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRect(QPoint(0, 0), size), g);
    p.setPen(QPen(QColor(214, 180, 90), 3));
    p.drawRect(QRectF(6, 6, size.width() - 12, size.height() - 12));
}

}  // namespace ui
