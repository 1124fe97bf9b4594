// Everything drawn that is not a tile face: backs, kan plates, wind plates, markers,
// sticks and speech balloons.
#pragma once

#include <QPainter>
#include <QRectF>

#include "picture_spec.h"

namespace ui {

// A face-down tile lying on the table.
void PaintLyingBack(QPainter& p, const QRectF& rect, Tint tint, Look look);
// Another player's standing tile; the ivory layer is on the owner's side.
void PaintStandingBack(QPainter& p, const QRectF& rect, Tint tint, Look look, int quarterTurns);
// The middle tile of a kan: `open` 明槓 on an ivory face, else 暗槓 on the back colour.
void PaintKanPlate(QPainter& p, const QRectF& rect, bool open, Tint tint, Look look,
                   int quarterTurns);
// A wind 1-4 on a red or blue plate.
void PaintWindPlate(QPainter& p, const QRectF& rect, int wind, Tint tint);
// The starting-dealer marker: the round's wind, with "起家" when there is room.
void PaintDealerMarker(QPainter& p, const QRectF& rect, int wind);
// The 1000-point (riichi) or 100-point (honba) stick, lying along the rectangle.
void PaintStick(QPainter& p, const QRectF& rect, bool riichi);
// A speech balloon with words 1-7; its tail points down (0) or turned clockwise.
void PaintBalloon(QPainter& p, const QRectF& rect, int words, int quarterTurns);

}  // namespace ui
