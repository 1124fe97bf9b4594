/*
 * Builds the correct answer from the evaluator's results. It takes the yakuman or normal branch by
 * the summary kind and adds tsumibo to the payments.
 */
#include "ans_dat.h"

namespace dravelo {

AnsDat SetCrct(const core::AgariSummary& summary, const core::YakuNmlRes& nml,
               const core::YakuManRes& man, const CrctSit& sit) {
    AnsDat a;
    int32_t total, koPay, oyaPay;
    if (summary.Kind == kAnsYakuman) {
        a.Kind = kAnsYakuman;
        for (int i = 1; i <= core::kManIds; ++i) a.ManFlg[i] = man.YakuManFlg[i] != 0;
        a.HanSum = man.ManBai;
        total = man.TotalScore;
        koPay = man.KoPay;
        oyaPay = man.OyaPay;
    } else {
        a.Kind = kAnsNormal;
        for (int i = 1; i <= core::kNmlIds; ++i) a.YakuFlg[i] = nml.YakuNmlHan[i] != 0;
        a.DoraSum = nml.DoraSum;
        a.HanSum = nml.HanTotal;
        a.Kihonhu = sit.KihonhuMode == 1 ? nml.HuRaw : nml.Kihonhu;
        total = nml.TotalScore;
        koPay = nml.KoPay;
        oyaPay = nml.OyaPay;
    }
    const int32_t t = sit.Tumiboo;
    // On ron there is one payment of total + 300 per stick; for example, 3900 with 2 sticks gives
    // 4500. On tsumo each payment gains 100 per stick, and Score[1] stays 0 when the winner is the
    // dealer.
    if (sit.AgariKind == 0) {
        a.Score[0] = total + 300 * t;
    } else {
        a.Score[0] = koPay + 100 * t;
        if (!sit.OyaFlg) a.Score[1] = oyaPay + 100 * t;
    }
    return a;
}

}  // namespace dravelo
