// What a seat's hand may win on, as its player sees the table: the waits with their
// unseen counts and values, the waits each discard would leave, and furiten. Read-only
// queries over the game; they decide nothing (the win tests stay in win_tests.cpp).
#pragma once

#include "core/wait_list.h"
#include "game.h"

namespace quorint {

// Copies of each tile in sight of seat h: its own hand and melds, every river, every
// meld on the table and the face-up tiles of the dead wall (the dora indicators).
core::PiMap SeenTiles(const Game& g, int h);

// The waits of seat h's hand as it stands. On its own turn, after a draw, those of the
// hand without the drawn tile (what discarding it leaves); after a call, none.
core::WaitList Waits(const Game& g, int h);
// The waits that discarding hand tile pos (1..PiSum) would leave, on the seat's turn to
// discard; none when that leaves no ready hand.
core::WaitList WaitsAfterDiscard(const Game& g, int h, int pos);
// Hand positions whose discard keeps a ready hand, on the seat's turn to discard.
Dim<bool, 14> ReadyDiscards(const Game& g, int h);

// Seat h may not win by ron on its waits now: one of them is among its own discards,
// was let pass since its last discard (in riichi: since the riichi), or it declined to
// rob a kan. A discard it is being offered right now has not passed yet. On its own
// turn it is the hand before the draw that counts.
bool IsFuriten(const Game& g, int h);

}  // namespace quorint
