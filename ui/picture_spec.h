// What one numbered picture shows, independent of any program's numbering.
#pragma once

#include <QSize>
#include <optional>

namespace ui {

enum class PictureKind {
    TileFace,      // code = tile code
    EmptySlot,     // a place where a tile can go
    StandingBack,  // another player's concealed tile, seen from across the table
    LyingBack,     // a face-down tile on the table
    KanPlate,      // middle tile of a kan: code 0 暗槓, 1 明槓
    WindPlate,     // code = wind 1-4; red for the round, blue for a seat
    DealerMarker,  // starting-dealer marker: code = round wind 1-4
    Balloon,  // speech balloon: code = words 1-7 チー ポン カン リーチ ツモ ロン アガリ
    RiichiStick,  // 1000-point stick
    HonbaStick,   // 100-point stick
};

enum class Look { Normal, Highlighted };
enum class Tint { Standard, Blue, Red };  // back colour, or a plate's colour

struct PictureSpec {
    PictureKind kind = PictureKind::TileFace;
    int code = 0;
    Look look = Look::Normal;
    Tint tint = Tint::Standard;
    int quarterTurns = 0;  // clockwise quarter turns of the contents, seen from seat 1;
                           // for a balloon, where its tail points (0 down)
    QSize natural;         // natural logical size as drawn (after the turn)
};

// Each program's numbering.
std::optional<PictureSpec> CalculatorPicture(int number);
std::optional<PictureSpec> FourPlayerPicture(int number);
std::optional<PictureSpec> TwoPlayerPicture(int number);

}  // namespace ui
