/*
 * Copies the entered hand, melds, indicators, the win, the normalised situation and the rule and
 * beginner flags into the core's AgariSit.
 */
#include "hand_over.h"

namespace dravelo {

core::AgariSit MakeAgariSit(const Entry& e, const AgariDat& dat, const AgariInSide& used,
                            bool beginner, const RuleFlags& rules) {
    core::AgariSit s;
    s.TPiMap = e.TPi.Cnt;
    // The meld list is already ordered 暗槓, 明槓, ポン, チー, each by descending tile.
    s.MtSum = e.Mt.Sum;
    for (int i = 1; i <= e.Mt.Sum; ++i) {
        s.MtPi[i] = e.Mt.List[i].Pi;
        s.MtKind[i] = e.Mt.List[i].Kind;
    }
    s.AgariPi = dat.AgariPi;
    s.AgariKind = dat.AgariKind;
    // A ツモ has no discarder, so that seat wind is zeroed.
    s.FuriZaKaze = dat.AgariKind == 1 ? 0 : dat.FuriZaKaze;
    s.BaKaze = e.InSide.BaKaze;
    s.ZaKaze = e.InSide.ZaKaze;
    // The dealer flag follows the seat wind, not InSide.OyaFlg.
    s.OyaFlg = e.InSide.ZaKaze == 1 ? 1 : 0;
    s.NakiFlg = e.InSide.NakiFlg;
    // Riichi, 一発 and TkKind come from the normalised situation, not the raw entry.
    s.ReachKind = used.ReachKind;
    s.Ippatu = used.Ippatu;
    s.TkKind = used.TkKind;
    s.DoraIndiSum = e.Dora.Sum;
    for (int i = 1; i <= e.Dora.Sum; ++i) s.DoraIndi[i] = e.Dora.List[i];
    s.BeginnerFlg = beginner ? 1 : 0;
    s.SpYakuFlg = rules.SpYakuFlg;
    s.TwoPlyFlg = rules.TwoPlyFlg;
    s.KuitanFlg = rules.KuitanFlg;
    return s;
}

}  // namespace dravelo
