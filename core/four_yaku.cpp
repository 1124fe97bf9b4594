// The four-player game's yaku and yakuman tests on one reading, and its fu.
#include "search_agari.h"

#include <algorithm>

namespace core {
namespace {

// Rounds up to the next multiple of 10, so 32 becomes 40 and 30 stays 30.
constexpr int RoundUp10(int x) {
    return (x + 9) / 10 * 10;
}

}  // namespace

// Applies only before any call and before the player's first discard. The dealer needs a draw that
// is not a replacement draw. A non-dealer gets 地和 on a ツモ (with the same condition) and 人和 on a
// ロン, with no RinFlg test.
void FourAgariEvaluator::CheckFirstTurnYakuman() {
    if (ba_.NakiCnt != 0 || ply_.SuteSum != 0) return;
    if (ply_.OyaFlg == 1) {
        if (ply_.RinFlg == 0) SetYakuMan(YakuMan::Tenhou);
    } else if (IsTumo()) {
        if (ply_.RinFlg == 0) SetYakuMan(YakuMan::Tiihou);
    } else {
        SetYakuMan(YakuMan::Renhou);
    }
}

// Sets every yakuman that fits the current reading, so several can stack on one candidate.
void FourAgariEvaluator::DetectYakuMan() {
    const Ments& m = ments_;
    CheckFirstTurnYakuman();
    if (m.AtriCnt[0] == 5) SetYakuMan(YakuMan::Tuuiisou);
    // 清老頭 needs all five sets in Atri class 1 and four triplets.
    if (m.AtriCnt[1] == 5 && m.KooSum == 4) SetYakuMan(YakuMan::Tinroutou);
    if (m.KooCnt[kHaku] > 0 && m.KooCnt[kHatu] > 0 && m.KooCnt[kTyun] > 0) {
        SetYakuMan(YakuMan::Daisangen);
    }
    // On a ロン, the winning tile must be the pair's tile, so the discard does not complete one of
    // the four concealed triplets.
    if (m.AnKooSum == 4 && (IsTumo() || m.sets[0].Pi == req_.AgariPi)) {
        SetYakuMan(YakuMan::Suuankou);
    }
    if (m.KanSum == 4) SetYakuMan(YakuMan::Suukantu);
    // Wind triplets are counted over kTon..kPei. Four gives 大四喜; three plus a wind pair gives 小四喜,
    // the two being exclusive.
    const int windKoo = SumDimInt(m.KooCnt, kTon, kPei);
    if (windKoo == 4) {
        SetYakuMan(YakuMan::Daisuusii);
    } else if (windKoo == 3 && SumDimInt(m.JanCnt, kTon, kPei) == 1) {
        SetYakuMan(YakuMan::Syousuusii);
    }
    bool green = true;
    for (const FourSet& s : m.sets) {
        const int level = PiAttrTbl[s.Pi].Ryuu;
        if (s.kind == 2 ? level != 2 : level == 0) green = false;
    }
    if (green) SetYakuMan(YakuMan::Ryuuiisou);
    // 九蓮宝燈 is only checked with no declared melds.
    if (ply_.MentsCnt != 0) return;
    for (int suit = 1; suit <= 3; ++suit) {
        if (m.SuitCnt[suit] != 5) continue;
        const PiMap& te = ply_.PiMapTe;
        // Over concealed counts, 1 and 9 need three copies and 2..8 one copy each, for example
        // 1112345678999 plus a fifth tile. All five sets must lie in that suit.
        bool nine = te[suit * 10 + 1] >= 3 && te[suit * 10 + 9] >= 3;
        for (int n = 2; n <= 8; ++n) nine = nine && te[suit * 10 + n] >= 1;
        if (nine) SetYakuMan(YakuMan::Tyuuren);
    }
}

void FourAgariEvaluator::CheckMenzen() {
    const bool rinshan = ply_.RinFlg == 1;
    // On a ツモ, 門前ツモ needs a closed hand. The last draw gives 海底 unless it is a replacement draw,
    // which gives 嶺上 instead.
    if (IsTumo()) {
        if (!IsOpen()) SetYakuNml(Yaku::MenzenTumo);
        if (!rinshan && ba_.RestPiSum == 0) SetYakuNml(Yaku::Haitei);
        if (rinshan) SetYakuNml(Yaku::Rinshan);
    } else if (req_.TyanFlg == 1) {
        SetYakuNml(Yaku::Tyankan);
    } else if (ba_.RestPiSum == 0) {
        SetYakuNml(Yaku::Houtei);
    }
}

void FourAgariEvaluator::CheckReachDora() {
    // Riichi counts only while in force on a closed hand.
    const bool reach = ply_.Reach == 2 && !IsOpen();
    if (reach) {
        SetYakuNml(ply_.ReachKind == 2 ? Yaku::DoubleReach : Yaku::Reach);
        // 一発 needs no discard by the player and no call at the table since the riichi, and a draw
        // that is not a replacement draw.
        if (ply_.SuteSum == ply_.ReachSuteSum && ba_.NakiCnt == ply_.ReachNakiCnt &&
            ply_.RinFlg == 0) {
            SetYakuNml(Yaku::Ippatu);
        }
    }
    int dora = 0;
    // Dora is counted on PiMapAll, so tiles in declared melds count, and a tile listed twice
    // counts twice. For example, the same dora tile listed twice while holding three copies gives
    // 6. Entries that are not tiles are skipped.
    for (int i = 1; i <= ba_.DoraCnt; ++i) {
        if (IsTile(ba_.DoraPi[i])) dora += ply_.PiMapAll[ba_.DoraPi[i]];
    }
    if (reach) {
        for (int i = 1; i <= ba_.UraCnt; ++i) {
            if (IsTile(ba_.UraDoraPi[i])) dora += ply_.PiMapAll[ba_.UraDoraPi[i]];
        }
    }
    if (dora > 0) SetYakuNml(Yaku::Dora, dora);
}

// 飜牌 over the four sets; what comes from called melds is counted in NakiFanCnt.
void FourAgariEvaluator::CheckFanpai() {
    YakuRes& c = cand_[candSum_];
    int fan = 0;
    for (int sn = 1; sn <= 4; ++sn) {
        const FourSet& s = ments_.sets[sn];
        if (s.kind != 3) continue;
        // Each triplet or kan (kind 3) earns one point for each match: round wind, seat wind,
        // dragon. A wind that is both round and seat wind gives 2.
        const int add = (s.Pi == ba_.BaKaze) + (s.Pi == ply_.ZaKaze) + IsDragon(s.Pi);
        fan += add;
        if (s.NakiFlg == 1) IncVal(c.NakiFanCnt, static_cast<int16_t>(add));
    }
    if (fan > 0) SetYakuNml(Yaku::Fanpai, fan);
}

// Three concealed triplets; on a ロN the winning tile completed a triplet (and opened
// it) unless the pair or a concealed run can take it.
void FourAgariEvaluator::CheckSanankou() {
    const Search& r = srch_;
    const PiCode a = req_.AgariPi;
    bool elsewhere = IsTumo() || r.JanPi == a;
    for (int i = 1; i <= r.SyunPiCnt; ++i)
        elsewhere = elsewhere || (a >= r.SyunPi[i] - 1 && a <= r.SyunPi[i] + 1);
    if (ments_.AnKooSum == (elsewhere ? 3 : 4)) SetYakuNml(Yaku::Sanankou);
}

void FourAgariEvaluator::DetectYakuNml() {
    const Ments& m = ments_;
    const Search& r = srch_;
    YakuRes& c = cand_[candSum_];
    const PiCode a = req_.AgariPi;
    const PiCode jan = m.sets[0].Pi;
    CheckMenzen();
    CheckReachDora();

    // 平和 needs four runs, no meld, a pair that is not a value tile, and some run the winning tile
    // could complete on both sides. Num(mid) != 8 rules out 7 on 7-8-9, and != 2 rules out 3 on
    // 1-2-3. For example, 3 on run 3-4-5 (mid 4) passes.
    if (r.SyunPiCnt == 4 && ply_.MentsCnt == 0 && jan != ba_.BaKaze && jan != ply_.ZaKaze &&
        !IsDragon(jan)) {
        for (int i = 1; i <= 4; ++i) {
            const PiCode mid = r.SyunPi[i];
            if ((a == mid - 1 && Num(mid) != 8) || (a == mid + 1 && Num(mid) != 2)) {
                SetYakuNml(Yaku::Pinhu);
                break;
            }
        }
    }
    if (m.AtriCnt[2] == 5 && (ba_.KuitanFlg == 1 || !IsOpen())) SetYakuNml(Yaku::Tanyao);
    if (!IsOpen()) {
        int twoOrThree = 0, four = 0;
        for (int i = 1; i <= r.SyunPiCnt; ++i) {
            const PiCode mid = r.SyunPi[i];
            // Consecutive equal middles are skipped, so each middle code is counted once.
            if (i > 1 && r.SyunPi[i - 1] == mid) continue;  // runs are recorded in order
            const int n = m.SyunCnt[mid];
            // Two or three identical runs make one 一盃口 group. Four identical runs, or two
            // different duplicated runs, make 二盃口.
            twoOrThree += n == 2 || n == 3;
            four += n == 4;
        }
        if (twoOrThree == 1) {
            SetYakuNml(Yaku::Iipeikou);
        } else if (twoOrThree == 2 || four == 1) {
            SetYakuNml(Yaku::Ryanpeikou);
        }
    } else {
        const PiCode first = ply_.Ments[ply_.NakiMentsIdx[1]].Pi;
        // AtoFlg is 1 when the first called meld's tile is not the round wind, the seat wind or a
        // dragon.
        c.AtoFlg = first != ba_.BaKaze && first != ply_.ZaKaze && !IsDragon(first);
    }
    CheckFanpai();
    for (int suit = 1; suit <= 3; ++suit) {
        const int b = suit * 10;
        // Runs with middles 2, 5 and 8 in one suit are 1-2-3, 4-5-6 and 7-8-9.
        if (m.SyunCnt[b + 2] > 0 && m.SyunCnt[b + 5] > 0 && m.SyunCnt[b + 8] > 0) {
            SetYakuNml(Yaku::Ittuu);
            break;
        }
    }
    for (int n = 2; n <= 8; ++n) {
        if (m.SyunCnt[10 + n] > 0 && m.SyunCnt[20 + n] > 0 && m.SyunCnt[30 + n] > 0) {
            SetYakuNml(Yaku::SansyokuDoujun);
            break;
        }
    }
    for (int n = 1; n <= 9; ++n) {
        if (m.KooCnt[10 + n] > 0 && m.KooCnt[20 + n] > 0 && m.KooCnt[30 + n] > 0) {
            SetYakuNml(Yaku::SansyokuDoukou);
            break;
        }
    }
    if (m.KooSum == 4) SetYakuNml(Yaku::Toitoi);
    if (m.KanSum == 3) SetYakuNml(Yaku::Sankantu);
    CheckSanankou();
    // Without Atri 2 sets, four triplets give 混老頭. Any run instead gives 純全帯 when there are no
    // honours (Atri 0), else 全帯.
    if (m.AtriCnt[2] == 0 && m.KooSum == 4) SetYakuNml(Yaku::Honroutou);
    if (m.AtriCnt[2] == 0 && m.SyunSum > 0) {
        SetYakuNml(m.AtriCnt[0] == 0 ? Yaku::Juntyan : Yaku::Tyanta);
    }
    // 小三元 needs a dragon pair and two dragon triplets. Those two triplets already got 2 fanpai han
    // above, so 2 is taken back from Fanpai and from CatHan[1], and NakiFanCnt is cleared.
    if (IsDragon(jan)) {
        int dragonSets = 0;
        for (int sn = 1; sn <= 4; ++sn)
            dragonSets += m.sets[sn].kind == 3 && IsDragon(m.sets[sn].Pi);
        if (dragonSets == 2) {
            const int fanId = YakuId(Program::FourPlayer, Yaku::Fanpai);
            DecVal(c.YakuNmlHan[fanId], int16_t{2});
            DecVal(c.CatHan[1], int16_t{2});
            c.NakiFanCnt = 0;
            SetYakuNml(Yaku::Syousangen);
        }
    }
    for (int suit = 1; suit <= 3; ++suit) {
        if (m.SuitCnt[suit] > 0 && m.SuitCnt[0] + m.SuitCnt[suit] == 5) {
            SetYakuNml(m.SuitCnt[0] > 0 ? Yaku::Honitu : Yaku::Tinitu);
        }
    }
    CalYakuNmlStdScore();
}

// Fu of the current reading: every concealed place the winning tile can occupy is a
// reading of its own, rounded up to 10 with a minimum of 30; the highest counts.
void FourAgariEvaluator::CalYakuNmlStdScore() {
    YakuRes& c = cand_[candSum_];
    const auto has = [&c](Yaku y) { return c.YakuNmlHan[YakuId(Program::FourPlayer, y)] > 0; };
    if (has(Yaku::Chiitoi)) {
        c.Hu = 25;
        return;
    }
    if (has(Yaku::Pinhu)) {
        c.Hu = IsTumo() ? 20 : 30;
        return;
    }
    const Ments& m = ments_;
    const Search& r = srch_;
    const PiCode a = req_.AgariPi;
    const PiCode jan = m.sets[0].Pi;
    // The pair earns 2 for each of dragon, round wind and seat wind, so a double-wind pair earns
    // 4.
    int base = 20 + 2 * IsDragon(jan) + 2 * (jan == ba_.BaKaze) + 2 * (jan == ply_.ZaKaze);
    for (int sn = 1; sn <= 4; ++sn) {
        const FourSet& s = m.sets[sn];
        if (s.kind != 3) continue;
        // A triplet earns 2 in Atri class 2 and 4 otherwise. A kan multiplies that by 4 and a
        // concealed set by 2, so a concealed kan outside class 2 earns 4 * 4 * 2 = 32.
        int fu = (s.Atri == 2 ? 2 : 4) * (s.KanFlg ? 4 : 1);
        if (s.NakiFlg == 0) fu *= 2;
        base += fu;
    }
    // A ツモ adds 2 except on 嶺上; a closed ロン adds 10.
    if (IsTumo() && !has(Yaku::Rinshan)) base += 2;
    if (!IsTumo() && !IsOpen()) base += 10;

    int best = 0;
    const auto reading = [&best](int raw) {
        const int fu = RoundUp10(raw);
        best = std::max(best, fu < 30 ? 30 : fu);
    };
    // A pair wait adds 2. For example, a closed ロン with a non-value pair and a concealed triplet
    // outside class 2 gives base 20 + 8 + 10 = 38; on a 嵌張 run reading that is 40 + 2 = 42 raw, so
    // 50.
    if (jan == a) reading(base + 2);
    for (int i = 1; i <= r.SyunPiCnt; ++i) {
        const PiCode mid = r.SyunPi[i];
        if (a < mid - 1 || a > mid + 1) continue;
        // A 嵌張 (the middle tile) or 辺張 (3 on 1-2-3, 7 on 7-8-9) wait adds 2; a two-sided wait adds
        // nothing.
        const bool closedWait =
            a == mid || (Num(mid) == 2 && a == mid + 1) || (Num(mid) == 8 && a == mid - 1);
        reading(base + (closedWait ? 2 : 0));
    }
    for (int i = 1; i <= r.KooPiCnt; ++i) {
        if (r.KooPi[i] != a) continue;
        // A ロン completes this triplet from a discard: it counts as open.
        const int own = PiAttrTbl[a].Atri == 2 ? 4 : 8;
        // base already counted this triplet as concealed (own = 4 or 8). On a ロン, half is taken
        // off so it scores as open: 8 becomes 4.
        reading(IsTumo() ? base : base - own / 2);
    }
    // If no reading holds the winning tile, the rounded base is used, with 30 as the floor.
    c.Hu = best > 0 ? best : std::max(30, RoundUp10(base));
}

}  // namespace core
