// The four-player game's picture numbers: one set per seat (base 1000 x seat), each
// turned for its side of the table as seen from seat 1 at the bottom.
#include "core/tile.h"
#include "picture_spec.h"

namespace ui {
namespace {
constexpr QSize kFace{32, 40};
constexpr QSize kStandingBack{32, 24};
constexpr QSize kMarker{32, 32};
constexpr QSize kSeatWind{20, 20};
constexpr QSize kBalloon{80, 40};
constexpr QSize kStick{72, 10};

// Seat 1 upright, seat 2 on the right (tops face left), 3 upside down, 4 on the left.
constexpr int kSeatTurns[5] = {0, 0, 3, 2, 1};

PictureSpec Turned(PictureKind kind, int code, Look look, Tint tint, int turns, QSize size) {
    if (turns % 2 == 1) size.transpose();
    return PictureSpec{kind, code, look, tint, turns % 4, size};
}
}  // namespace

std::optional<PictureSpec> FourPlayerPicture(int number) {
    const int seat = number / 1000;
    if (seat < 1 || seat > 4) return std::nullopt;
    const int turns = kSeatTurns[seat];
    const int r = number % 1000;
    if (r == 1) return Turned(PictureKind::RiichiStick, 0, Look::Normal, {}, turns, kStick);
    if (r == 2) return Turned(PictureKind::HonbaStick, 0, Look::Normal, {}, turns, kStick);
    if (r >= 11 && r <= 14)
        return Turned(PictureKind::DealerMarker, r - 10, Look::Normal, Tint::Red, turns, kMarker);
    if (r >= 21 && r <= 24)
        return Turned(PictureKind::WindPlate, r - 20, Look::Normal, Tint::Blue, turns, kSeatWind);
    if (r >= 31 && r <= 37)  // the words stay upright; the tail points at the speaker
        return PictureSpec{PictureKind::Balloon, r - 30, Look::Normal, {}, turns, kBalloon};
    if (r < 100 || r >= 300) return std::nullopt;

    const Look look = r >= 200 ? Look::Highlighted : Look::Normal;
    const int p = r % 100;
    if (core::IsTile(p)) return Turned(PictureKind::TileFace, p, look, {}, turns, kFace);
    switch (p) {
        case 51:
        case 52:
            return Turned(PictureKind::StandingBack, 0, look, p == 52 ? Tint::Blue : Tint::Standard,
                          turns, kStandingBack);
        case 54:
        case 55:
            return Turned(PictureKind::LyingBack, 0, look, p == 55 ? Tint::Blue : Tint::Standard,
                          turns, kFace);
        case 61:
        case 62:
            return Turned(PictureKind::KanPlate, 0, look, p == 62 ? Tint::Blue : Tint::Standard,
                          turns, kFace);
        case 64:
            return Turned(PictureKind::KanPlate, 1, look, {}, turns, kFace);
        case 65:
            return Turned(PictureKind::KanPlate, 1, look, {}, turns + 3, kFace);
        default:
            return std::nullopt;
    }
}

}  // namespace ui
