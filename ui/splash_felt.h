// The programs' splash pictures share one backdrop: table felt shading from top to bottom
// inside a thin gold frame.
#pragma once

#include <QColor>
#include <QPainter>
#include <QSize>

namespace ui {

void PaintSplashFelt(QPainter& p, const QSize& size, const QColor& top, const QColor& bottom);

}  // namespace ui
