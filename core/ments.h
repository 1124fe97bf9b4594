// Sets of a decomposition, declared melds, and the per-decomposition counts.
#pragma once

#include <cstdint>
#include <string_view>

#include "tile.h"

namespace core {

enum MentsKind : int16_t { kJanto = 0, kSyuntu = 1, kKootu = 2, kKantu = 3 };
// Declared melds of the calculator and the two-player game.
enum NakiKind : int16_t { kNakiNone = 0, kTii = 1, kPon = 2, kMinkan = 3, kAnkan = 4 };

struct MentsSet {
    PiCode Pi = 0;  // a run by its middle tile
    int16_t Num = 0;
    int16_t Suit = 0;
    int16_t kind = kJanto;
    std::string_view KindName;  // "雀頭" "順子" "明刻" "暗刻" "明槓" "暗槓"
    int16_t Atri = 0;
    std::string_view HuMark;  // "●" / "■" on triplets and quads; the pair's fu label on set 0
    int16_t Naki = 0;         // 1 open declared meld
    int16_t Hu = 0;
    PiCode AgariPi = 0;  // the winning tile on the set that took it
};

struct MentsStat {
    PiMap JanCnt;
    PiMap SyunCnt;  // by middle tile
    PiMap KooCnt;   // triplets and quads
    PiMap KanCnt;
    int16_t SyunSum = 0;
    int16_t KooSum = 0;
    int16_t KanSum = 0;
    DimRange<int16_t, 0, 2> AtriCnt;
};

using MentsSets = DimRange<MentsSet, 0, 4>;

struct MentsDat {
    MentsSets sets;  // set 0 is the pair
    MentsStat stat;
};

// fixed = false: kind is a MentsKind, concealed. fixed = true: kind is a NakiKind.
MentsSet MakeMentsSet(PiCode pi, int kind, bool fixed);
void SetMentsStat(const MentsSets& sets, MentsStat& stat);
// agariKind: 0 ロン, 1 ツモ.
void SetMentsName(MentsSets& sets, int agariKind);

// The total counts with presence flags per suit (0 honours, 1-3 suits) and per Atri.
struct PiMapTotal {
    PiMap total;
    uint64_t present = 0;  // bit per code with total > 0
    DimRange<int16_t, 0, 3> suitFlg;
    DimRange<int16_t, 0, 2> atriFlg;
};

}  // namespace core
