#include "calc_eval.h"

#include "core/first_turn_riichi.h"

namespace score_tool {

bool Evaluate(const ScoreRequest& req, Evaluated& e, std::string& error) {
    e.win = e.yakuman = false;
    if (!core::BuildAgariSit(req.hand, e.sit, error)) return false;
    // As the calculator's entry takes a first go-around: riichi as it was at that moment.
    if (e.sit.TkKind == core::kTkFirstTurn && e.sit.MtSum == 0) {
        core::FirstTurnRiichi(e.sit.AgariKind == core::kTumo, e.sit.FuriZaKaze, e.sit.ZaKaze,
                              e.sit.ReachKind, e.sit.Ippatu);
    }
    e.win = e.ev.CheckAgari(e.sit) == 0;
    e.yakuman = e.win && e.ev.ManCandSum > 0;
    return true;
}

std::string_view WaitName(const core::YakuNmlRes& r) {
    return r.ChiitoiFlg ? std::string_view("単騎") : core::MachiName(r.MachiKind);
}

}  // namespace score_tool
