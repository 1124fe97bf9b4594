// AnsDat: an answer to a question, the user's or the correct one (CrctDat), and SetCrct.
#pragma once

#include <cstdint>

#include "core/agari_result.h"

namespace dravelo {

enum AnsKind : int16_t { kAnsYakuman = 1, kAnsNormal = 2 };

struct AnsDat {
    int16_t Kind = kAnsNormal;
    core::Dim<int16_t, core::kNmlIds> YakuFlg;
    core::Dim<int16_t, core::kManIds> ManFlg;
    int16_t DoraSum = 0;
    int16_t HanSum = 0;  // total han, or the yakuman multiple
    int16_t Kihonhu = 0;
    core::DimRange<int32_t, 0, 1> Score;  // the two payments, as txtQuScore(0) and (1)
    bool operator==(const AnsDat&) const = default;
};

// What SetCrct reads besides the kept results.
struct CrctSit {
    int16_t AgariKind = 0;  // 0 ロン, 1 ツモ
    int16_t OyaFlg = 0;
    int16_t Tumiboo = 0;
    int16_t KihonhuMode = 0;  // 0 切り上げ値, 1 直値
};

// The correct answer from the kept results; riichi sticks play no part.
AnsDat SetCrct(const core::AgariSummary& summary, const core::YakuNmlRes& nml,
               const core::YakuManRes& man, const CrctSit& sit);

}  // namespace dravelo
