// Draws one picture description into a rectangle.
#pragma once

#include <QPainter>
#include <QRectF>

#include "picture_spec.h"

namespace ui {

void PaintPicture(QPainter& p, const PictureSpec& spec, const QRectF& rect);

}  // namespace ui
