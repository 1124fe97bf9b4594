/*
 * Converts the four-player game's han and fu, or a yakuman multiple, into base points and a limit
 * name, and passes payments and per-seat point changes to the shared score routines. Only the
 * four-player choices are made here: 8000 per yakuman, 流し満貫 paid as a ツモ, and the discarder read
 * only on a ロン.
 */
#include "four_score.h"

#include "four_agari_input.h"
#include "num_to_str.h"

namespace core {
namespace {

std::string FourLimitName(int han) {
    if (han >= 13) return "数え役満";
    if (han >= 11) return "三倍満";
    if (han >= 8) return "倍　満";
    if (han >= 6) return "ハネ満";
    // Only exactly 5 han is named 満貫 here; below 5 the name is empty.
    if (han == 5) return "満　貫";
    return "";
}

}  // namespace

UnitScoreRes CalUnitScore(int resKind, int value, int fu) {
    UnitScoreRes r;
    if (resKind == 2) {
        if (value > 0) {
            // A multiple of 2 gives 16000 and the name KanjiNumber(2) followed by 倍役満. A value of
            // 0 or less leaves UnitScore at 0, which the check below makes fatal.
            r.UnitScore = 8000 * value;
            r.LimitName = value == 1 ? "役　満" : KanjiNumber(value) + "倍役満";
        }
    } else {
        r.UnitScore = NmlUnitScore(value, fu);
        r.LimitName = FourLimitName(value);
    }
    if (r.UnitScore <= 0) Fatal(".UnitScore Error!!");
    return r;
}

UnitScoreRes NagashiUnitScore() {
    return {2000, "満　貫"};
}

Payment CalYakuScore(int agariKind, int32_t unitScore, bool oya) {
    // Both ツモ and 流し満貫 reach CalPayment as a non-ロン.
    return CalPayment(unitScore, true, oya, agariKind != kFourRon, false);
}

Dim<int32_t, 4> CalScorePM(const Payment& pay, int agariKind, int honba, int sticks, int winner,
                           int discarder, int dealer) {
    // A discarder of 0 is passed for anything but a ロン, so no seat is charged as the one that
    // dealt in.
    return CalScorePM<4>(pay, honba, sticks, winner, agariKind == kFourRon ? discarder : 0, dealer,
                         false);
}

}  // namespace core
