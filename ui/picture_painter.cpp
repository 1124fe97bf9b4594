/*
 * Sends a picture description to the painter for its kind, after bringing the turn into the range
 * 0-3. A tile face is drawn in two steps: the tile body first, then the face turned inside the
 * body's top area. Backs, kan plates and balloons handle the turn themselves. Wind plates, dealer
 * markers and sticks are painted whole inside PaintTurned.
 */
#include "picture_painter.h"

#include "picture_colours.h"
#include "plates.h"
#include "tile_body.h"
#include "tile_faces.h"

namespace ui {

void PaintPicture(QPainter& p, const PictureSpec& s, const QRectF& rect) {
    // This brings negative counts into 0-3 as well: -1 gives (-1 + 4) % 4 = 3, and 5 gives 1.
    const int turns = ((s.quarterTurns % 4) + 4) % 4;
    // Pictures with no thickness turn as a whole.
    const auto turned = [&](auto&& paint) { PaintTurned(p, rect, turns, paint); };
    switch (s.kind) {
        case PictureKind::TileFace: {
            // A highlighted tile gets the light blue face, any other the ivory face; the back
            // layer takes its colour from the tint.
            const QColor face = QColor::fromRgba(s.look == Look::Highlighted ? colours::kHighlight
                                                                             : colours::kIvory);
            const QRectF top = PaintTileBody(p, rect, face, colours::BackColour(s.tint));
            // Only the face turns, inside the top of the body, so the body's thickness stays where
            // PaintTileBody drew it.
            PaintTurned(p, FaceArea(top), turns,
                        [&](const QRectF& r) { PaintTileFace(p, s.code, r); });
            break;
        }
        case PictureKind::EmptySlot:
            PaintEmptySlot(p, rect);
            break;
        case PictureKind::StandingBack:
            PaintStandingBack(p, rect, s.tint, s.look, turns);
            break;
        case PictureKind::LyingBack:
            PaintLyingBack(p, rect, s.tint, s.look);
            break;
        case PictureKind::KanPlate:
            // Code 1 is the open 明槓 plate; any other code gives 暗槓.
            PaintKanPlate(p, rect, s.code == 1, s.tint, s.look, turns);
            break;
        case PictureKind::WindPlate:
            turned([&](const QRectF& r) { PaintWindPlate(p, r, s.code, s.tint); });
            break;
        case PictureKind::DealerMarker:
            turned([&](const QRectF& r) { PaintDealerMarker(p, r, s.code); });
            break;
        case PictureKind::Balloon:
            // Here the turn sets where the balloon's tail points.
            PaintBalloon(p, rect, s.code, turns);
            break;
        case PictureKind::RiichiStick:
        case PictureKind::HonbaStick:
            // Both stick kinds share one painter; the flag chooses the red dot or the eight black
            // dots.
            turned([&](const QRectF& r) { PaintStick(p, r, s.kind == PictureKind::RiichiStick); });
            break;
    }
}

}  // namespace ui
