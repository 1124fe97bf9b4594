#include "quorint_score.h"

#include <algorithm>
#include <vector>

#include "core/four_score.h"
#include "core/notation.h"
#include "core/search_agari.h"
#include "json.h"

namespace score_tool {
namespace {

using core::Program;

std::string Field(const char* key, long value) {
    return std::string(",\"") + key + "\":" + std::to_string(value);
}

// The melds of a request that BuildAgariSit has accepted, in the order given.
void AddMelds(const core::HandRequest& h, core::AgariPly& ply) {
    for (const std::string& text : h.melds) {
        const size_t space = text.find(' ');
        const std::string word = text.substr(0, space);
        std::vector<core::PiCode> tiles;
        std::string ignored;
        core::ParseTiles(text.substr(space + 1), tiles, ignored);
        std::sort(tiles.begin(), tiles.end());
        core::AgariMents m{tiles[1], core::kFourTii, 1};
        if (word == "pon") m.Kind = core::kFourPon;
        if (word == "minkan") m.Kind = core::kFourMinkan;
        if (word == "ankan") m = {tiles[0], core::kFourAnkan, 0};
        for (const core::PiCode t : tiles) ++ply.PiMapAll[t];
        ply.Ments[++ply.MentsCnt] = m;
        if (m.OpenFlg) ply.NakiMentsIdx[++ply.NakiMentsSum] = ply.MentsCnt;
    }
}

// The request as the four-player game would hold it. Seats are numbered by seat wind;
// timing 1 is the first go-around before the winner's first discard.
void FillInput(const core::HandRequest& h, const core::AgariSit& sit, core::AgariPly& ply,
               core::AgariBa& ba, core::AgariReq& req) {
    ply.PiMapTe = sit.TPiMap;
    if (!h.tsumo) --ply.PiMapTe[sit.AgariPi];
    for (const core::PiCode t : core::kAllTiles) ply.PiMapAll[t] = ply.PiMapTe[t];
    AddMelds(h, ply);
    ply.OyaFlg = h.seat == 1;
    ply.ZaKaze = static_cast<int16_t>(h.seat);
    const bool firstTurn = h.timing == core::kTkFirstTurn;
    ply.SuteSum = firstTurn ? 0 : 5;
    ba.BaKaze = static_cast<int16_t>(h.round);
    ba.NakiCnt = ply.MentsCnt;
    ba.RestPiSum = h.timing == core::kTkHaitei ? 0 : 20;
    ba.KuitanFlg = h.kuitan;
    if (h.riichi > 0) {
        ply.Reach = 2;
        ply.ReachKind = static_cast<int16_t>(h.riichi);
        ply.ReachSuteSum = static_cast<int16_t>(h.ippatsu ? ply.SuteSum : ply.SuteSum - 1);
        ply.ReachNakiCnt = ba.NakiCnt;
    }
    // Up to five indicators are dora, later ones (riichi only) ura dora.
    for (int i = 1; i <= sit.DoraIndiSum; ++i) {
        const core::PiCode dora = core::DoraOf(sit.DoraIndi[i]);
        if (i <= 5) {
            ba.DoraPi[++ba.DoraCnt] = dora;
        } else {
            ba.UraDoraPi[++ba.UraCnt] = dora;
        }
    }
    req.AgariHNo = ply.ZaKaze;
    req.AgariKind = h.tsumo ? core::kFourTumo : core::kFourRon;
    req.AgariPi = sit.AgariPi;
    req.FuriHNo = h.tsumo ? 0 : sit.FuriZaKaze;
    if (h.timing == core::kTkRinshan) {
        if (h.tsumo) {
            ply.RinFlg = 1;
        } else {
            req.TyanFlg = 1;
        }
    }
}

std::string FourFields(const core::YakuRes& r) {
    std::string s = Field("han_key", r.HanKey()) + Field("res_kind", r.ResKind) + ",\"cat_han\":[";
    for (int c = 1; c <= 4; ++c) s += (c > 1 ? "," : "") + std::to_string(r.CatHan[c]);
    return s + "]" + Field("ato", r.AtoFlg) + Field("naki_fan", r.NakiFanCnt);
}

}  // namespace

bool ScoreQuorintJson(const ScoreRequest& req, std::string& json, std::string& error) {
    const core::HandRequest& h = req.hand;
    if (h.beginner || h.special || h.twoPlayer) {
        error =
            "\"beginner\", \"special\" and \"two_player\" are not rules of the quorint evaluator";
        return false;
    }
    core::AgariSit sit;
    if (!core::BuildAgariSit(h, sit, error)) return false;
    core::AgariPly ply;
    core::AgariBa ba;
    core::AgariReq areq;
    FillInput(h, sit, ply, ba, areq);
    ba.SiisanputooFlg = req.shiisanputoo;
    core::FourAgariEvaluator ev;
    const core::YakuRes& r = ev.SearchAgari(ply, ba, areq);
    if (r.ResKind < core::kResNml) {
        json = "{\"win\":false" + FourFields(r);
        return true;
    }

    std::string yaku;
    const auto line = [&yaku](std::string_view name, int han) {
        yaku += (yaku.empty() ? "" : ",") + std::string("{\"name\":") + Quote(name) +
                ",\"han\":" + std::to_string(han) + "}";
    };
    const bool yakuman = r.ResKind == core::kResMan;
    const int multiple = r.ManCat[1] + r.ManCat[2];
    if (yakuman) {
        for (int id = 1; id <= core::kFourManIds; ++id) {
            if (r.YakuManFlg[id]) line(core::YakuManById(Program::FourPlayer, id)->name, 0);
        }
    } else {
        for (int id = 1; id <= core::kFourNmlIds; ++id) {
            if (r.YakuNmlHan[id])
                line(core::YakuById(Program::FourPlayer, id)->name, r.YakuNmlHan[id]);
        }
    }
    const int han = yakuman ? 0 : r.Sums[7];
    const int fu = yakuman ? 0 : r.Hu;
    const core::UnitScoreRes unit = core::CalUnitScore(r.ResKind, yakuman ? multiple : han, fu);
    const core::Payment pay = core::CalYakuScore(areq.AgariKind, unit.UnitScore, ply.OyaFlg == 1);
    json = "{\"win\":true" + Field("yakuman", yakuman ? multiple : 0) + ",\"yaku\":[" + yaku + "]" +
           Field("dora", yakuman ? 0 : r.CatHan[3]) + Field("han", han) + Field("fu", fu) +
           Field("fu_raw", fu) + ",\"wait\":\"\"" + Field("base", unit.UnitScore) +
           Field("total", pay.TotalScore) + Field("oya_pay", pay.OyaPay) +
           Field("ko_pay", pay.KoPay) + ",\"limit\":" + Quote(unit.LimitName) + FourFields(r);
    return true;
}

}  // namespace score_tool
