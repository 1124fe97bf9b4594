// What the table shows beside the model to help a player read it: the user's waits and
// furiten, the dora, whose turn it is, the current dealer and the last discard. One const
// query, read by the window with the table model.
#pragma once

#include "core/wait_list.h"
#include "game.h"

namespace quorint {

struct TableAids {
    // The user's waits as the hand stands (empty unless 待ち表示 is on and it is ready).
    core::WaitList Waits;
    // On the user's turn to discard: the hand positions whose discard keeps a ready hand.
    Dim<bool, 14> KeepsReady;
    bool ShowWaits = false;  // the panel and the marks; the hover waits come from WaitsAfterDiscard
    bool Furiten = false;    // "フリテン" beside the user's hand (フリテン表示)
    core::PiMap Dora;        // dora per tile kind, the kan dora as they appear (ドラ表示)
    int TurnSeat = 0;        // the seat to act now, 0 between hands
    int Dealer = 0;          // the current dealer
    bool DiscardDue = false;  // the user called and must now discard
    int LastDiscardSeat = 0;  // its river's last tile is the table's last discard, 0 none
};

TableAids Aids(const Game& g);

}  // namespace quorint
