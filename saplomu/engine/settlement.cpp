// Win evaluation of a side, the settlement of a win and the exhaustive draw.
#include "core/score.h"
#include "game.h"

namespace saplomu {

int Game::EvalAgari(int side, int agariKind, PiCode ronPi) {
    // The evaluation runs on a copy. The windows read evalPly later, while ply[side] stays as
    // played.
    evalPly = ply[side];
    const PlyDat& o = ply[Opp(side)];
    EvalTable t{&ba, side, o.ZaKaze, o.MtCnt, rule.SpYaku};
    return eval_.CheckAgari(evalPly, agariKind, ronPi, t);
}

void Game::Ryuukyoku() {
    PlayState = Phase::None;  // the user cannot act while the result windows are open
    view_.Beep();
    view_.ShowWindow(WindowKind::Ryukyoku);
    PlyDat& u = ply[kUser];
    PlyDat& c = ply[kCom];
    agariRes.PlyScorePast = u.Score;
    agariRes.ComScorePast = c.Score;
    MachiDat m;
    // One MachiDat serves both sides, because only the tenpai flag is kept.
    u.TenpaiFlg = static_cast<int16_t>(CalMachi(u, 0, m));
    c.TenpaiFlg = static_cast<int16_t>(CalMachi(c, 0, m));
    // A tenpai side takes 1500 from a noten side. With user tenpai and COM noten that is +1500 and
    // -1500; when both sides are alike it is 0.
    agariRes.PlyScorePM = (u.TenpaiFlg - c.TenpaiFlg) * 1500;
    agariRes.ComScorePM = -agariRes.PlyScorePM;
    agariRes.PlyScoreLast = agariRes.PlyScorePast + agariRes.PlyScorePM;
    agariRes.ComScoreLast = agariRes.ComScorePast + agariRes.ComScorePM;
    u.Score = agariRes.PlyScoreLast;
    c.Score = agariRes.ComScoreLast;
    // Reveals both hands position by position, up to kHandMax, with a pause between steps.
    for (int i = 1; i <= kHandMax; ++i) {
        view_.Draw(DrawPart::Reveal, 0, i);
        view_.Pause(0.1);
    }
    view_.ShowWindow(WindowKind::Score);
    view_.Draw(DrawPart::Info);
    view_.Changed();
}

void Game::SetAgariScore() {
    const int winner = AgariSide, loser = Opp(winner);
    PlayState = Phase::None;  // the user cannot act while the result windows are open
    // The ura-dora indicator is turned up only when the winner declared riichi.
    if (evalPly.Reach > 0) {
        view_.Draw(DrawPart::UraDora);
        view_.Pause(0.5);
    }
    agariRes.Man = eval_.Man();
    agariRes.Nml = eval_.Nml();
    core::Payment pay;
    // With neither yakuman nor han, pay keeps its defaults.
    if (agariRes.Man.ManBai > 0) {
        pay.TotalScore = agariRes.Man.TotalScore;
    } else if (agariRes.Nml.HanSum > 0) {
        pay.TotalScore = agariRes.Nml.TotalScore;
    }
    // Discarder 0 marks a tsumo.
    const int discarder = evalPly.AgariKind == kWinRon ? loser : 0;
    const auto pm =
        core::CalScorePM<2>(pay, ba.Tumiboo, ba.Reachboo, winner, discarder, ba.Oya, true);
    const PlyDat& u = ply[kUser];
    const PlyDat& c = ply[kCom];
    agariRes.PlyScorePast = u.Score;
    agariRes.ComScorePast = c.Score;
    agariRes.PlyScorePM = pm[kUser];
    agariRes.ComScorePM = pm[kCom];
    agariRes.PlyScoreLast = u.Score + pm[kUser];
    agariRes.ComScoreLast = c.Score + pm[kCom];
    WriteAgariLog(1);
    view_.ShowWindow(WindowKind::Yaku);
    view_.ShowWindow(WindowKind::Score);
    // Scores are committed only after the Yaku and Score windows, which read the Past, PM and Last
    // values from agariRes.
    ply[kUser].Score = agariRes.PlyScoreLast;
    ply[kCom].Score = agariRes.ComScoreLast;
    // The riichi sticks go to the winner and are cleared here; Tumiboo is left unchanged.
    ba.Reachboo = 0;
    view_.Draw(DrawPart::Info);
    view_.Changed();
}

}  // namespace saplomu
