#include "calc_score.h"

#include "calc_eval.h"
#include "core/num_to_str.h"

namespace score_tool {
namespace {

using core::Program;

std::string Field(const char* key, long value) {
    return std::string(",\"") + key + "\":" + std::to_string(value);
}

}  // namespace

bool ScoreCalculatorJson(const ScoreRequest& req, std::string& json, std::string& error) {
    Evaluated e;
    if (!Evaluate(req, e, error)) return false;
    if (!e.win) {
        json = "{\"win\":false";
        return true;
    }
    std::string yaku;
    if (e.yakuman) {
        const core::YakuManRes& m = e.ev.ChosenMan();
        for (int id = 1; id <= core::kManIds; ++id) {
            if (!m.YakuManFlg[id]) continue;
            yaku += (yaku.empty() ? "" : ",") + std::string("{\"name\":") +
                    Quote(core::YakuManById(Program::Calculator, id)->name) + ",\"han\":0}";
        }
        json = "{\"win\":true" + Field("yakuman", m.ManBai) + ",\"yaku\":[" + yaku + "]" +
               Field("dora", 0) + Field("han", 0) + Field("fu", 0) + Field("fu_raw", 0) +
               ",\"wait\":\"\"" + Field("base", m.UnitScore) + Field("total", m.TotalScore) +
               Field("oya_pay", m.OyaPay) + Field("ko_pay", m.KoPay) +
               ",\"limit\":" + Quote(core::NumToStr(m.ManBai, 1));
        return true;
    }
    const core::YakuNmlRes& r = e.ev.ChosenNml();
    for (int id = 1; id <= core::kNmlIds; ++id) {
        if (!r.YakuNmlHan[id]) continue;
        yaku += (yaku.empty() ? "" : ",") + std::string("{\"name\":") +
                Quote(core::YakuById(Program::Calculator, id)->name) +
                ",\"han\":" + std::to_string(r.YakuNmlHan[id]) + "}";
    }
    json = "{\"win\":true" + Field("yakuman", 0) + ",\"yaku\":[" + yaku + "]" +
           Field("dora", r.DoraSum) + Field("han", r.HanTotal) + Field("fu", r.Kihonhu) +
           Field("fu_raw", r.HuRaw) + ",\"wait\":" + Quote(WaitName(r)) +
           Field("base", r.UnitScore) + Field("total", r.TotalScore) + Field("oya_pay", r.OyaPay) +
           Field("ko_pay", r.KoPay) + ",\"limit\":" + Quote(core::NumToStr(r.HanTotal, 3));
    return true;
}

}  // namespace score_tool
