/*
 * Builds the calculator's JSON result object from one Evaluate call. A hand that does not win
 * yields only the win flag. A yakuman lists each flagged yakuman with zero han and fixed zero
 * dora, fu and wait. A normal win lists each scoring yaku with its han, then the fu, wait and
 * payment fields.
 */
#include "calc_score.h"

#include "core/num_to_str.h"
#include "json_out.h"

namespace score_tool {
namespace {

using core::Program;

void AppendYaku(std::string& json, bool first, std::string_view name, int han) {
    // The first entry opens without a comma, so the list is joined as it is built.
    json += first ? "{\"name\":" : ",{\"name\":";
    AppendQuoted(json, name);
    AppendField(json, "han", han);
    json += '}';
}

}  // namespace

bool ScoreCalculatorJson(const ScoreRequest& req, Evaluated& e, std::string& json,
                         std::string& error) {
    if (!Evaluate(req, e, error)) return false;
    // A hand that does not win carries no other fields.
    if (!e.win) {
        json += "{\"win\":false";
        return true;
    }
    if (e.yakuman) {
        const core::YakuManRes& m = e.ev.ChosenMan();
        json += "{\"win\":true";
        AppendField(json, "yakuman", m.ManBai);
        json += ",\"yaku\":[";
        bool first = true;
        // Ids run from 1 to kManIds inclusive; the flag array is indexed by id.
        for (int id = 1; id <= core::kManIds; ++id) {
            if (!m.YakuManFlg[id]) continue;
            AppendYaku(json, first, core::YakuManById(Program::Calculator, id)->name, 0);
            first = false;
        }
        json += "],\"dora\":0,\"han\":0,\"fu\":0,\"fu_raw\":0,\"wait\":\"\"";
        AppendField(json, "base", m.UnitScore);
        AppendField(json, "total", m.TotalScore);
        AppendField(json, "oya_pay", m.OyaPay);
        AppendField(json, "ko_pay", m.KoPay);
        // The limit is the yakuman multiple as text rather than a limit name.
        AppendField(json, "limit", core::NumToStr(m.ManBai, 1));
        return true;
    }
    const core::YakuNmlRes& r = e.ev.ChosenNml();
    json += "{\"win\":true,\"yakuman\":0,\"yaku\":[";
    bool first = true;
    for (int id = 1; id <= core::kNmlIds; ++id) {
        if (!r.YakuNmlHan[id]) continue;
        AppendYaku(json, first, core::YakuById(Program::Calculator, id)->name, r.YakuNmlHan[id]);
        first = false;
    }
    json += ']';
    AppendField(json, "dora", r.DoraSum);
    AppendField(json, "han", r.HanTotal);
    AppendField(json, "fu", r.Kihonhu);
    AppendField(json, "fu_raw", r.HuRaw);
    AppendField(json, "wait", WaitName(r));
    AppendField(json, "base", r.UnitScore);
    AppendField(json, "total", r.TotalScore);
    AppendField(json, "oya_pay", r.OyaPay);
    AppendField(json, "ko_pay", r.KoPay);
    AppendField(json, "limit", core::LimitName(r.HanTotal, req.hand.beginner));
    return true;
}

}  // namespace score_tool
