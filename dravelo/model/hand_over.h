// The one hand-over from the calculator's entry records to the rules core.
#pragma once

#include "core/agari_sit.h"
#include "entry.h"
#include "in_side.h"

namespace dravelo {

// Rule switches of the evaluation; a shown game-log record changes them.
struct RuleFlags {
    int16_t SpYakuFlg = 0;
    int16_t TwoPlyFlg = 0;
    int16_t KuitanFlg = 1;
};

core::AgariSit MakeAgariSit(const Entry& e, const AgariDat& dat, const AgariInSide& used,
                            bool beginner, const RuleFlags& rules);

}  // namespace dravelo
