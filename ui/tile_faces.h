// The pictures on tile faces, drawn upright into the face area.
#pragma once

#include <QPainter>
#include <QRectF>

namespace ui {

// Any valid tile code; anything else leaves the face blank.
void PaintTileFace(QPainter& p, int code, const QRectF& area);

// One family each.
void PaintCharacters(QPainter& p, int number, const QRectF& area);  // 萬子
void PaintCircles(QPainter& p, int number, const QRectF& area);     // 筒子
void PaintBamboo(QPainter& p, int number, const QRectF& area);      // 索子
void PaintHonour(QPainter& p, int code, const QRectF& area);        // 東南西北白発中

}  // namespace ui
