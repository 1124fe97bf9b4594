// The outcome of the hand just ended.
#pragma once

#include <cstdint>
#include <string>

#include "ba_info.h"

namespace quorint {

enum RkKindNo : int16_t {
    kRkNone = 0,
    kRkKouhai = 1,
    kRkKyuusyu = 2,
    kRkSuufon = 3,
    kRkSuukan = 4,
    kRkSuuReach = 5,
    kRkSanchahou = 6,
};

struct YakuLine {
    std::string Name;
    int16_t Han = 0;
};

struct AgariInfo {
    int16_t AgariHNo = 0;
    int16_t FuriHNo = 0;
    int16_t AgariKind = 0;  // 1 ロン, 2 ツモ, 3 流し満貫
    int16_t RkKind = kRkNone;
    Dim<int16_t, 4> TenpaiFlg;
    int16_t YakuKind = 0;  // 1 normal, 2 yakuman
    int16_t ReachbooAt = 0;
    int16_t TumibooAt = 0;
    Dim<YakuLine, 30> Yaku;
    int16_t YakuSum = 0;
    int16_t HanTotal = 0;
    int32_t Hu = 0;
    int32_t BaseScore = 0;
    int32_t AgariScore = 0;
    std::string LimitName;
    Dim<int32_t, 4> ScoreBefore;
    Dim<int32_t, 4> ScoreChange;
    Dim<int32_t, 4> ScoreAfter;
};

// The user's best hand of a game or of a hanchan, for the records.
struct BestHand {
    int32_t LimitBase = 0;  // base points of the best limit hand below yakuman
    std::string LimitText;
    int16_t Han = 0;  // best han count below the limits
    std::string HanText;
    std::string YakumanList;  // entries separated by "/"

    // Yakuman list, else the best text, else "アガリなし".
    std::string RecordText() const;
};

}  // namespace quorint
