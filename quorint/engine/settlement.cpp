// Settling a win: the evaluation, points, payments, reveal, best hand and records.
#include "core/four_score.h"
#include "core/num_to_str.h"
#include "game.h"
#include "game_records.h"
#include "seat.h"

namespace quorint {

// With yakuKind 2 a count of 1 reads 役満 and larger counts put the KanjiNumber text before 倍役満; any
// other kind puts 飜 after the number.
std::string HanText(int han, int yakuKind) {
    if (yakuKind == 2) return han == 1 ? "役満" : core::KanjiNumber(han) + "倍役満";
    return core::KanjiNumber(han) + "飜";
}

// Settles the win held in AgariReq, taking a copy first: it evaluates the winner's hand, lists the
// yaku, computes the unit score and payments, reveals the hands and ura dora, moves the points,
// logs, and shows the result windows; the riichi sticks are cleared only after the windows and the
// hand record.
void Game::PlyAgari() {
    const core::AgariReq req = AgariReq;
    const int w = req.AgariHNo;
    PlyInfo& p = Ply[w];
    const WinEval e = Evaluate(p, req);
    // The hand must evaluate to a win (ResKind 1 or more) before anything is recorded.
    Check(e.ResKind >= 1, "PlyAgari() Error !!");

    Agari.AgariHNo = static_cast<int16_t>(w);
    // Only a ron has a discarder; a tsumo records 0.
    Agari.FuriHNo = req.AgariKind == core::kFourRon ? req.FuriHNo : 0;
    Agari.AgariKind = req.AgariKind;
    Agari.ReachbooAt = Ba.ReachbooSum;
    Agari.TumibooAt = Ba.TumibooSum;
    Agari.YakuKind = e.ResKind;
    Agari.YakuSum = 0;
    Agari.HanTotal = 0;
    // For a yakuman only the yakuman flags count, each flag's value (its multiple) adding to
    // HanTotal; otherwise the normal yaku han add up. A missing info entry gives an empty name,
    // but its value still counts.
    if (e.ResKind == core::kResMan) {
        for (int id = 1; id <= core::kFourManIds; ++id) {
            if (e.YakuManFlg[id] <= 0) continue;
            const auto* info = core::YakuManById(core::Program::FourPlayer, id);
            Agari.Yaku[++Agari.YakuSum] =
                YakuLine{std::string(info ? info->name : ""), e.YakuManFlg[id]};
            Agari.HanTotal = static_cast<int16_t>(Agari.HanTotal + e.YakuManFlg[id]);
        }
    } else {
        for (int id = 1; id <= core::kFourNmlIds; ++id) {
            if (e.YakuNmlHan[id] <= 0) continue;
            const auto* info = core::YakuById(core::Program::FourPlayer, id);
            Agari.Yaku[++Agari.YakuSum] =
                YakuLine{std::string(info ? info->name : ""), e.YakuNmlHan[id]};
            Agari.HanTotal = static_cast<int16_t>(Agari.HanTotal + e.YakuNmlHan[id]);
        }
    }
    Agari.Hu = e.Hu;
    const core::UnitScoreRes unit = core::CalUnitScore(e.ResKind, Agari.HanTotal, e.Hu);
    Agari.BaseScore = unit.UnitScore;
    Agari.LimitName = unit.LimitName;
    const core::Payment pay = core::CalYakuScore(req.AgariKind, unit.UnitScore, p.OyaFlg == 1);
    Agari.AgariScore = pay.TotalScore;
    // UpdateBest reads Agari, so this runs after the yaku list, HanTotal, BaseScore and LimitName
    // are set; it is done only when the user (seat 1) wins.
    if (w == 1) SetPly1MaxYaku();
    Agari.ScoreChange =
        core::CalScorePM(pay, req.AgariKind, Ba.TumibooSum, Ba.ReachbooSum, w, req.FuriHNo, Ba.Oya);

    // The user's hand is lit unless the user won or had a kan robbed, in which case it stays as
    // shown.
    const bool userKanRobbed = req.TyanFlg == 1 && req.FuriHNo == 1;
    if (w != 1 && !userKanRobbed) screen_.DispPlyPi(1, 7);
    // A tenhou, or a dealer's Siisanputoo, is shown face up (mode 6) rather than with the ron (4)
    // or tsumo (5) mark.
    const bool noMark =
        e.YakuManFlg[core::YakuManId(core::Program::FourPlayer, core::YakuMan::Tenhou)] > 0 ||
        (p.OyaFlg == 1 &&
         e.YakuManFlg[core::YakuManId(core::Program::FourPlayer, core::YakuMan::Siisanputoo)] > 0);
    screen_.DispPlyPi(w, noMark ? 6 : req.AgariKind == core::kFourRon ? 4 : 5);
    if (p.Reach == 2) {
        // Only a riichi winner turns up ura dora: the lower tile of each of the first UraCnt
        // stacks (WanPi 6, 8, ...) gets state 2, which the table model paints face up.
        for (int i = 1; i <= Ba.UraCnt; ++i) Ba.WanPi[4 + 2 * i].State = 2;
        screen_.DispUraDora();
        Wait(0.5, true);
    }
    for (int s = 1; s <= 4; ++s) {
        Agari.ScoreBefore[s] = Ply[s].Score;
        Agari.ScoreAfter[s] = Agari.ScoreBefore[s] + Agari.ScoreChange[s];
        Ply[s].Score = Agari.ScoreAfter[s];
    }
    // EmitHandEnd reads Agari.ScoreChange and the yaku, so it follows the score update.
    Files.AppendWinLog(MakeAgariLogRec(*this, e));
    EmitHandEnd();
    screen_.ShowResult(ResultWindow::Yaku);
    screen_.ShowResult(ResultWindow::Score);
    Files.AppendHand(MakeHandRecordLine(*this));
    Ba.ReachbooSum = 0;
    screen_.DispCenterBack();
}

// Settles 流し満貫 for seat h with no hand evaluation: one yaku line from the Nagashi entry, the fixed
// NagashiUnitScore, no discarder; unlike PlyAgari it writes no win log and turns up no hand or ura
// dora.
void Game::PlyAgariNagasiMangan(int h) {
    Agari.AgariHNo = static_cast<int16_t>(h);
    Agari.FuriHNo = 0;
    Agari.AgariKind = core::kFourNagashi;
    Agari.ReachbooAt = Ba.ReachbooSum;
    Agari.TumibooAt = Ba.TumibooSum;
    // Kind 1: scored as a normal yaku, not a yakuman.
    Agari.YakuKind = 1;
    const int id = core::YakuId(core::Program::FourPlayer, core::Yaku::Nagashi);
    const auto* info = core::YakuById(core::Program::FourPlayer, id);
    Agari.YakuSum = 1;
    Agari.Yaku[1] = YakuLine{std::string(info ? info->name : ""), info ? info->han : int16_t{0}};
    Agari.HanTotal = Agari.Yaku[1].Han;
    Agari.Hu = 0;
    const core::UnitScoreRes unit = core::NagashiUnitScore();
    Agari.BaseScore = unit.UnitScore;
    Agari.LimitName = unit.LimitName;
    if (h == 1) SetPly1MaxYaku();
    const core::Payment pay =
        core::CalYakuScore(core::kFourNagashi, unit.UnitScore, Ply[h].OyaFlg == 1);
    Agari.AgariScore = pay.TotalScore;
    Agari.ScoreChange =
        core::CalScorePM(pay, core::kFourNagashi, Ba.TumibooSum, Ba.ReachbooSum, h, 0, Ba.Oya);
    if (h != 1) screen_.DispPlyPi(1, 7);
    for (int s = 1; s <= 4; ++s) {
        Agari.ScoreBefore[s] = Ply[s].Score;
        Agari.ScoreAfter[s] = Agari.ScoreBefore[s] + Agari.ScoreChange[s];
        Ply[s].Score = Agari.ScoreAfter[s];
    }
    EmitHandEnd();
    screen_.ShowResult(ResultWindow::Yaku);
    screen_.ShowResult(ResultWindow::Score);
    Files.AppendHand(MakeHandRecordLine(*this));
    Ba.ReachbooSum = 0;
    screen_.DispCenterBack();
}

namespace {
// Keeps the user's best result in ranks: yakuman or counted yakuman append to YakumanList; a limit
// hand replaces a lower limit; a han count replaces a smaller one only while no limit is recorded.
// E.g. base 3000 gives k 3, ハネ満; base 5000 gives k 5, whose empty word leaves b unchanged.
void UpdateBest(BestHand& b, const AgariInfo& a) {
    if (a.YakuKind != 2 && a.BaseScore < 8000) {
        if (a.BaseScore >= 2000) {
            static const char* kWord[7] = {"", "", "満貫", "ハネ満", "倍満", "", "三倍満"};
            const int k = a.BaseScore / 1000;
            if (a.BaseScore > b.LimitBase && k >= 2 && k <= 6 && kWord[k][0] != '\0') {
                b.LimitBase = a.BaseScore;
                b.LimitText = kWord[k];
            }
        } else if (b.LimitBase == 0 && a.HanTotal > b.Han) {
            b.Han = a.HanTotal;
            b.HanText = HanText(a.HanTotal, 1);
        }
        return;
    }
    // Base 8000 or more without yakuman kind is a counted yakuman; several yakuman list their
    // names after LimitName, joined by &.
    std::string text;
    if (a.YakuKind != 2) {
        text = "数え役満";
    } else if (a.YakuSum == 1) {
        text = "役満(" + a.Yaku[1].Name + ")";
    } else {
        text = a.LimitName + "(";
        for (int i = 1; i <= a.YakuSum; ++i) text += (i > 1 ? "&" : "") + a.Yaku[i].Name;
        text += ")";
    }
    if (!b.YakumanList.empty()) b.YakumanList += "/";
    b.YakumanList += text;
}
}  // namespace

void Game::SetPly1MaxYaku() {
    UpdateBest(BestGame, Agari);
    UpdateBest(BestHanchan, Agari);
}

// The highest rank recorded wins: the yakuman list, then the limit name, then the han text.
std::string BestHand::RecordText() const {
    if (!YakumanList.empty()) return YakumanList;
    if (LimitBase > 0) return LimitText;
    if (!HanText.empty()) return HanText;
    return "アガリなし";
}

}  // namespace quorint

namespace quorint {

// Builds the hand-end event for listeners from Agari; on a draw (AgariHNo 0) the win fields keep
// their defaults and Draw carries RkKind.
void Game::EmitHandEnd() {
    HandEndEvent ev;
    const int w = Agari.AgariHNo;
    ev.AgariKind = w > 0 ? Agari.AgariKind : 0;
    ev.Winner = w;
    ev.Discarder = Agari.FuriHNo;
    ev.Draw = w > 0 ? 0 : Agari.RkKind;
    for (int s = 1; s <= 4; ++s) ev.Change[s] = Agari.ScoreChange[s];
    if (w > 0) {
        ev.Yakuman = Agari.YakuKind == 2;
        ev.Han = Agari.HanTotal;
        ev.Fu = Agari.Hu;
        ev.BaseScore = Agari.BaseScore;
        ev.WinnerIsDealer = Ply[w].OyaFlg == 1;
        for (int i = 1; i <= Agari.YakuSum; ++i) {
            ev.Yaku.push_back(YakuEntry{Agari.Yaku[i].Name, Agari.Yaku[i].Han});
        }
        // Ura indicators go out only for a riichi win that is not nagashi, the same tiles PlyAgari
        // turned up.
        if (Agari.AgariKind != core::kFourNagashi && Ply[w].Reach == 2) {
            for (int i = 1; i <= Ba.UraCnt; ++i) ev.UraIndicators.push_back(Ba.WanPi[4 + 2 * i].Pi);
        }
    }
    Emit([&](GameEvents& e) { e.HandEnd(ev); });
}

}  // namespace quorint
