// The result windows' width for their caption.
#pragma once

#include <QDialog>
#include <QFontMetrics>

namespace quorint {

// Wide enough for the whole caption in a title bar: window managers draw captions in a
// bold, often larger font, beside their own buttons.
inline void FitCaption(QDialog* d) {
    QFont f = d->font();
    f.setBold(true);
    if (f.pointSizeF() > 0) {
        f.setPointSizeF(f.pointSizeF() * 1.15);
    } else {
        f.setPixelSize(f.pixelSize() * 115 / 100);
    }
    d->setMinimumWidth(QFontMetrics(f).horizontalAdvance(d->windowTitle()) + 140);
}

}  // namespace quorint
