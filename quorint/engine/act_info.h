// The next action, the claim question on a discard, and the call requests.
#pragma once

#include <cstdint>

#include "ba_info.h"

namespace quorint {

enum ActState : int16_t {
    kActNone = 0,
    kActChii = 1,
    kActPon = 2,
    kActMinkan = 3,
    kActTumo = 4,
    kActRinTumo = 5,
    kActKan = 6,
    kActRon = 7,
    kActTumoAgari = 8,
    kActNagasi = 9,
    kActRyuukyoku = 10,
    kActSuteNaki = 11,
    kActSuteTumo = 12,
};

struct ActInfo {
    int16_t HNo = 0;
    int16_t State = kActNone;
    int16_t ChiiKind = 0;
    PiCode Pi = 0;
    int16_t FromHNo = 0;
    PiCode SutePi = 0;
    Dim<int16_t, 4> RonList;
    int16_t TyanFlg = 0;
};

struct QueriInfo {
    int16_t Pending = 0;
    int16_t SuteHNo = 0;
    PiCode SutePi = 0;
    Dim<int16_t, 3> Others;  // the other seats in turn order from the next one
    int16_t NakiHNo = 0;
    int16_t NakiState = 0;
    int16_t ChiiKind = 0;
    int16_t UserAsked = 0;    // 1 offered a claim, 2 picking chii tiles
    Dim<int16_t, 4> RonList;  // seats claiming ron, in turn order
    int16_t RonCnt = 0;
};

struct ChiiRequest {
    Dim<PiCode, 3> Pi;  // claimed tile first
    int16_t FromHNo = 0;
};
struct PonRequest {
    PiCode Pi = 0;
    int16_t FromHNo = 0;
};
enum KanReqKind : int16_t { kKanClosed = 1, kKanOpen = 2, kKanAdded = 3 };
struct KanRequest {
    PiCode Pi = 0;
    int16_t FromHNo = 0;
    int16_t Kind = 0;
};

}  // namespace quorint
