// Hands for tests in the compact notation ("123m456p789s11z").
#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "core/notation.h"
#include "saplomu/engine/hand.h"
#include "saplomu/engine/records.h"

namespace saplomu::testing {

inline std::vector<PiCode> Tiles(std::string_view text) {
    std::vector<PiCode> out;
    std::string error;
    EXPECT_TRUE(core::ParseTiles(text, out, error)) << text << ": " << error;
    return out;
}

// A side holding these concealed tiles, sorted as the game keeps them.
inline PlyDat Side(std::string_view hand) {
    PlyDat p;
    for (PiCode t : Tiles(hand)) p.TPi[++p.TPiCnt] = t;
    SortHand(p);
    return p;
}

inline void AddMeld(PlyDat& p, int kind, std::string_view tile) {
    ++p.MtCnt;
    p.MtKind[p.MtCnt] = static_cast<int16_t>(kind);
    p.MtPi[p.MtCnt] = Tiles(tile).at(0);
    if (kind != kMtAnkan) p.NakiFlg = 1;
}

inline void Discard(PlyDat& p, std::string_view tiles) {
    for (PiCode t : Tiles(tiles)) p.SutePi[++p.SuteCnt] = t;
}

// The winning kinds of a wait set in notation order.
inline std::vector<PiCode> Waits(const MachiDat& m) {
    std::vector<PiCode> w;
    for (int c = 1; c <= 39; ++c) {
        if (m.m[c] == 1) w.push_back(static_cast<PiCode>(c));
    }
    return w;
}

}  // namespace saplomu::testing
