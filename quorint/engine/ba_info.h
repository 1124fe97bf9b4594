// The table of the hand in play.
#pragma once

#include <cstdint>

#include "core/dim.h"
#include "core/tile.h"

namespace quorint {

using core::Dim;
using core::DimRange;
using core::PiCode;

struct WanEntry {
    PiCode Pi = 0;
    int16_t State = 0;  // 0 not shown, 1 face down, 2 face up
};

// Capacity of the table's discard history (a hand has at most about ninety discards).
inline constexpr int kSuteHistMax = 120;

struct BaInfo {
    int16_t Phase = 0;  // 0 idle, 1 setting up, 2 hand in play
    int16_t KyokuCnt = 0;
    int32_t Motiten = 0;
    int16_t MinHan = 1;
    int16_t StartOya = 1;
    int16_t Oya = 1;
    int16_t BaKaze = 1;
    int16_t KyokuNo = 1;
    int16_t RinCnt = 0;
    int16_t TumibooSum = 0;
    int16_t ReachbooSum = 0;
    int16_t ReachCnt = 0;
    int16_t FirstReachSute = 0;
    Dim<WanEntry, 14> WanPi;
    Dim<PiCode, 69> YamaPi;
    int16_t TumoCnt = 0;
    int16_t RestPiSum = 0;
    int16_t DoraCnt = 0;
    Dim<PiCode, 5> DoraPi;
    core::PiMap DoraMap;
    int16_t UraCnt = 0;
    Dim<PiCode, 5> UraDoraPi;
    int16_t NakiCnt = 0;
    int16_t NakiSuteCnt = 0;
    int16_t KanCnt = 0;
    int16_t SuteCnt = 0;
    Dim<PiCode, kSuteHistMax> SuteHist;
};

}  // namespace quorint
