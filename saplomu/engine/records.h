// The records of the two-player game: the table of the hand, one side, the five
// hanchan and the last settlement. Side 1 is the user, side 2 the COM.
#pragma once

#include <cstdint>

#include "core/dim.h"
#include "core/tile.h"
#include "states.h"

namespace saplomu {

using core::Dim;
using core::DimRange;
using core::PiCode;
using core::PiMap;

enum Side : int16_t { kUser = 1, kCom = 2 };
constexpr int Opp(int side) {
    return 3 - side;
}

constexpr int kWallSize = 136;
constexpr int kHandMax = 14;
constexpr int kSuteMax = 22;
constexpr int kDrawLimit = 35;
constexpr int kHanchanPerGame = 5;

// Meld kinds of the game's own records (a chii stored by its lowest tile).
enum MeldKind : int16_t { kMtChii = 1, kMtPon = 2, kMtMinkan = 3, kMtAnkan = 4 };
// Win kinds of the game's own records.
enum WinKind : int16_t { kWinTumo = 1, kWinRon = 2 };

struct BaDat {
    int16_t FirstOya = 0;  // dealer of 東一局: 1 user, 2 COM
    int16_t Oya = 0;
    int16_t BaKaze = 1;   // 1 東, 2 南
    int16_t KyokuNo = 1;  // 1 or 2 within the round
    int16_t WanPtr = 0;   // wall position of the last tile taken
    int16_t TumoRes = 0;  // draws left in the hand
    int16_t Tumiboo = 0;
    int16_t Reachboo = 0;
    DimRange<PiCode, 0, 5> DoraPi;  // 0 ura, 1 dora, 2-5 kan dora indicators
    int16_t DoraOpen = 0;           // indicators revealed
    Dim<PiCode, kWallSize> WanPi;
    int16_t TumoResInit = 0;
};

struct PlyDat {
    int16_t OyaFlg = 0;
    int16_t ZaKaze = 0;  // 1 東 (dealer), 2 南
    int32_t Score = 0;
    int16_t TPiCnt = 0;
    Dim<PiCode, kHandMax> TPi;
    int16_t MtCnt = 0;
    Dim<PiCode, 4> MtPi;  // a chii by its lowest tile
    Dim<int16_t, 4> MtKind;
    Dim<PiCode, 4> MtNakiPi;  // a chii's tile taken from the opponent
    int16_t MtLast = 0;
    int16_t NakiFlg = 0;  // open hand
    Dim<PiCode, kSuteMax> SutePi;
    int16_t SuteCnt = 0;
    int16_t KuwareCnt = 0;
    Dim<PiCode, kSuteMax> KuwarePi;  // by discard position: discards the opponent called
    int16_t TumoLeft = 0;
    ReachState Reach = kReachNone;
    // At the riichi: own discards, the opponent's discards, the user's melds, the COM's melds.
    Dim<int16_t, 4> ReachCnt;
    int16_t Rinshan = 0;  // 1 replacement draw due, 2 replacement tile in hand
    int16_t AgariKind = 0;
    PiCode AgariPi = 0;
    int16_t TenpaiFlg = 0;
};

struct HanchanRec {
    int16_t HanchanNo = 0;
    Dim<int32_t, kHanchanPerGame> PlyScore;
    Dim<int32_t, kHanchanPerGame> ComScore;
    Dim<int16_t, kHanchanPerGame> PlyPoint;
    Dim<int16_t, kHanchanPerGame> ComPoint;
    Dim<int16_t, kHanchanPerGame> Winner;  // 0 tie, 1 user, 2 COM
    int16_t PlyWin = 0;
    int16_t ComWin = 0;
};

constexpr int kNmlYaku = 30;
constexpr int kManYaku = 18;

// The game's shorter candidate records.
struct NmlRes {
    Dim<int16_t, kNmlYaku> YakuNmlHan;
    int16_t HanSum = 0;
    int16_t DoraSum = 0;
    int16_t HanTotal = 0;
    int16_t Kihonhu = 0;
    int16_t HuRaw = 0;
    int16_t UnitScore = 0;
    int32_t TotalScore = 0;
};
struct ManRes {
    Dim<int16_t, kManYaku> YakuManFlg;
    int16_t ManBai = 0;
    int16_t UnitScore = 0;  // ManBai x 2000
    int32_t TotalScore = 0;
};

struct AgariRes {
    ManRes Man;
    NmlRes Nml;
    int32_t PlyScorePast = 0, PlyScorePM = 0, PlyScoreLast = 0;
    int32_t ComScorePast = 0, ComScorePM = 0, ComScoreLast = 0;
};

}  // namespace saplomu
