/*
 * Updates the scene from each drawing request. Clear and Deal reset everything, and Deal then
 * marks the table live. DealStep records how many places a side shows; a PlyHand or ComHand
 * request ends that side's deal, and a side of 0 takes the side from the request itself. Reveal
 * and UraDora set what is face up.
 */
#include "table_scene.h"

namespace saplomu {

void TableScene::Apply(DrawPart part, int side, int pos) {
    switch (part) {
        case DrawPart::Clear:
        case DrawPart::Deal:
            *this = TableScene{};
            live = part == DrawPart::Deal;
            break;
        case DrawPart::DealStep:
            dealShown[side] = static_cast<int16_t>(pos);
            break;
        case DrawPart::DealHide:
            dealShown = {};
            break;
        case DrawPart::PlyHand:
        case DrawPart::ComHand:
            dealShown[side == 0 ? (part == DrawPart::PlyHand ? kUser : kCom) : side] = -1;
            break;
        case DrawPart::UraDora:
            uraShown = true;
            break;
        case DrawPart::Reveal:
            if (side == 0) {
                drawReveal = static_cast<int16_t>(pos);
            } else {
                winReveal[side] = 1;
            }
            break;
        default:
            break;
    }
}

}  // namespace saplomu
