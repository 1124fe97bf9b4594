// The calculator's riichi at timing 一巡目 (first go-around, no meld), shared by the entry
// and the command-line scorer.
#pragma once

#include <cstdint>

namespace core {

// A ron from a seat after the winner came after the winner's own first discard: a riichi
// is then ダブル立直 with 一発. On a tsumo, or a ron from a seat before the winner, the
// winner had not discarded yet: there is no riichi.
void FirstTurnRiichi(bool tumo, int furiZaKaze, int zaKaze, int16_t& reachKind, int16_t& ippatu);

}  // namespace core
