// The game's side of the win log "Saplomuアガリ.csv".
#include "core/num_to_str.h"
#include "game.h"
#include "winlog/agari_log_writer.h"
#include "winlog/agari_midasi.h"

namespace saplomu {

// Mode 0 opens the log and remembers whether that worked. Any other mode appends one record for
// the win held in evalPly and agariRes, and does nothing if the log never started.
void Game::WriteAgariLog(int mode) {
    const auto file = winlog::AgariLogPath(winlog::LogSource::Saplomu, workDir);
    if (mode == 0) {
        agariLogStarted = winlog::StartSaplomuLog(file, rule.SpYaku);
        return;
    }
    if (!agariLogStarted) return;  // the failure was told when the log could not start
    const int winner = AgariSide;
    const PlyDat& w = evalPly;
    winlog::AgariLogRec r;
    r.SiaiNo = hanchan.HanchanNo;
    r.BaKaze = ba.BaKaze;
    r.KyokuNo = ba.KyokuNo;
    r.Tumiboo = ba.Tumiboo;
    r.ZaKaze = w.ZaKaze;
    r.Reachboo = ba.Reachboo;
    r.ReachKind = static_cast<int16_t>(w.Reach > 0 ? w.Reach : 0);
    r.Ippatu = static_cast<int16_t>(agariRes.Man.ManBai == 0 && agariRes.Nml.YakuNmlHan[11] > 0);
    const bool tumo = w.AgariKind == kWinTumo;
    // TkKind takes the last test that holds. A tumo with Rinshan 2 gives 3, which beats 2 for no
    // draws left, which beats 1 for no melds and fewer than two discards in all.
    if (ply[kUser].MtCnt == 0 && ply[kCom].MtCnt == 0 &&
        ply[kUser].SuteCnt + ply[kCom].SuteCnt < 2) {
        r.TkKind = 1;
    }
    if (ba.TumoRes <= 0) r.TkKind = 2;
    if (tumo && w.Rinshan == 2) r.TkKind = 3;
    r.AgariKind = static_cast<int16_t>(tumo ? 1 : 0);
    r.AgariPi = w.AgariPi;
    r.PlyNo = static_cast<int16_t>(winner);
    r.FuriPos = static_cast<int16_t>(w.OyaFlg == 1 ? 3 : 1);
    for (int i = 1; i <= w.TPiCnt; ++i) r.TPi[i] = w.TPi[i];
    for (int i = 1; i <= w.MtCnt; ++i) {
        r.MtKind[i] = w.MtKind[i];
        // Chii melds are logged with their tile code raised by one.
        r.MtPi[i] = static_cast<PiCode>(w.MtPi[i] + (w.MtKind[i] == kMtChii ? 1 : 0));
    }
    // The record takes at most five indicators, and it gets an ura indicator only for a riichi
    // hand.
    for (int i = 1; i <= ba.DoraOpen && i <= 5; ++i) r.DoraIndi[i] = ba.DoraPi[i];
    if (r.ReachKind > 0) r.UraIndi[1] = ba.DoraPi[0];

    // The label names limits as the log format does ("満　貫　", "ハネ満　", ...).
    std::string limit;
    long unit, han = 0;
    // A yakuman uses its multiple as the label. A normal hand gets a label only from five han, so
    // below that the label stays empty and han carries the count.
    if (agariRes.Man.ManBai > 0) {
        limit = NumToStr(agariRes.Man.ManBai, 1);
        unit = agariRes.Man.UnitScore;
    } else {
        han = agariRes.Nml.HanTotal;
        if (han >= 5) limit = core::NumToStr(han, 3, core::Program::Calculator);
        unit = agariRes.Nml.UnitScore;
    }
    const std::string_view name = winner == kUser ? "あなた" : "ＣＯＭ";
    r.Midasi = winlog::MakeAgariMidasi(r, name, winlog::AgariMidasiValue(limit, unit, han));
    winlog::AppendAgariLog(file, r);
}

}  // namespace saplomu
