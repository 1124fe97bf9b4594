// What the table shows to help the user read it: the user's waits and furiten, the dora,
// whose turn it is, the current dealer and the last discard. One const query.
#pragma once

#include "core/wait_list.h"
#include "game.h"

namespace saplomu {

struct TableAids {
    // The user's waits as the hand stands (empty unless 待ち表示 is on and it is ready).
    core::WaitList Waits;
    // On the user's turn to discard: the hand positions whose discard keeps a ready hand.
    Dim<bool, kHandMax> KeepsReady;
    bool ShowWaits = false;  // the panel and the marks; the hover waits come from WaitsAfterDiscard
    bool Furiten = false;    // "フリテン" beside the user's hand (フリテン表示)
    PiMap Dora;              // dora per tile kind, the kan dora as they appear (ドラ表示)
    int TurnSide = 0;        // the side to act now, 0 outside a hand
    int Dealer = 0;
    bool DiscardDue = false;  // the user called and must now discard
    int LastDiscardSide = 0;  // its river's last tile is the table's last discard, 0 none
};

TableAids Aids(const Game& g);

}  // namespace saplomu
