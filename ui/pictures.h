// Numbered pictures (tiles, backs, plates, markers, sticks, balloons) drawn by our own
// code, so they stay sharp at any size and device pixel ratio.
#pragma once

#include <QPixmap>
#include <QSize>

#include "core/yaku_table.h"

namespace ui {

// The calculator's numbering: 1100 + code a tile, 1200 + code highlighted, 1300 an
// empty slot, 1161/1162 the 暗槓/明槓 plates (1261/1262 highlighted), 1011-1014 the
// round-wind and 1021-1024 the seat-wind plates, 1001 a riichi stick, 1002 a honba stick.
// An unknown number gives a transparent pixmap; an empty size gives a null one.
QPixmap Picture(int number, const QSize& logicalSize, qreal devicePixelRatio = 1.0);
// The natural logical size of a picture for the layouts; invalid for an unknown number.
QSize PictureSize(int number);

// The same for one program's own numbering (the games number their pictures per seat).
QPixmap Picture(core::Program program, int number, const QSize& logicalSize,
                qreal devicePixelRatio = 1.0);
QSize PictureSize(core::Program program, int number);

}  // namespace ui
