// What the evaluator answers: one record per candidate reading, and the summary.
#pragma once

#include <cstdint>

#include "ments.h"
#include "yaku_table.h"

namespace core {

enum MachiKind : int16_t { kRyanmen = 0, kKanchan = 1, kPenchan = 2, kSyanpon = 3, kTanki = 4 };

struct YakuNmlRes {
    Dim<int16_t, kNmlIds> YakuNmlHan;  // by the evaluating program's ids
    int16_t HanSum = 0;
    int16_t DoraSum = 0;
    int16_t HanTotal = 0;
    int32_t UnitScore = 0;
    int32_t TotalScore = 0;
    int32_t OyaPay = 0;
    int32_t KoPay = 0;
    MentsDat ments;
    int16_t MachiKind = kRyanmen;
    int16_t MachiHu = 0;
    int16_t AgariKind = 0;
    int16_t TumoHu = 0;
    int16_t MenzenHu = 0;
    int16_t FuteiHu = 0;
    int16_t HuRaw = 0;
    int16_t Kihonhu = 0;
    int16_t PinhuFlg = 0;
    int16_t ChiitoiFlg = 0;
};

struct YakuManRes {
    Dim<int16_t, kManIds> YakuManFlg;
    int16_t ManBai = 0;
    int32_t UnitScore = 0;
    int32_t TotalScore = 0;
    int32_t OyaPay = 0;
    int32_t KoPay = 0;
    MentsDat ments;  // empty for 国士無双 and the seven-pairs shape
    int16_t KokusiFlg = 0;
    int16_t ChiitoiFlg = 0;
};

constexpr int kCandMax = 20;

struct AgariSummary {
    int16_t Kind = 0;  // 1 yakuman, 2 normal
    int16_t ChiitoiFlg = 0;
    int16_t PinhuFlg = 0;
    int16_t LimitFlg = 0;   // HanTotal 5 or more
    int16_t Over80Flg = 0;  // below the limits with more than 80 fu
};

std::string_view MachiName(int machiKind);

}  // namespace core
