// The four-player game's shapes outside the standard search: seven pairs, 国士無双
// and 十三不搭.
#include "search_agari.h"

namespace core {

// Only codes held exactly twice count as pairs, so a four of a kind never counts as two pairs.
// Seven such codes complete the shape. atriCnt[Atri] tallies pairs per Atri class (0 feeds 字一色, 2
// feeds タンヤオ below), and suitCnt tallies them per Suit.
void FourAgariEvaluator::CheckTiitio() {
    const PiMap& te = ply_.PiMapTe;
    int pairs = 0;
    DimRange<int16_t, 0, 2> atriCnt;
    DimRange<int16_t, 0, 3> suitCnt;
    bool daisyarin = true;  // the pairs are exactly 2筒 to 8筒
    for (const PiCode pi : kAllTiles) {
        if (te[pi] != 2) continue;
        const int atri = PiAttrTbl[pi].Atri;
        if (atri < 0) Fatal("CheckTiitio(.Atri)エラー");
        ++pairs;
        IncVal(atriCnt[atri]);
        IncVal(suitCnt[Suit(pi)]);
        daisyarin = daisyarin && pi >= 22 && pi <= 28;
    }
    if (pairs != 7) return;

    NewCand();
    CheckFirstTurnYakuman();
    if (daisyarin) SetYakuMan(YakuMan::Daisyarin);
    if (atriCnt[0] == 7) SetYakuMan(YakuMan::Tuuiisou);
    // Once a yakuman is set, the candidate keeps only yakuman and no normal yaku are added.
    if (cand_[candSum_].ResKind == kResMan) return;

    SetYakuNml(Yaku::Chiitoi);
    CheckMenzen();
    CheckReachDora();
    if (atriCnt[2] == 7 && (ba_.KuitanFlg == 1 || !IsOpen())) SetYakuNml(Yaku::Tanyao);
    if (atriCnt[2] == 0) SetYakuNml(Yaku::Honroutou);
    for (int suit = 1; suit <= 3; ++suit) {
        // One suit plus honours (Suit 0) makes 混一色, and that suit alone makes 清一色. For example,
        // four pairs of suit 2 and three honour pairs give 4 + 3 = 7, so 混一色.
        if (suitCnt[suit] > 0 && suitCnt[0] + suitCnt[suit] == 7) {
            SetYakuNml(suitCnt[0] > 0 ? Yaku::Honitu : Yaku::Tinitu);
        }
    }
    CalYakuNmlStdScore();
}

// The shape needs all 13 IsYao codes present, exactly one of them held twice, and 14 concealed
// tiles. First-turn yakuman can stack on it.
void FourAgariEvaluator::CheckKokusi() {
    const PiMap& te = ply_.PiMapTe;
    int kinds = 0, twice = 0;
    for (const PiCode pi : kAllTiles) {
        if (!PiAttrTbl[pi].IsYao) continue;
        kinds += te[pi] > 0;
        twice += te[pi] == 2;
    }
    if (kinds != 13 || twice != 1 || SumDimInt(te) != 14) return;
    NewCand();
    SetYakuMan(YakuMan::Kokusi);
    CheckFirstTurnYakuman();
}

// Needs 14 tiles, no code held three or more times, and exactly one pair. Within a suit, present
// numbers must be at least 3 apart: 1 and 4 pass, but 1 and 3 fail. last = -9 lets the first
// number through, and honours are not gap-checked.
bool IsSiisanputooShape(const PiMap& te) {
    if (SumDimInt(te) != 14) return false;
    int pairs = 0;
    for (const PiCode pi : kAllTiles) {
        if (te[pi] >= 3) return false;
        pairs += te[pi] == 2;
    }
    for (int suit = 1; suit <= 3; ++suit) {
        int last = -9;
        for (int n = 1; n <= 9; ++n) {
            if (te[suit * 10 + n] == 0) continue;
            if (n - last < 3) return false;
            last = n;
        }
    }
    return pairs == 1;
}

// 十三不搭 on the first draw.
void FourAgariEvaluator::CheckSiisanputoo() {
    // Only on the player's first draw: no calls at the table, a ツモ, no discard yet, and no
    // declared meld.
    if (ba_.NakiCnt != 0 || !IsTumo() || ply_.SuteSum != 0 || ply_.MentsCnt != 0) return;
    if (!IsSiisanputooShape(ply_.PiMapTe)) return;
    NewCand();
    SetYakuMan(YakuMan::Siisanputoo);
}

}  // namespace core
