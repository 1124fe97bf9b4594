// What a side's hand may win on, as its player sees the table: the waits with their
// unseen counts and values, the waits each discard would leave, and furiten. Read-only
// queries over the game; they decide nothing (the win tests stay with the turns).
#pragma once

#include "core/wait_list.h"
#include "game.h"

namespace saplomu {

// Copies of each tile in sight of the side: its own hand and melds, both rivers, the
// opponent's melds and the dora indicators turned up.
PiMap SeenTiles(const Game& g, int side);

// The waits of the side's hand as it stands. On its turn after a draw, those of the
// hand without the drawn tile (what discarding it leaves); after a call, none.
core::WaitList Waits(const Game& g, int side);
// The waits that discarding hand tile pos would leave, on the side's turn to discard;
// none when that leaves no ready hand.
core::WaitList WaitsAfterDiscard(const Game& g, int side, int pos);
// Hand positions whose discard keeps a ready hand, on the side's turn to discard.
Dim<bool, kHandMax> ReadyDiscards(const Game& g, int side);

// The side may not win by ron on its waits now: one of them is among its own discards,
// or, in riichi, the opponent discarded one since (a discard the side is being offered
// right now has not passed yet). On its turn it is the hand before the draw that counts.
bool IsFuriten(const Game& g, int side);

}  // namespace saplomu
