/*
 * Scores a request with the four-player game's evaluator. ScoreQuorintJson refuses rules the
 * evaluator lacks and has BuildAgariSit parse the hand. FillInput and AddMelds then translate it
 * into the player, table and win structures that SearchAgari reads. Their arrays are filled from
 * index 1, each count being incremented before it is used as the index. The result is a JSON
 * object left open for the caller to close.
 */
#include "quorint_score.h"

#include <algorithm>
#include <vector>

#include "core/four_score.h"
#include "core/notation.h"
#include "core/search_agari.h"
#include "json_out.h"

namespace score_tool {
namespace {

using core::Program;

// The melds of a request that BuildAgariSit has accepted, in the order given.
void AddMelds(const core::HandRequest& h, core::AgariPly& ply) {
    for (const std::string& text : h.melds) {
        // Each meld is "KIND TILES"; sorting puts the middle tile of a chi at tiles[1], so "chi
        // 534m" becomes 3m 4m 5m and the meld is recorded by 4m.
        const size_t space = text.find(' ');
        const std::string word = text.substr(0, space);
        std::vector<core::PiCode> tiles;
        std::string ignored;
        core::ParseTiles(text.substr(space + 1), tiles, ignored);
        std::sort(tiles.begin(), tiles.end());
        core::AgariMents m{tiles[1], core::kFourTii, 1};
        if (word == "pon") m.Kind = core::kFourPon;
        if (word == "minkan") m.Kind = core::kFourMinkan;
        // An ankan is recorded by its lowest tile and as not open, so it is kept out of
        // NakiMentsIdx below.
        if (word == "ankan") m = {tiles[0], core::kFourAnkan, 0};
        // Meld tiles are added to PiMapAll, which FillInput has already filled with the concealed
        // tiles.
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
    // On a ron the winning tile is taken out of the concealed counts; on a tsumo it stays.
    if (!h.tsumo) --ply.PiMapTe[sit.AgariPi];
    for (const core::PiCode t : core::kAllTiles) ply.PiMapAll[t] = ply.PiMapTe[t];
    AddMelds(h, ply);
    ply.OyaFlg = h.seat == 1;
    ply.ZaKaze = static_cast<int16_t>(h.seat);
    const bool firstTurn = h.timing == core::kTkFirstTurn;
    // The first-turn timing is given as no discards yet; any other timing as five.
    ply.SuteSum = firstTurn ? 0 : 5;
    ba.BaKaze = static_cast<int16_t>(h.round);
    ba.NakiCnt = ply.MentsCnt;
    // Only the haitei timing leaves the wall empty; otherwise 20 tiles remain.
    ba.RestPiSum = h.timing == core::kTkHaitei ? 0 : 20;
    ba.KuitanFlg = h.kuitan;
    if (h.riichi > 0) {
        ply.Reach = 2;
        ply.ReachKind = static_cast<int16_t>(h.riichi);
        // With ippatsu the riichi is placed at the current discard count, without it one discard
        // earlier.
        ply.ReachSuteSum = static_cast<int16_t>(h.ippatsu ? ply.SuteSum : ply.SuteSum - 1);
        ply.ReachNakiCnt = ba.NakiCnt;
    }
    // Up to five indicators are dora, later ones (riichi only) ura dora.
    for (int i = 1; i <= sit.DoraIndiSum; ++i) {
        const core::PiCode dora = core::DoraOf(sit.DoraIndi[i]);
        // For example, seven indicators give five dora and two ura dora.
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
    // The rinshan timing covers two cases: a tsumo becomes a rinshan win and a ron a robbed kan.
    if (h.timing == core::kTkRinshan) {
        if (h.tsumo) {
            ply.RinFlg = 1;
        } else {
            req.TyanFlg = 1;
        }
    }
}

void AppendFourFields(std::string& json, const core::YakuRes& r) {
    AppendField(json, "han_key", r.HanKey());
    AppendField(json, "res_kind", r.ResKind);
    json += ",\"cat_han\":[";
    for (int c = 1; c <= 4; ++c) {
        if (c > 1) json += ',';
        AppendInt(json, r.CatHan[c]);
    }
    json += ']';
    AppendField(json, "ato", r.AtoFlg);
    AppendField(json, "naki_fan", r.NakiFanCnt);
}

}  // namespace

bool ScoreQuorintJson(const ScoreRequest& req, core::FourAgariEvaluator& ev, std::string& json,
                      std::string& error) {
    const core::HandRequest& h = req.hand;
    // These rules belong only to the calculator, so a request that uses them is refused rather
    // than scored without them.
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
    const core::YakuRes& r = ev.SearchAgari(ply, ba, areq);
    // A ResKind below kResNml is no win; the answer still carries the evaluator's own fields.
    if (r.ResKind < core::kResNml) {
        json += "{\"win\":false";
        AppendFourFields(json, r);
        return true;
    }

    const bool yakuman = r.ResKind == core::kResMan;
    // For a yakuman, this multiple takes the place of han when the unit score is computed, and
    // han, fu and dora are reported as 0.
    const int multiple = r.ManCat[1] + r.ManCat[2];
    json += "{\"win\":true";
    AppendField(json, "yakuman", yakuman ? multiple : 0);
    json += ",\"yaku\":[";
    bool first = true;
    const auto line = [&json, &first](std::string_view name, int han) {
        json += first ? "{\"name\":" : ",{\"name\":";
        AppendQuoted(json, name);
        AppendField(json, "han", han);
        json += '}';
        first = false;
    };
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
    json += ']';
    const int han = yakuman ? 0 : r.Sums[7];
    const int fu = yakuman ? 0 : r.Hu;
    const core::UnitScoreRes unit = core::CalUnitScore(r.ResKind, yakuman ? multiple : han, fu);
    const core::Payment pay = core::CalYakuScore(areq.AgariKind, unit.UnitScore, ply.OyaFlg == 1);
    AppendField(json, "dora", yakuman ? 0 : r.CatHan[3]);
    AppendField(json, "han", han);
    AppendField(json, "fu", fu);
    AppendField(json, "fu_raw", fu);
    json += ",\"wait\":\"\"";
    AppendField(json, "base", unit.UnitScore);
    AppendField(json, "total", pay.TotalScore);
    AppendField(json, "oya_pay", pay.OyaPay);
    AppendField(json, "ko_pay", pay.KoPay);
    AppendField(json, "limit", unit.LimitName);
    AppendFourFields(json, r);
    // The object is not closed; LineScorer::Answer adds the id and the closing brace.
    return true;
}

}  // namespace score_tool
