// One side's tiles: the hand sort, the counts per code, the waits (CalMachi), the
// furiten test, and a cheap winning-shape test that runs before the rules core.
#pragma once

#include "records.h"

namespace saplomu {

// Ascending, zeros dropped, the count adjusted.
void SortHand(PlyDat& p);
// Removes the first copy of the tile (0 when absent) and sorts; false when absent.
bool RemoveFromHand(PlyDat& p, PiCode tile);
// Declares a pon of the tile with two copies from the hand; false, changing nothing, when
// the hand lacks them or the melds are full.
bool TakePon(PlyDat& p, PiCode tile);

struct PlyCounts {
    PiMap all;                // concealed tiles and melds
    PiMap concealed;          // hand only
    PiMap meld;               // tiles of the melds
    Dim<int16_t, 39> ponIdx;  // meld index of the side's pon of each code, 0 if none
};
PlyCounts CountPly(const PlyDat& p);

struct MachiDat {
    DimRange<int16_t, 0, 39> m;  // [0] number of winning kinds, [c] 1 when c completes
};

// The thirteen terminal and honour kinds.
inline constexpr PiCode kYaoTiles[13] = {1, 2, 3, 4, 5, 6, 7, 11, 19, 21, 29, 31, 39};

// Splits all the counts into sets with one pair at most.
bool CheckMentsu(const PiMap& counts);
// Waits of the side, with `without` (0 none) set aside as the tile about to be discarded.
// 1 when tenpai.
int CalMachi(const PlyDat& p, PiCode without, MachiDat& machi);
// 1 when the side may not win by ron on these waits.
int CheckFuriten(const PlyDat& side, const PlyDat& opp, const MachiDat& machi);
// Standard shape, seven pairs or 国士無双 over the concealed counts (3k + 2 tiles).
bool IsAgariShape(const PiMap& concealed, bool open);

}  // namespace saplomu
