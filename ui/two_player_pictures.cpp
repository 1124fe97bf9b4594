// The two-player game's picture numbers: the user's sets upright, the COM's upside down.
#include "core/tile.h"
#include "picture_spec.h"

namespace ui {
namespace {
// Hand tiles, and every side set that SideTile builds, use this size.
constexpr QSize kHandTile{33, 49};
constexpr QSize kIndicator{33, 41};
constexpr QSize kMarker{57, 41};
constexpr QSize kSpeech{100, 70};
constexpr QSize kStick{72, 10};

// Speech numbers 1-6 (チー ポン カン リーチ ロン ツモ) as balloon words.
constexpr int kSpeechWords[7] = {0, 1, 2, 3, 4, 6, 5};

// One side's tile sets: 100 + code hand, 150 + code highlighted, 200 + code table
// face, 250 + code marked, 241/242 kan middles (291/292 marked).
std::optional<PictureSpec> SideTile(int r, int turns) {
    // Every side set shares the standard tint, the side's quarter turns and the hand-tile size.
    const auto tile = [&](PictureKind kind, int code, Look look) {
        return PictureSpec{kind, code, look, Tint::Standard, turns, kHandTile};
    };
    // Each set spans 50 numbers, so 203 is the table face of code 3 and 255 the marked face of
    // code 5. Anything below 150 falls to the hand set.
    const int base = r >= 250 ? 250 : r >= 200 ? 200 : r >= 150 ? 150 : 100;
    const Look look = base == 150 || base == 250 ? Look::Highlighted : Look::Normal;
    const int code = r - base;
    if (core::IsTile(code)) return tile(PictureKind::TileFace, code, look);
    // Reached only when the remainder is not a tile code. In the table and marked sets, 41 selects
    // kan plate variant 1 and 42 variant 0.
    if (base == 200 && (code == 41 || code == 42))
        return tile(PictureKind::KanPlate, code == 41 ? 1 : 0, Look::Normal);
    if (base == 250 && (code == 41 || code == 42))  // 291, 292
        return tile(PictureKind::KanPlate, code == 41 ? 1 : 0, Look::Highlighted);
    // Kan numbers in the hand or highlighted sets, and any other remainder, give no picture.
    return std::nullopt;
}
}  // namespace

std::optional<PictureSpec> TwoPlayerPicture(int number) {
    switch (number) {
        case 1001:
            return PictureSpec{PictureKind::RiichiStick, 0, {}, {}, 0, kStick};
        case 1002:
            return PictureSpec{PictureKind::HonbaStick, 0, {}, {}, 0, kStick};
        case 4101:
        case 4102:
        case 4201:
        case 4202:
            // The last digit picks the marker's variant. 42xx is the COM's and is turned two
            // quarter turns.
            return PictureSpec{PictureKind::DealerMarker,  number % 10, Look::Normal, Tint::Red,
                               number / 100 == 42 ? 2 : 0, kMarker};
        case 4301:
        case 4302:
            return PictureSpec{PictureKind::StandingBack,
                               0,
                               number == 4302 ? Look::Highlighted : Look::Normal,
                               Tint::Standard,
                               2,
                               kHandTile};
        case 4303:
            return PictureSpec{PictureKind::LyingBack, 0, Look::Normal,
                               Tint::Standard,         0, kIndicator};
        default:
            break;
    }
    // 41xx and 42xx with last two digits 11 to 16 are speech balloons. The word comes from
    // kSpeechWords, so 4115, speech 5, shows word 6.
    const int r = number % 1000;
    // The COM never declares kan, so it has no 4213.
    if ((number / 100 == 41 || number / 100 == 42) && r % 100 >= 11 && r % 100 <= 16 &&
        number != 4213)
        return PictureSpec{PictureKind::Balloon,
                           kSpeechWords[r % 100 - 10],
                           Look::Normal,
                           {},
                           number / 100 == 42 ? 2 : 0,
                           kSpeech};
    // 3101 to 3139 are upright indicator faces of the tile code number - 3100, when that is a
    // valid code.
    if (number >= 3101 && number <= 3139 && core::IsTile(number - 3100))
        return PictureSpec{PictureKind::TileFace, number - 3100, Look::Normal, {}, 0, kIndicator};
    // 1xxx is the user's side: upright, with every set from 100. 2xxx is the COM's: upside down,
    // and only from 200.
    if (number / 1000 == 1 || number / 1000 == 2) {
        const bool com = number / 1000 == 2;  // the COM has only the table sets
        // 2150 gives nothing, while 2203 gives the COM's turned table face of code 3.
        if (r < (com ? 200 : 100) || r > 299) return std::nullopt;
        return SideTile(r, com ? 2 : 0);
    }
    return std::nullopt;
}

}  // namespace ui
