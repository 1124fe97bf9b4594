// Normal yaku of one standard reading, and the checks shared with seven pairs.
#include "check_agari.h"

namespace core {

// Scores the reading held in sets_ (pair at index 0, sets 1..4) and stat_ as a new candidate;
// NmlCandSum is advanced only at the end, when the reading has at least one yaku han, so a reading
// without yaku is not kept.
void AgariEvaluator::DetectYakuNml() {
    if (NmlCandSum >= kCandMax) return;  // a valid hand has at most eleven readings
    const AgariSit& s = *sit_;
    const MentsStat& st = stat_;
    const bool open = s.NakiFlg != 0;
    const bool tumo = s.AgariKind == kTumo;
    // One han less when open: 一気通貫, 三色同順, チャンタ, 純チャン and 一色三順 here, 混一色 and 清一色 in CheckHoniti.
    const int reduce = open ? 1 : 0;
    YakuNmlRes& c = NewNmlCand();

    // 平和: four runs, a valueless pair, and a two-sided wait on some run.
    bool pinhu = false;
    const PiCode pair = sets_[0].Pi;
    if (!open && st.SyunSum == 4 && pair != s.BaKaze && pair != s.ZaKaze && !IsDragon(pair)) {
        for (int i = 1; i <= 4 && !pinhu; ++i) {
            const MentsSet& m = sets_[i];
            // The tile must be a run's outer end: Num 8 drops 7-8-9 won on 7 and Num 2 drops 1-2-3
            // won on 3, both edge waits.
            pinhu = (s.AgariPi == m.Pi - 1 && m.Num != 8) || (s.AgariPi == m.Pi + 1 && m.Num != 2);
        }
        if (pinhu) SetHan(c, Yaku::Pinhu, 1);
    }

    if (!open) {
        // With special yaku on and this option set, three identical runs are not a doubled run and
        // are left to 一色三順.
        const bool threeCounts = !(v_.iipeikouNeedsSpOff && s.SpYakuFlg);
        int twos = 0, fours = 0;
        // Each run code once, at its first set.
        for (int i = 1; i <= 4; ++i) {
            const PiCode pi = sets_[i].Pi;
            if (sets_[i].kind != kSyuntu) continue;
            bool seen = false;
            for (int j = 1; j < i; ++j)
                seen = seen || (sets_[j].kind == kSyuntu && sets_[j].Pi == pi);
            if (seen) continue;
            const int n = st.SyunCnt[pi];
            if (n == 2 || (n == 3 && threeCounts)) ++twos;
            if (n == 4) ++fours;
        }
        // Example: 234m twice and 567p twice give twos 2 and 二盃口; 234m four times gives fours 1,
        // also 二盃口.
        if (twos == 1) {
            SetHan(c, Yaku::Iipeikou, 1);
        } else if (twos == 2 || fours == 1) {
            SetHan(c, Yaku::Ryanpeikou, 3);
        }
    }

    int fanpai = 0;
    for (int i = 1; i <= 4; ++i) {
        const PiCode pi = sets_[i].Pi;
        if (sets_[i].kind < kKootu) continue;
        // A triplet of a wind that is both round and seat wind counts 2; each dragon triplet
        // counts 1.
        fanpai += (pi == s.BaKaze) + (pi == s.ZaKaze) + IsDragon(pi);
    }
    if (fanpai > 0) SetHan(c, Yaku::Fanpai, fanpai);

    // The same TkKind with a ロン scores 槍槓 in CheckMenzen.
    if (s.TkKind == kTkRinshan && tumo) SetHan(c, Yaku::Rinshan, 1);

    // Each of the next three needs three runs or three triplets.
    for (int suit = 1; suit <= 3 && st.SyunSum >= 3; ++suit) {
        const int b = suit * 10;
        // SyunCnt is indexed by a run's middle tile: middles 2, 5 and 8 of one suit are 123, 456
        // and 789.
        if (st.SyunCnt[b + 2] > 0 && st.SyunCnt[b + 5] > 0 && st.SyunCnt[b + 8] > 0) {
            SetHan(c, Yaku::Ittuu, 2 - reduce);
            break;
        }
    }
    for (int n = 2; n <= 8 && st.SyunSum >= 3; ++n) {
        if (st.SyunCnt[10 + n] > 0 && st.SyunCnt[20 + n] > 0 && st.SyunCnt[30 + n] > 0) {
            SetHan(c, Yaku::SansyokuDoujun, 2 - reduce);
            break;
        }
    }
    for (int n = 1; n <= 9 && st.KooSum >= 3; ++n) {
        if (st.KooCnt[10 + n] > 0 && st.KooCnt[20 + n] > 0 && st.KooCnt[30 + n] > 0) {
            SetHan(c, Yaku::SansyokuDoukou, 2);
            break;
        }
    }
    if (st.KooSum == 4) SetHan(c, Yaku::Toitoi, 2);
    if (st.KanSum == 3) SetHan(c, Yaku::Sankantu, 2);

    // 三暗刻: a ロン tile that only a triplet can take opens that triplet.
    int concealed = 0;
    // Example: ロン on 5p with concealed 222m, 555p and 777s, no concealed run holding 5p and
    // another pair gives concealed 3, not the 4 needed, so no 三暗刻.
    bool elsewhere = tumo || pair == s.AgariPi;
    for (int i = 1; i <= 4; ++i) {
        const MentsSet& m = sets_[i];
        if (m.Naki) continue;
        if (m.kind >= kKootu) ++concealed;
        if (m.kind == kSyuntu && s.AgariPi >= m.Pi - 1 && s.AgariPi <= m.Pi + 1) elsewhere = true;
    }
    if (concealed == (elsewhere ? 3 : 4)) SetHan(c, Yaku::Sanankou, 2);

    // With no class-2 (simple) count and at least one run, 純チャン when class 0 (honour) is also
    // empty, else チャンタ.
    if (st.AtriCnt[2] == 0 && st.SyunSum > 0) {
        if (st.AtriCnt[0] == 0) {
            SetHan(c, Yaku::Juntyan, 3 - reduce);
        } else {
            SetHan(c, Yaku::Tyanta, 2 - reduce);
        }
    }

    if (SumDimInt(st.KooCnt, kHaku, kTyun) == 2 && SumDimInt(st.JanCnt, kHaku, kTyun) == 1) {
        // The two dragon triplets' 飜牌 han fold into 小三元's 4: 白 and 発 triplets with a 中 pair turn
        // 飜牌 2 into 0.
        SetHan(c, Yaku::Fanpai, Han(c, Yaku::Fanpai) - 2);
        SetHan(c, Yaku::Syousangen, 4);
    }

    if (s.SpYakuFlg) {
        for (int code = 12; code <= 38; ++code) {
            if (st.SyunCnt[code] == 3) {
                SetHan(c, Yaku::IsyokuSanjun, 2 - reduce);
                break;
            }
        }
        for (int code = 11; code <= 37; ++code) {
            // Codes 20 and 30 always hold 0, so three consecutive triplets cannot straddle two
            // suits.
            if (st.KooCnt[code] == 1 && st.KooCnt[code + 1] == 1 && st.KooCnt[code + 2] == 1) {
                SetHan(c, Yaku::Sanrenkou, 2);
                break;
            }
        }
        if (sets_[1].Naki && sets_[2].Naki && sets_[3].Naki && sets_[4].Naki) {
            SetHan(c, Yaku::Kinkei, 1);
        }
        for (int suit = 1; suit <= 3 && Han(c, Yaku::Sujipai) == 0; ++suit) {
            for (int n = 1; n <= 3; ++n) {
                const int b = suit * 10 + n;
                if (st.KooCnt[b] == 1 && st.KooCnt[b + 3] == 1 && st.KooCnt[b + 6] == 1) {
                    SetHan(c, Yaku::Sujipai, 2);
                    break;
                }
            }
        }
        int guests = 0;
        for (int i = 1; i <= 4; ++i) {
            const PiCode pi = sets_[i].Pi;
            guests += IsWind(pi) && pi != s.BaKaze && pi != s.ZaKaze;
        }
        // Three guest winds exist only when round and seat wind match, e.g. both 東 with 南, 西 and 北
        // triplets.
        if (guests == 3) SetHan(c, Yaku::Kyakufuu, 2);
    }

    CheckMenzen(c);
    CheckTanyao(c);
    CheckHoniti(c);
    CheckReachDora(c);

    c.HanSum = static_cast<int16_t>(SumDimInt(c.YakuNmlHan));
    // Dora stay out of HanSum, so dora alone never keeps a candidate.
    if (c.HanSum < 1) return;
    c.HanTotal = static_cast<int16_t>(c.HanSum + c.DoraSum);
    // The reading's sets and stats are copied into the candidate before CalKihonhu and CalPoints
    // run on it.
    c.ments.sets = sets_;
    c.ments.stat = stat_;
    c.PinhuFlg = pinhu;
    CalKihonhu(c);
    CalPoints(c);
    ++NmlCandSum;
}

void AgariEvaluator::CheckMenzen(YakuNmlRes& c) const {
    const AgariSit& s = *sit_;
    const bool tumo = s.AgariKind == kTumo;
    if (!s.NakiFlg && tumo) SetHan(c, Yaku::MenzenTumo, 1);
    // 海底 by tsumo or 河底 by ron on the last tile; a ron under the rinshan timing is 槍槓.
    if (s.TkKind == kTkHaitei) SetHan(c, tumo ? Yaku::Haitei : Yaku::Houtei, 1);
    if (s.TkKind == kTkRinshan && !tumo) SetHan(c, Yaku::Tyankan, 1);
}

void AgariEvaluator::CheckTanyao(YakuNmlRes& c) const {
    const auto& f = tot_.atriFlg;
    // Simples only give タンヤオ, when open only with KuitanFlg; terminals and honours with no simple
    // give 混老頭.
    if (f[2] && !f[0] && !f[1]) {
        if (sit_->KuitanFlg || !sit_->NakiFlg) SetHan(c, Yaku::Tanyao, 1);
    } else if (!f[2] && f[0] && f[1]) {
        SetHan(c, Yaku::Honroutou, 2);
    }
}

void AgariEvaluator::CheckHoniti(YakuNmlRes& c) const {
    const auto& f = tot_.suitFlg;
    // Exactly one suit present; a hand of honours only returns here.
    if (f[1] + f[2] + f[3] != 1) return;
    const int reduce = sit_->NakiFlg ? 1 : 0;
    if (f[0]) {
        SetHan(c, Yaku::Honitu, 3 - reduce);
    } else {
        SetHan(c, Yaku::Tinitu, 6 - reduce);
    }
}

void AgariEvaluator::CheckReachDora(YakuNmlRes& c) const {
    const AgariSit& s = *sit_;
    if (s.ReachKind > 0 && !s.NakiFlg) {
        if (s.ReachKind == 1) SetHan(c, Yaku::Reach, 1);
        if (s.ReachKind == 2) SetHan(c, Yaku::DoubleReach, 2);
        if (s.Ippatu) SetHan(c, Yaku::Ippatu, 1);
    }
    // Stored whether or not a reach yaku applied; it enters HanTotal, not HanSum.
    c.DoraSum = doraSum_;
}

}  // namespace core
