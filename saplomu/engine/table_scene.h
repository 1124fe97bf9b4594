// What the table shows beyond the hand's records: the stage of the dealing animation,
// the hands turned face up, the ura-dora indicator, the speech pictures. The engine
// keeps it from the drawing requests it makes, so the table model holds everything.
#pragma once

#include "game_view.h"
#include "records.h"

namespace saplomu {

struct TableScene {
    bool live = false;          // a hand is laid out (false after PreGraph)
    Dim<int16_t, 2> dealShown;  // during the deal: hand positions shown; -1 after it
    Dim<int16_t, 2> winReveal;  // the winner's hand face up
    int16_t drawReveal = 0;     // exhaustive draw: positions 1 to this face up on both sides
    bool uraShown = false;
    Dim<Call, 2> speech;  // the call spoken per side, Call::None when silent

    // Follows one drawing request of the engine.
    void Apply(DrawPart part, int side, int pos);
};

}  // namespace saplomu
