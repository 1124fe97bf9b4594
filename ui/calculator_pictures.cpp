// The calculator's picture numbers.
#include "core/tile.h"
#include "picture_spec.h"

namespace ui {
namespace {
constexpr QSize kTile{33, 41};  // pitch 32 and rows 40 apart: neighbours overlap by 1 px
constexpr QSize kWindPlate{40, 40};
constexpr QSize kStick{72, 10};
}  // namespace

// Numbers 11xx are pictures shown normally and 12xx highlighted, xx being a tile code or 61/62 for
// the kan plates; 1001 and 1002 are the sticks, 1011 to 1024 the wind plates, 1300 an empty slot.
// Any other number gives nullopt.
std::optional<PictureSpec> CalculatorPicture(int number) {
    const Look look = number / 100 == 12 ? Look::Highlighted : Look::Normal;
    const int r = number % 100;
    switch (number) {
        case 1001:
            return PictureSpec{PictureKind::RiichiStick, 0, look, {}, 0, kStick};
        case 1002:
            return PictureSpec{PictureKind::HonbaStick, 0, look, {}, 0, kStick};
        case 1300:
            return PictureSpec{PictureKind::EmptySlot, 0, look, {}, 0, kTile};
        case 1161:
        case 1162:
        case 1261:
        case 1262:
            // r - 61 gives 0 for 61 and 1 for 62, so e.g. 1262 is a highlighted plate with value
            // 1.
            return PictureSpec{PictureKind::KanPlate, r - 61, look, {}, 0, kTile};
        default:
            break;
    }
    // 1011 to 1014 give red wind plates with values 1 to 4, and 1021 to 1024 the same on blue.
    if (number >= 1011 && number <= 1014)
        return PictureSpec{PictureKind::WindPlate, number - 1010, look, Tint::Red, 0, kWindPlate};
    if (number >= 1021 && number <= 1024)
        return PictureSpec{PictureKind::WindPlate, number - 1020, look, Tint::Blue, 0, kWindPlate};
    // Reached only after the switch, so 1161, 1162, 1261 and 1262 are plates before IsTile is
    // asked.
    if ((number / 100 == 11 || number / 100 == 12) && core::IsTile(r))
        return PictureSpec{PictureKind::TileFace, r, look, {}, 0, kTile};
    return std::nullopt;
}

}  // namespace ui
