// The four-player game's result of one reading (YakuRes).
#pragma once

#include <cstdint>

#include "dim.h"

namespace core {

constexpr int kFourNmlIds = 30;  // four-player normal yaku ids 1..30
constexpr int kFourManIds = 18;  // four-player yakuman ids 1..18

// Yaku categories: 1 hand shape, 2 way or timing of winning, 3 ドラ, 4 一発.
// Yakuman categories: 1 hand yakuman, 2 first-turn yakuman and 十三不搭.
enum ResKind : int16_t { kResNone = -1, kResNoYaku = 0, kResNml = 1, kResMan = 2 };

struct YakuRes {
    Dim<int16_t, kFourNmlIds> YakuNmlHan;  // han per four-player yaku id
    Dim<int16_t, 4> CatHan;                // han per yaku category
    Dim<int16_t, kFourManIds> YakuManFlg;  // multiple per four-player yakuman id
    Dim<int16_t, 2> ManCat;                // yakuman multiples per category
    // Filled by SelectYakuRes: categories 1, 2, 3, 4, 1+2 (HanKey), 1+3, all four;
    // for a yakuman the ManCat values times 100 in the same pattern.
    Dim<int16_t, 7> Sums;
    int16_t AtoFlg = 0;      // first open meld is not a value-tile meld
    int16_t NakiFanCnt = 0;  // 飜牌 han that come from called melds
    int16_t ResKind = kResNoYaku;
    int32_t Hu = 0;  // the reading's fu

    int HanKey() const { return Sums[5]; }
};

}  // namespace core
