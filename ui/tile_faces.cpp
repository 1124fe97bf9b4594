/*
 * Sends a tile code to the painter for its family by suit. Honours get the whole code and the
 * numbered suits only the number. Codes that are not tiles, and any other suit, leave the face
 * blank.
 */
#include "tile_faces.h"

#include "core/tile.h"

namespace ui {

void PaintTileFace(QPainter& p, int code, const QRectF& area) {
    if (!core::IsTile(code)) return;
    const int number = core::Num(code);
    switch (core::Suit(code)) {
        case 0:
            PaintHonour(p, code, area);
            break;
        case 1:
            PaintCharacters(p, number, area);
            break;
        case 2:
            PaintCircles(p, number, area);
            break;
        case 3:
            PaintBamboo(p, number, area);
            break;
        default:
            break;
    }
}

}  // namespace ui
