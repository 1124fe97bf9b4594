// Kanji and kana drawn as outlines in IPAGothic, stretched into a box, so they stay
// sharp and sit in the same place at every size.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace ui {

// Fills the text so that the font's em box fills `box` (stretched to its shape). `weight`
// thickens the strokes by that fraction of the box height.
void FillText(QPainter& p, const QString& text, const QRectF& box, const QColor& colour,
              qreal weight = 0.0);

}  // namespace ui
