// Points of a candidate: base points and payments by the evaluating program's rules.
#include "check_agari.h"
#include "score.h"

namespace core {

// The Calculator with BeginnerFlg set scores by han alone; every other case uses han and base fu.
// The payment also depends on whether HanTotal is 4 or less, on the dealer, on tsumo and on the
// two-player flag.
void AgariEvaluator::CalPoints(YakuNmlRes& c) const {
    const AgariSit& s = *sit_;
    c.UnitScore = s.BeginnerFlg && v_.program == Program::Calculator
                      ? BeginnerUnitScore(c.HanTotal)
                      : NmlUnitScore(c.HanTotal, c.Kihonhu);
    const Payment p = CalPayment(c.UnitScore, c.HanTotal <= 4, s.OyaFlg != 0, s.AgariKind == kTumo,
                                 s.TwoPlyFlg != 0);
    c.TotalScore = p.TotalScore;
    c.OyaPay = p.OyaPay;
    c.KoPay = p.KoPay;
}

void AgariEvaluator::CalManScore(YakuManRes& c) const {
    const AgariSit& s = *sit_;
    // ManBai is the sum of the yakuman flags. UnitScore scales it by the variant's manUnit, while
    // payments use 8,000 per yakuman; two yakuman, for example, are paid from 16,000.
    c.ManBai = static_cast<int16_t>(SumDimInt(c.YakuManFlg));
    c.UnitScore = c.ManBai * v_.manUnit;
    const Payment p =
        CalPayment(c.ManBai * 8000, false, s.OyaFlg != 0, s.AgariKind == kTumo, s.TwoPlyFlg != 0);
    c.TotalScore = p.TotalScore;
    c.OyaPay = p.OyaPay;
    c.KoPay = p.KoPay;
}

}  // namespace core
