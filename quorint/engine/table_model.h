// Everything the window paints, read from the game in one const query: the window draws
// this and nothing else, so every rule of what shows how (the lit tiles, the sideways
// riichi discard, the called tile's direction, the score colours) lives in the engine.
#pragma once

#include <string>
#include <vector>

#include "core/dim.h"
#include "core/tile.h"

namespace quorint {

// How a tile of a hand shows.
enum class TileFace {
    Up,            // its face
    StandingBack,  // the back of a hidden hand
    LyingBack,     // laid face down (a seat not ready at an exhaustive draw)
};

struct HandTile {
    core::PiCode Pi = 0;
    TileFace Face = TileFace::Up;
    bool Lit = false;
    bool Drawn = false;  // the tile just drawn, kept at the right end
};

struct RiverTile {
    core::PiCode Pi = 0;
    bool Sideways = false;  // the riichi discard, or the one after a claimed riichi discard
    bool Lit = false;       // the newest discard while it is on offer
};

enum class MeldTileFace {
    Up,
    ClosedBack,  // the face-down middle of a closed kan
    KanStack,    // the middle of an open kan: two tiles on one another
};

struct MeldTile {
    core::PiCode Pi = 0;
    MeldTileFace Face = MeldTileFace::Up;
    bool Sideways = false;  // the called tile, turned toward the seat it came from
};

struct Meld {
    std::vector<MeldTile> Tiles;  // from the right end of the seat's melds leftwards
    bool Lit = false;             // the call just made
};

// The colour class of a score box.
enum class ScoreClass {
    Normal,
    Leading,   // above 30000: a yellow box
    Negative,  // below zero: red figures
};

// A balloon over a seat.
enum class Balloon { None = 0, Chii, Pon, Kan, Reach, Tumo, Ron, Agari };

struct SeatModel {
    std::string Name;
    int32_t Score = 0;
    ScoreClass ScoreColour = ScoreClass::Normal;
    int SeatWind = 0;         // 1-4 東南西北, 0 before the first deal
    int StartDealerWind = 0;  // the round wind on the starting dealer's marker, else 0
    bool Stick = false;       // a riichi stick in front of the seat
    Balloon Speech = Balloon::None;
    std::vector<HandTile> Hand;  // the tiles shown so far, from the left
    std::vector<RiverTile> River;
    std::vector<Meld> Melds;
};

enum class WallFace { Hidden, Back, Up };

// One stack of the dead wall: the upper tile is the indicator, the lower its ura.
struct WallStack {
    core::PiCode UpperPi = 0, LowerPi = 0;
    WallFace Upper = WallFace::Hidden, Lower = WallFace::Hidden;
};

struct TableModel {
    core::Dim<SeatModel, 4> Seat;
    bool Centre = false;     // the round panel, names and scores
    std::string RoundLabel;  // "東一局"
    int Honba = 0, RiichiSticks = 0, RestTiles = 0;
    bool TwoHanMinimum = false;
    bool WallShown = false;
    core::Dim<WallStack, 7> Wall;
    std::string Indicate;  // the line under the table; empty when none
    int PiColor = 0;       // the tile back colour of the settings
    bool OpenHands = false;
    bool SettingsMayChange = false;
    int FinishedHanchan = 0;
};

}  // namespace quorint
