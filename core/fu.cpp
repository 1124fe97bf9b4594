// Fu of a normal candidate with every item of the breakdown, and the wait.
#include "check_agari.h"

namespace core {
namespace {

// A two-sided wait: the winning tile is an outer end of the run.
bool OuterEnd(const MentsSet& m, PiCode a) {
    // m.Pi is the run's middle tile. The lower end counts unless the run is 7-8-9, and the upper
    // end unless it is 1-2-3.
    return (a == m.Pi - 1 && m.Num != 8) || (a == m.Pi + 1 && m.Num != 2);
}

}  // namespace

// Fu is fixed at 20 on a ツモ, or 30 on a ロン with the 10 menzen fu. Every set's fu is zeroed, and
// the first run whose outer end is the winning tile is marked as the winning set.
void AgariEvaluator::SetPinhuKihonhu(YakuNmlRes& c) const {
    const AgariSit& s = *sit_;
    c.AgariKind = s.AgariKind;
    c.FuteiHu = 20;
    c.TumoHu = 0;
    c.MachiKind = kRyanmen;
    c.MachiHu = 0;
    if (s.AgariKind == kTumo) {
        c.HuRaw = c.Kihonhu = 20;
    } else {
        c.MenzenHu = 10;
        c.HuRaw = c.Kihonhu = 30;
    }
    MentsSets& sets = c.ments.sets;
    for (MentsSet& m : sets) m.Hu = 0;
    for (int i = 1; i <= 4; ++i) {
        if (sets[i].kind == kSyuntu && OuterEnd(sets[i], s.AgariPi)) {
            sets[i].AgariPi = s.AgariPi;
            break;
        }
    }
    SetMentsName(sets, s.AgariKind);
}

// Fills the breakdown fields, per-set fu and marks, and the wait, then sums and rounds. 七対子 and 平和
// take their fixed paths first.
void AgariEvaluator::CalKihonhu(YakuNmlRes& c) const {
    if (c.ChiitoiFlg) {
        c.HuRaw = c.Kihonhu = 25;
        return;
    }
    if (c.PinhuFlg) {
        SetPinhuKihonhu(c);
        return;
    }
    const AgariSit& s = *sit_;
    const bool tumo = s.AgariKind == kTumo;
    const PiCode a = s.AgariPi;
    MentsSets& sets = c.ments.sets;

    c.FuteiHu = 20;
    // The 10 menzen fu apply only to a closed ロン; the 2 tsumo fu apply to every ツモ.
    c.MenzenHu = static_cast<int16_t>(!s.NakiFlg && !tumo ? 10 : 0);
    c.AgariKind = s.AgariKind;
    c.TumoHu = static_cast<int16_t>(tumo ? 2 : 0);

    MentsSet& pair = sets[0];
    // The pair earns 2 for each of dragon, round wind and seat wind; 4 is marked 連風.
    pair.Hu = static_cast<int16_t>(2 * IsDragon(pair.Pi) + 2 * (pair.Pi == s.BaKaze) +
                                   2 * (pair.Pi == s.ZaKaze));
    pair.HuMark = pair.Hu == 4 ? "連風" : pair.Hu == 2 ? "飜牌" : "";
    for (int i = 1; i <= 4; ++i) {
        MentsSet& m = sets[i];
        m.Hu = 0;
        m.HuMark = "";
        if (m.kind == kSyuntu) continue;
        const bool simple = m.Atri == 2;
        // A triplet earns 2 or 4, and a kan 8 or 16, for Atri class 2 or otherwise. A concealed
        // set doubles this; for example, a concealed kan outside class 2 earns 32.
        int hu = m.kind == kKantu ? (simple ? 8 : 16) : (simple ? 2 : 4);
        if (!m.Naki) hu *= 2;
        m.Hu = static_cast<int16_t>(hu);
        m.HuMark = simple ? "●" : "■";
    }

    // The wait: two-fu readings first, so a tile that completes a run keeps the triplet closed.
    const auto concealedRun = [&](int i) { return sets[i].kind == kSyuntu && !sets[i].Naki; };
    int marked = -1;
    if (pair.Pi == a) {
        marked = 0;
        c.MachiKind = kTanki;
    }
    for (int i = 1; i <= 4 && marked < 0; ++i) {
        const MentsSet& m = sets[i];
        if (concealedRun(i) && ((m.Num == 2 && a == m.Pi + 1) || (m.Num == 8 && a == m.Pi - 1))) {
            marked = i;
            c.MachiKind = kPenchan;
        }
    }
    for (int i = 1; i <= 4 && marked < 0; ++i) {
        if (concealedRun(i) && sets[i].Pi == a) {
            marked = i;
            c.MachiKind = kKanchan;
        }
    }
    for (int i = 1; i <= 4 && marked < 0; ++i) {
        if (concealedRun(i) && OuterEnd(sets[i], a)) {
            marked = i;
            c.MachiKind = kRyanmen;
        }
    }
    for (int i = 1; i <= 4 && marked < 0; ++i) {
        const MentsSet& m = sets[i];
        if (m.kind == kKootu && !m.Naki && m.Pi == a) {
            marked = i;
            c.MachiKind = kSyanpon;
            // A 双碰 won by ロン counts the triplet as open: a concealed 8 becomes 4.
            if (!tumo) sets[i].Hu = static_cast<int16_t>(sets[i].Hu / 2);
        }
    }
    // Reached only if no set holds the winning tile.
    if (marked < 0) Fatal("待ちエラー");
    sets[marked].AgariPi = a;
    // 単騎, 辺張 and 嵌張 add 2; 両面 and 双碰 add nothing.
    c.MachiHu = static_cast<int16_t>(c.MachiKind == kRyanmen || c.MachiKind == kSyanpon ? 0 : 2);

    int raw = c.FuteiHu + c.MenzenHu + c.TumoHu + c.MachiHu;
    for (const MentsSet& m : sets) raw += m.Hu;
    c.HuRaw = static_cast<int16_t>(raw);
    // Rounded up to 10, so raw 32 gives 40. A bare 20, such as an open ロン with only runs and a
    // two-sided wait, is raised to 30.
    c.Kihonhu = static_cast<int16_t>((raw + 9) / 10 * 10);
    if (c.Kihonhu == 20) c.Kihonhu = 30;
    SetMentsName(sets, s.AgariKind);
}

}  // namespace core
