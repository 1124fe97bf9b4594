/*
 * Builds the rules core's input from a side's evaluation copy and reads back the core's chosen
 * result. CheckAgari appends a ron tile, sorts the hand and fills sit_ through FillSit. It then
 * stops unless both the shape test and the core's own check pass. Otherwise it copies either the
 * yakuman candidate into man_ or the normal candidate into nml_. Both records are cleared first,
 * so the one not taken stays empty. IsIppatu compares the current counts with those stored at
 * riichi.
 */
#include "evaluation.h"

#include "hand.h"

namespace saplomu {

// Ippatsu holds only while the side's discard count and both sides' meld counts still equal the
// snapshot in ReachCnt[1], [3] and [4]. Any meld by either side since riichi breaks it. The copy
// carries only its own side's melds, so the other side's count comes from oppMtCnt.
bool IsIppatu(const PlyDat& p, int side, int oppMtCnt) {
    if (p.Reach <= 0) return false;
    const int userMt = side == kUser ? p.MtCnt : oppMtCnt;
    const int comMt = side == kCom ? p.MtCnt : oppMtCnt;
    return p.SuteCnt == p.ReachCnt[1] && userMt == p.ReachCnt[3] && comMt == p.ReachCnt[4];
}

void Evaluation::FillSit(const PlyDat& copy, const EvalTable& t) {
    const BaDat& ba = *t.ba;
    core::AgariSit& s = sit_;
    s = core::AgariSit{};
    for (int i = 1; i <= copy.TPiCnt; ++i) ++s.TPiMap[copy.TPi[i]];
    s.MtSum = copy.MtCnt;
    for (int i = 1; i <= copy.MtCnt; ++i) {
        s.MtKind[i] = copy.MtKind[i];
        // A chii's recorded tile is raised by one before it reaches the core; other meld kinds
        // pass unchanged.
        s.MtPi[i] = static_cast<PiCode>(copy.MtPi[i] + (copy.MtKind[i] == kMtChii ? 1 : 0));
    }
    const bool tumo = copy.AgariKind == kWinTumo;
    s.AgariPi = copy.AgariPi;
    s.AgariKind = tumo ? core::kTumo : core::kRon;
    s.BaKaze = ba.BaKaze;
    s.ZaKaze = copy.ZaKaze;
    s.OyaFlg = copy.OyaFlg;
    // The discarder's seat wind exists only on a ron; a tsumo passes 0.
    s.FuriZaKaze = tumo ? 0 : t.oppZaKaze;
    s.NakiFlg = copy.NakiFlg;
    s.ReachKind = static_cast<int16_t>(copy.Reach > 0 ? copy.Reach : 0);
    s.Ippatu = IsIppatu(copy, t.side, t.oppMtCnt) ? 1 : 0;
    // Later timings override earlier ones, as the win log records them.
    if (copy.SuteCnt == 0 && copy.MtCnt == 0 && t.oppMtCnt == 0) s.TkKind = core::kTkFirstTurn;
    // An empty draw count means haitei, unless this is a rinshan tsumo, which the next line marks
    // instead.
    if (ba.TumoRes <= 0 && !(tumo && copy.Rinshan == 2)) s.TkKind = core::kTkHaitei;
    if (tumo && copy.Rinshan == 2) s.TkKind = core::kTkRinshan;
    for (int i = 1; i <= ba.DoraOpen; ++i) s.DoraIndi[++s.DoraIndiSum] = ba.DoraPi[i];
    // The ura-dora indicator sits in DoraPi[0] and is added only for a riichi hand while t.ura is
    // set.
    if (s.ReachKind > 0 && t.ura) s.DoraIndi[++s.DoraIndiSum] = ba.DoraPi[0];
    s.BeginnerFlg = 0;
    s.SpYakuFlg = t.spYaku;
    s.KuitanFlg = 1;
    s.TwoPlyFlg = 1;
}

int Evaluation::CheckAgari(PlyDat& copy, int agariKind, PiCode ronPi, const EvalTable& t) {
    // When the hand is full, the ron tile is not appended. AgariPi is read before sorting, so it
    // is the appended ron tile or, on a tsumo, the drawn tile already last.
    if (ronPi != 0 && copy.TPiCnt < kHandMax) copy.TPi[++copy.TPiCnt] = ronPi;
    copy.AgariKind = static_cast<int16_t>(agariKind);
    copy.AgariPi = copy.TPiCnt > 0 ? copy.TPi[copy.TPiCnt] : 0;
    SortHand(copy);
    FillSit(copy, t);
    nml_ = NmlRes{};
    man_ = ManRes{};
    // A failing shape or core check returns 1 with nml_ and man_ left cleared.
    if (!IsAgariShape(sit_.TPiMap, copy.NakiFlg == 1)) return 1;
    if (ev_.CheckAgari(sit_) != 0) return 1;
    const core::YakuManRes& m = ev_.ChosenMan();
    const core::YakuNmlRes& n = ev_.ChosenNml();
    // Slot 0 of a list is only meaningful when that list has candidates.
    if (ev_.ManCandSum > 0) {
        for (int i = 1; i <= kManYaku; ++i) man_.YakuManFlg[i] = m.YakuManFlg[i];
        man_.ManBai = m.ManBai;
        man_.UnitScore = static_cast<int16_t>(m.UnitScore);
        man_.TotalScore = m.TotalScore;
    } else {
        for (int i = 1; i <= kNmlYaku; ++i) nml_.YakuNmlHan[i] = n.YakuNmlHan[i];
        nml_.HanSum = n.HanSum;
        nml_.DoraSum = n.DoraSum;
        nml_.HanTotal = n.HanTotal;
        nml_.Kihonhu = n.Kihonhu;
        nml_.HuRaw = n.HuRaw;
        nml_.UnitScore = static_cast<int16_t>(n.UnitScore);
        nml_.TotalScore = n.TotalScore;
    }
    return 0;
}

}  // namespace saplomu
