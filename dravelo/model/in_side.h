// The situation as used for a win: the entered situation normalised for the win kind,
// the melds and the discarder.
#pragma once

#include <cstdint>

#include "entry.h"

namespace dravelo {

struct AgariInSide {
    int16_t ReachKind = 0;
    int16_t Ippatu = 0;
    int16_t TkKind = 0;
    int16_t Reachboo = 0;
};

struct AgariDat {
    int16_t AgariKind = 0;  // 0 ロン, 1 ツモ
    PiCode AgariPi = 0;
    int16_t ZaKaze = 1;      // the winner's seat wind
    int16_t FuriZaKaze = 0;  // the discarder's seat wind
};

// Seat wind of the discarder (1 上家, 2 対家, 3 下家) seen from the winner's seat.
int DiscarderSeat(int seat, int furikomi);

AgariInSide SetInSide(const InSideDat& in, const MtSet& mt, const AgariDat& dat);

}  // namespace dravelo
