// The four-player game's points after a declared win: base points with the limit
// name, the payments, and the point change of every seat.
#pragma once

#include <cstdint>
#include <string>

#include "dim.h"
#include "score.h"

namespace core {

struct UnitScoreRes {
    int32_t UnitScore = 0;
    std::string LimitName;  // "" below the limits
};

// resKind 1 (normal: value = han including dora and 一発, fu = the reading's fu) or
// 2 (yakuman: value = the multiple). A result of 0 base points is fatal.
UnitScoreRes CalUnitScore(int resKind, int value, int fu);
// 流し満貫: base points and name of a 満貫.
UnitScoreRes NagashiUnitScore();
// agariKind 1 ロン, 2 ツモ, 3 流し満貫 (paid as a ツモ).
Payment CalYakuScore(int agariKind, int32_t unitScore, bool oya);
// Point changes of seats 1-4 with honba and riichi sticks; the discarder is read only
// for a ロン.
Dim<int32_t, 4> CalScorePM(const Payment& pay, int agariKind, int honba, int sticks, int winner,
                           int discarder, int dealer);

}  // namespace core
