/*
 * Builds three records from a game's state: the half-game or whole-game summary line, the one-line
 * result of a hand, and the log record of a winning hand. Each builder only reads the Game through
 * const references and returns a plain struct for the caller to write. Round labels and win values
 * come from the shared text tables and winlog helpers, so the hand line and the log word a win the
 * same way. MakeAgariLogRec reads g.AgariReq for the win's facts and g.Agari for its value text,
 * so both must describe the same win.
 */
#include "game_records.h"

#include <array>

#include "core/num_to_str.h"
#include "game.h"
#include "game_texts.h"
#include "winlog/agari_midasi.h"

namespace quorint {

namespace {

std::string BaKyokuText(const BaInfo& ba) {
    // Round wind name, then core::KanjiNumber of the hand number, then 局; for example BaKaze 2
    // makes the label start with 南.
    return std::string(WindName(ba.BaKaze)) + core::KanjiNumber(ba.KyokuNo) + "局";
}

// The value of a win: its limit name, else 満貫 from 2000 base points, else the han.
std::string WinValueText(const AgariInfo& a) {
    return winlog::AgariMidasiValue(a.LimitName, a.BaseScore, a.HanTotal);
}
}  // namespace

RecordLine MakeRecordLine(const Game& g, const char* mode) {
    RecordLine r;
    r.Mode = mode;
    r.Date = TodayText();
    // "H" takes the user's place and each player's points from the current half-game's column,
    // with Places 0. "G" takes the first place and the per-player totals.
    if (r.Mode == "H") {
        r.Rank = g.Siai.UserPlace[g.SiaiNo];
        r.Places = 0;
        for (int e = 1; e <= 4; ++e) r.Points[e] = g.Siai.Points[e][g.SiaiNo];
        r.Best = g.BestHanchan.RecordText();
    } else if (r.Mode == "G") {
        r.Rank = g.Siai.Places[1];
        r.Places = PlacesField(g.Siai);
        for (int e = 1; e <= 4; ++e) r.Points[e] = g.Siai.Totals[e];
        r.Best = g.BestGame.RecordText();
    } else {
        // Any mode other than "H" or "G" is fatal.
        core::Fatal("SaveRecordFile() Error !!");
    }
    return r;
}

HandRecordLine MakeHandRecordLine(const Game& g) {
    const BaInfo& ba = g.Ba;
    const AgariInfo& a = g.Agari;
    HandRecordLine l;
    l.SiaiText = FullNum(g.SiaiNo) + "半荘";
    l.BaKyoku = BaKyokuText(ba);
    l.Tumiboo = FullNum(ba.TumibooSum) + "本場";
    l.Reachboo = FullNum(ba.ReachbooSum) + "本";
    // One character per player number 1-4, each mapped to its seat through SeatOfPlyNo: R when
    // riichi is in force (Reach 2), - otherwise. For example "{R--R}". Change is indexed the same
    // way.
    l.ReachMark = "{";
    for (int e = 1; e <= 4; ++e) {
        const int seat = g.SeatOfPlyNo[e];
        l.ReachMark += g.Ply[seat].Reach == 2 ? "R" : "-";
        l.Change[e] = a.ScoreChange[seat];
    }
    l.ReachMark += "}";
    // AgariHNo above 0 means a win. The discarder's name is filled only for a ron (AgariKind 1)
    // with a known discarder, and any other kind is written as ツモ. A draw writes 流局 with its kind
    // in parentheses.
    if (a.AgariHNo > 0) {
        l.Winner = g.Ply[a.AgariHNo].Name;
        if (a.AgariKind == 1 && a.FuriHNo > 0) l.Furikomi = g.Ply[a.FuriHNo].Name;
        l.Kind = a.AgariKind == 1 ? "ロン" : "ツモ";
        l.Value = WinValueText(a);
    } else {
        l.Kind = "流局";
        l.Value = "(" + std::string(RkKindName(a.RkKind)) + ")";
    }
    return l;
}

winlog::AgariLogRec MakeAgariLogRec(const Game& g, const WinEval& e) {
    const BaInfo& ba = g.Ba;
    const core::AgariReq& req = g.AgariReq;
    const int w = req.AgariHNo;
    const PlyInfo& p = g.Ply[w];
    winlog::AgariLogRec r;
    r.SiaiNo = g.SiaiNo;
    r.BaKaze = ba.BaKaze;
    r.KyokuNo = ba.KyokuNo;
    r.Tumiboo = ba.TumibooSum;
    r.ZaKaze = p.ZaKaze;
    r.Reachboo = ba.ReachbooSum;
    // A riichi kind is logged only when riichi is in force.
    r.ReachKind = p.Reach == 2 ? p.ReachKind : 0;
    // A yakuman's reading carries no normal yaku, 一発 included.
    r.Ippatu = e.ResKind != core::kResMan &&
               e.YakuNmlHan[core::YakuId(core::Program::FourPlayer, core::Yaku::Ippatu)] > 0;
    // No call yet and the winner has not discarded: the first go-around.
    if (ba.NakiCnt == 0 && p.SuteSum == 0) r.TkKind = 1;
    // Later tests overwrite earlier ones. An empty wall gives 2 even in the first go-around. A
    // tsumo with RinFlg set, or any win with TyanFlg set, gives 3 over both.
    if (ba.RestPiSum == 0) r.TkKind = 2;
    if ((req.AgariKind == core::kFourTumo && p.RinFlg == 1) || req.TyanFlg == 1) r.TkKind = 3;
    const bool ron = req.AgariKind == core::kFourRon;
    // The log codes ron as 0 and every other kind as 1.
    r.AgariKind = ron ? 0 : 1;
    r.AgariPi = req.AgariPi;
    r.PlyNo = g.PlyNoOfSeat[w];
    // Seat distance from discarder to winner; the +4 keeps it non-negative. Winner 1 and discarder
    // 4 give (1-4+4)%4 = 1. A tsumo is logged as 2.
    r.FuriPos = static_cast<int16_t>(ron ? (w - req.FuriHNo + 4) % 4 : 2);
    int k = 0;
    // Concealed tiles fill from index 1; only a ron appends the winning tile after them.
    for (int i = 1; i <= p.PiSum; ++i) r.TPi[++k] = p.TePi[i];
    if (ron) r.TPi[++k] = req.AgariPi;
    for (int i = 1; i <= p.MentsCnt; ++i) {
        // The log swaps the two kan kinds: closed kan 3 becomes 4 and open kan 4 becomes 3. Chii 1
        // and pon 2 stay, and index 0 is unused.
        static constexpr int16_t kLogKind[5] = {0, 1, 2, 4, 3};  // our 3 暗槓, 4 明槓
        r.MtKind[i] = kLogKind[p.Ments[i].Kind];
        r.MtPi[i] = p.Ments[i].Pi;
    }
    // Dora indicators come from WanPi 5, 7, 9 and so on, and ura indicators from the slot after
    // each (6, 8 and so on). DoraCnt 2 reads WanPi[5] and WanPi[7]. Ura are logged only under
    // riichi in force.
    for (int i = 1; i <= ba.DoraCnt; ++i) r.DoraIndi[i] = ba.WanPi[3 + 2 * i].Pi;
    if (p.Reach == 2) {
        for (int i = 1; i <= ba.UraCnt; ++i) r.UraIndi[i] = ba.WanPi[4 + 2 * i].Pi;
    }
    // Built from the filled record, so this must stay last. The name is looked up by the winning
    // seat's player number.
    r.Midasi = winlog::MakeAgariMidasi(r, g.Set.PlyName[g.PlyNoOfSeat[w]], WinValueText(g.Agari));
    return r;
}

}  // namespace quorint
