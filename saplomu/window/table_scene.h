// What the table shows beyond the engine's records: the stage of the dealing animation,
// the hands turned face up, the ura-dora indicator, the speech pictures.
#pragma once

#include "saplomu/engine/records.h"

namespace saplomu {

struct TableScene {
    bool live = false;          // a hand is laid out (false after PreGraph)
    Dim<int16_t, 2> dealShown;  // during the deal: hand positions shown; -1 after it
    Dim<int16_t, 2> winReveal;  // the winner's hand face up
    int16_t drawReveal = 0;     // exhaustive draw: positions 1 to this face up on both sides
    bool uraShown = false;
    Dim<int16_t, 2> speech;  // the speech picture shown per side, 0 none
    bool comFaceUp = false;  // watch mode shows both hands
};

}  // namespace saplomu
