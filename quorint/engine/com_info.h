// The computer players' thinking data, one record a seat.
#pragma once

#include <cstdint>

#include "ba_info.h"

namespace quorint {

// Target hands, in the order the strategies are tried.
enum Target : int {
    kKokusi = 1,
    kTinrou = 2,
    kTuuii = 3,
    kSyousuu = 4,
    kSyousan = 6,
    kHonrou = 7,
    kHoniti = 8,
    kToitoi = 9,
    kTyanta = 10,
    kTiitoi = 11,
};
inline constexpr int kTargetCnt = 11;

struct ComView {
    int16_t All = 0, Te = 0, Ments = 0, Open = 0;
    int16_t Dora = 0;
    int16_t SeenOthers = 0;  // discards in rivers, every meld tile, turned indicators
    int16_t Seen = 0;        // SeenOthers plus the own concealed tiles
    int16_t Rest = 0;        // 4 - Seen
};

// One split of a suit's concealed counts into runs (by lowest number) and triplets.
struct SuitDecomp {
    Dim<int16_t, 4> Syun;
    int16_t SyunCnt = 0;
    Dim<int16_t, 4> Koo;
    int16_t KooCnt = 0;
    Dim<int16_t, 9> Left;  // leftover count per number
    int32_t Score = 0;
    int16_t Sets() const { return static_cast<int16_t>(SyunCnt + KooCnt); }
};

struct BlockCount {
    int16_t Ryanmen = 0, Kanchan = 0, Penchan = 0, Pair = 0, Single = 0, Blocks = 0;
};

inline constexpr int kDecompMax = 20;

// Honours (group 0) or one suit (1-3).
struct GroupEval {
    int16_t MentsAll = 0;
    int16_t ChiiCnt = 0;
    Dim<int16_t, 9> ChiiByLow;
    int16_t PonCnt = 0;  // pons and kans
    Dim<int16_t, 9> PonByNum;
    Dim<SuitDecomp, kDecompMax> Dec;  // best first
    int16_t DecCnt = 0;
    BlockCount Blocks;
};

struct MachiAnaRec {
    int16_t NoYakuSum = 0, Han1Sum = 0, Han2Sum = 0, HanSum = 0, MinHanSum = 0, ReachOkSum = 0;
    int16_t MachiSum = 0;
    int16_t Cat1MaxPi = 0, Cat1Max = 0, Cat1MinPi = 0, Cat1Min = 0;
    int16_t Cat13MaxPi = 0, Cat13Max = 0, Cat13MinPi = 0, Cat13Min = 0;
    int16_t Furiten = 0;
    Dim<int16_t, core::kMaxCode> MachiFlg;
};

struct ComInfo {
    Dim<ComView, core::kMaxCode> View;
    DimRange<int16_t, 0, 4> ReachOpp;
    int16_t TurnsLeft = 0;
    DimRange<GroupEval, 0, 3> Group;
    Dim<int32_t, core::kMaxCode> KeepValue;
    Dim<int32_t, core::kMaxCode> KeepValueMin;
    PiCode DefaultSute = 0;
    int32_t DefaultValue = 0;
    Dim<int16_t, kTargetCnt> Target;
    Dim<int16_t, core::kMaxCode> ChiiWish;
    Dim<int16_t, core::kMaxCode> PonWish;
    Dim<Dim<int16_t, 4>, core::kMaxCode> SafeLevel;
    Dim<int16_t, core::kMaxCode> SafeAvg;
    Dim<Dim<int16_t, 4>, core::kMaxCode> EaseLevel;
    Dim<int16_t, core::kMaxCode> EaseSum;
    int16_t TenpaiMode = 0;
    Dim<MachiAnaRec, core::kMaxCode> MachiAna;
    Dim<int16_t, core::kMaxCode> ListA, ListB, ListC;
    // MentsSum: complete sets, pairs and two-tile blocks; far from ready.
    int16_t SetsM = 0, PairsP = 0, BlocksB = 0;
    bool Far = true;
};

// Threshold of a target hand with k turns left (k clamped to 0-17).
int ThinkTbl(int target, int turnsLeft);
// The word of a target hand, as the hand view shows it ("" for none).
const char* TargetWord(int target);
// The word of the first target hand the seat pursues ("" for none).
const char* CurrentTargetWord(const ComInfo& ci);

}  // namespace quorint
