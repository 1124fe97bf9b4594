// MakeQuesDat: one generated question — a winning hand and situation that meets the
// question settings, evaluated by the rules core as the calculator would, with its
// correct answer.
#pragma once

#include <optional>

#include "ans_dat.h"
#include "core/check_agari.h"
#include "dravelo/model/dravelo_ini.h"
#include "dravelo/model/in_side.h"
#include "ques_plan.h"
#include "ques_target.h"
#include "yaku_ptn.h"

namespace dravelo {

struct QuesDat {
    QuesTarget Target;
    int16_t ManAsked = 0;  // a yakuman was asked for (指定なし only)
    YakuFlg Flags;         // the target features of the plan
    QuesPlan Plan;
    // The hand as the calculator holds it: closed counts (winning tile included), melds,
    // dora indicators (ura indicator included) and the situation as entered.
    Entry entry;
    AgariDat dat;        // win kind, winning tile, winner's and discarder's seat winds
    AgariInSide used;    // the situation as used for the win
    core::AgariSit sit;  // what was evaluated
    core::YakuNmlRes Nml;
    core::YakuManRes Man;
    core::AgariSummary Summary;
    AnsDat Crct;
    int32_t Tries = 0;        // hands generated for this question, the accepted one included
    int16_t TargetDraws = 1;  // targets drawn (a new one after too many rejections)
};

class QuesGenerator {
  public:
    // Rejected hands after which the target is drawn again.
    static constexpr int kTriesPerTarget = 10000;
    // A safety bound on targets; settings in range always find a hand long before.
    static constexpr int kMaxTargets = 1000;

    explicit QuesGenerator(const QuesEnvDat& env, bool beginner = false,
                           int triesPerTarget = kTriesPerTarget)
        : env_(env), beginner_(beginner), triesPerTarget_(triesPerTarget) {}

    // Empty only when kMaxTargets targets in a row found no hand.
    std::optional<QuesDat> MakeQuesDat(QuesRng& rng);

  private:
    // One candidate hand for the target; true when it is accepted.
    bool TryHand(QuesRng& rng, QuesDat& q);
    bool Accept(const QuesDat& q) const;

    QuesEnvDat env_;
    bool beginner_;
    int triesPerTarget_;
    core::AgariEvaluator ev_;
};

// Dora indicators from the pool: one when dora is on, and an ura indicator when the
// riichi survives the normalisation.
void SetQuesEnvDora(const QuesEnvDat& env, const AgariInSide& used, QuesRng& rng, PiSum& pool,
                    Entry& e);

}  // namespace dravelo
