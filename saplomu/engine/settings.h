// The rules and environment of the game, with the defaults of a first start.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "records.h"

namespace saplomu {

constexpr int kUserPtnMax = 20;

struct RuleDat {
    int16_t Renchan = 1;  // 0 親のアガリ, 1 親の聴牌, 2 子のアガリなし
    int16_t Motiten = 2;  // 0 30000, 1 27000, 2 25000
    int16_t KanDora = 1;
    int16_t SpYaku = 0;
};

struct EnvDat {
    Dim<int16_t, 39> UsePi = AllTilesInUse();
    int16_t TumoOnly = 0;  // the COM never wins by ron and never calls
    int16_t Inst = 1;
    // A 39-character pattern followed by its name; the used slots come first.
    std::array<std::string, kUserPtnMax> UserPtn;
    // Learning aids, stored after the values above: the waits panel with the marks
    // over the discards that keep a ready hand, the "フリテン" mark, the dora markers.
    int16_t ShowWaits = 1;
    int16_t ShowFuriten = 1;
    int16_t ShowDora = 1;

    static Dim<int16_t, 39> AllTilesInUse();
};

inline Dim<int16_t, 39> EnvDat::AllTilesInUse() {
    Dim<int16_t, 39> f;
    for (PiCode c : core::kAllTiles) f[c] = 1;
    return f;
}

constexpr int32_t StartingPoints(int motiten) {
    return motiten == 0 ? 30000 : motiten == 1 ? 27000 : 25000;
}

}  // namespace saplomu
