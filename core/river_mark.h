// The riichi mark of a river, one rule for both games: it stands on the declaring
// discard, and when the opponent called that tile away it moves to the side's next
// discard still in the river.
#pragma once

#include <span>

namespace core {

// The discard (1-based, in discard order) that carries the mark, 0 while none does.
// `calledAway[i - 1]` tells whether discard i left the river by a call; `declaring` is
// the declaring discard's number, 0 without riichi.
int RiverMarkDiscard(std::span<const bool> calledAway, int declaring);

}  // namespace core
