// Everything the window paints and everything the user may do, as plain values: the
// window reads the table through Game::Table() and the user's choices through
// Game::Choices(), never the engine's records.
#pragma once

#include <string>
#include <vector>

#include "game_view.h"
#include "records.h"

namespace saplomu {

// How one tile of a hand is shown.
enum class TileLook : int8_t {
    None,       // not shown (not dealt yet, or the empty fourteenth place)
    Back,       // the COM's concealed tile
    BackDrawn,  // the COM's concealed drawn tile, set apart
    Hand,       // the user's own tile
    HandDrawn,  // the user's drawn tile
    HandLit,    // the user's tile under the keyboard cursor or in the chii / kan chosen
    Face,       // face up on the table (revealed, or the COM's hand in open play)
    FaceMarked  // face up and marked: the drawn or winning tile, a noten hand revealed
};

struct ShownTile {
    PiCode tile = 0;
    TileLook look = TileLook::None;
};

struct MeldModel {
    MeldKind kind = kMtChii;
    // Left to right as laid: a chii starts with the tile taken from the opponent; the
    // middle tile of a kan is shown as its kan picture.
    PiCode tiles[3] = {};
    int8_t calledPos = -1;  // the place (0-2) of the tile taken from the opponent, -1 none
    bool latest = false;    // the meld just made, drawn marked
};

struct RiverTile {
    PiCode tile = 0;
    bool latest = false;     // the side's newest discard, drawn marked
    bool reachMark = false;  // carries the side's riichi marker
};

// Colour class of a score label: red text below zero, a yellow ground above 30000.
enum class ScoreClass : int8_t { Hidden, Normal, Negative, Leading };

struct SideModel {
    int16_t handCount = 0;
    Dim<ShownTile, kHandMax> hand;
    int16_t drawnPos = 0;  // the hand place of the drawn (fourteenth) tile shown apart, 0 none
    int16_t meldCount = 0;
    Dim<MeldModel, 4> melds;
    std::vector<RiverTile> river;  // the tiles still in the river, in discard order
    int32_t score = 0;
    ScoreClass scoreClass = ScoreClass::Hidden;
    bool reachStick = false;  // the riichi stick lies before the side
    Call speech = Call::None;
    int16_t seatWind = 0;  // 1 東 (dealer), 2 南
};

struct TableModel {
    bool live = false;       // a hand is laid out; false on the empty table
    Dim<SideModel, 2> side;  // 1 the user, 2 the COM
    std::string roundLabel;  // "東一局（東家です）"
    int16_t honba = 0;
    int16_t sticks = 0;  // riichi sticks on the table
    int16_t drawsLeft = 0;
    int16_t doraShown = 0;  // indicators revealed, 1-5
    Dim<PiCode, 5> dora;
    PiCode ura = 0;
    bool uraShown = false;
    int16_t firstDealer = 0;       // the side holding the first-dealer marker, 0 none
    int16_t roundWind = 1;         // 1 東, 2 南: the marker's face
    bool openHands = false;        // the COM's hand is shown face up
    bool settingsEditable = true;  // no game is running
    int16_t hanchanNo = 0;         // the hanchan in play (or last played)
    int16_t finishedHanchan = 0;   // hanchan settled in this game
};

// What the user may do now, and the hint line.
struct UserChoices {
    bool toAct = false;       // the engine waits for the user
    bool mayDraw = false;     // a click on the table or a hand tile draws (or takes the chii)
    bool mayDiscard = false;  // a click on a hand tile discards it (or makes the chosen kan)
    bool choosingChii = false;
    bool choosingKan = false;
    ActionFlags menu;  // the pop-up menu's items
    std::string reachCaption = "リーチ";
    std::string agariCaption;
    std::string hint;  // the instruction label; empty hides it
    PromptColour hintColour = PromptColour::Orange;
    int16_t cursor = 0;  // the keyboard cursor's hand place, 0 none
};

}  // namespace saplomu
