// What the game has shown on the table so far: the engine tells the window what to show
// (a hand in a display mode, a river, a balloon); the window keeps it here and paints
// the engine's records through it.
#pragma once

#include "core/dim.h"

namespace quorint {

struct SeatView {
    int handShown = 0;  // tiles shown from the left (the deal and reveals go column by column)
    int handMode = 0;   // display mode of the last DispPlyPi (1-9)
    bool meldLit = false;
    bool riverShown = false;
    bool riverNewestLit = false;
    int balloon = 0;  // 1-7 チー ポン カン リーチ ツモ ロン アガリ
    bool stick = false;
};

struct TableState {
    core::Dim<SeatView, 4> seat;
    bool centre = false;
    int wall = 0;  // 0 hidden, 1 the upper-layer backs only, 2 by the entries' states
    int indicate = 0;
};

inline constexpr int kAllTiles = 14;

}  // namespace quorint
