/*
 * Finds the highest-scoring reading of a four-player hand. SearchAgari copies the player, table
 * and request, clamps counts and meld indexes to their arrays, drops invalid codes, and on a ロン
 * adds the winning tile to both maps. SearchMents then backtracks over the concealed counts. For
 * each complete split it opens a candidate with NewCand, builds the reading with SetMents and runs
 * the yaku detectors, which record into the newest candidate through SetYakuNml and SetYakuMan.
 * The special shapes are checked afterwards, and SelectYakuRes copies the best candidate into
 * res_, whose reference the call returns.
 */
#include "search_agari.h"

#include <string>

namespace core {
namespace {

// Caller data is clamped to the arrays it indexes; valid play never needs it.
int16_t Clamp(int v, int lo, int hi) {
    // Clamps v into lo..hi: Clamp(7, 0, 4) gives 4.
    return static_cast<int16_t>(v < lo ? lo : (v > hi ? hi : v));
}

void DropInvalidCodes(PiMap& m) {
    // Codes that are not tiles, and negative counts, become 0, so the search only sees real tiles.
    for (int c = 1; c <= kMaxCode; ++c) {
        if (!IsTile(c) || m[c] < 0) m[c] = 0;
    }
}

}  // namespace

const YakuRes& FourAgariEvaluator::SearchAgari(const AgariPly& ply, const AgariBa& ba,
                                               const AgariReq& req) {
    ply_ = ply;
    ba_ = ba;
    req_ = req;
    ply_.MentsCnt = Clamp(ply_.MentsCnt, 0, 4);
    ply_.NakiMentsSum = Clamp(ply_.NakiMentsSum, 0, ply_.MentsCnt);
    for (int i = 1; i <= 4; ++i) ply_.NakiMentsIdx[i] = Clamp(ply_.NakiMentsIdx[i], 1, 4);
    ba_.DoraCnt = Clamp(ba_.DoraCnt, 0, 5);
    ba_.UraCnt = Clamp(ba_.UraCnt, 0, 5);
    DropInvalidCodes(ply_.PiMapAll);
    DropInvalidCodes(ply_.PiMapTe);
    // On a ロン the winning tile joins both maps before the split, so it is searched like any
    // concealed tile.
    if (req_.AgariKind == kFourRon && IsTile(req_.AgariPi)) {
        IncVal(ply_.PiMapTe[req_.AgariPi]);
        IncVal(ply_.PiMapAll[req_.AgariPi]);
    }

    // The search state and candidate count are reset on every call. srch_.counts is a working copy
    // that the recursion decrements and then restores.
    srch_ = Search{};
    srch_.counts = ply_.PiMapTe;
    candSum_ = 0;
    SearchMents(1, 0);
    CheckTiitio();
    CheckKokusi();
    if (ba_.SiisanputooFlg == 1) CheckSiisanputoo();
    SelectYakuRes();
    return res_;
}

// Splits the concealed counts from the lowest remaining code: a run, a triplet or the
// pair. stage 0 allows all three at this code, 1 a triplet or the pair, 2 the pair.
void FourAgariEvaluator::SearchMents(int code, int stage) {
    Search& r = srch_;
    // Moving to a new code resets stage, because the stage limits apply to one code only.
    while (code <= kMaxCode && r.counts[code] == 0) {
        ++code;
        stage = 0;
    }
    // Every tile has been used, so the split is complete and becomes a candidate.
    if (code > kMaxCode) {
        NewCand();
        SetMents();
        DetectYakuMan();
        DetectYakuNml();
        return;
    }
    const int16_t n = r.counts[code];
    // Once there are four sets (searched plus declared), only the pair may still be taken, and any
    // other leftover ends the branch without a candidate.
    if (r.SyunPiCnt + r.KooPiCnt + ply_.MentsCnt >= 4) {
        if (r.JanPi == 0 && n >= 2) {
            r.JanPi = static_cast<PiCode>(code);
            r.counts[code] = static_cast<int16_t>(n - 2);
            SearchMents(code, 2);
            r.counts[code] = n;
            r.JanPi = 0;
        }
        return;
    }
    // Runs start only at suit codes (above 9) numbered 1-7 and are stored by their middle tile.
    // The recursion stays at stage 0, so 112233m can take two runs from 1m.
    if (stage == 0 && code > 9 && Num(code) <= 7 && r.counts[code + 1] > 0 &&
        r.counts[code + 2] > 0) {
        r.SyunPi[++r.SyunPiCnt] = static_cast<PiCode>(code + 1);
        --r.counts[code];
        --r.counts[code + 1];
        --r.counts[code + 2];
        SearchMents(code, 0);
        ++r.counts[code];
        ++r.counts[code + 1];
        ++r.counts[code + 2];
        --r.SyunPiCnt;
    }
    // At each code the order is run, then triplet, then pair, and stage blocks the earlier
    // choices, so each split is found once: 111222333m yields three runs once and three triplets
    // once.
    if (stage <= 1 && n >= 3) {
        r.KooPi[++r.KooPiCnt] = static_cast<PiCode>(code);
        r.counts[code] = static_cast<int16_t>(n - 3);
        SearchMents(code, 1);
        r.counts[code] = n;
        --r.KooPiCnt;
    }
    // After the pair, stage 2 allows nothing further at this code because JanPi is set, so any
    // tiles left there end the branch.
    if (r.JanPi == 0 && n >= 2) {
        r.JanPi = static_cast<PiCode>(code);
        r.counts[code] = static_cast<int16_t>(n - 2);
        SearchMents(code, 2);
        r.counts[code] = n;
        r.JanPi = 0;
    }
}

// Candidates are 1-based up to kYakuResMax, and each new one starts empty.
YakuRes& FourAgariEvaluator::NewCand() {
    // Unreachable for tiles that fit a hand (see kYakuResMax); never write past the list.
    if (candSum_ == kYakuResMax) Fatal("SearchAgari() Error !!");
    YakuRes& c = cand_[++candSum_];
    c = YakuRes{};
    return c;
}

// kind 1 is the pair and 2 a run; anything else is a triplet, with kan and anKoo adding to the
// quad and concealed-triplet counters.
void FourAgariEvaluator::AddSet(int sno, PiCode pi, int kind, int kan, int naki, int anKoo) {
    Ments& m = ments_;
    FourSet& s = m.sets[sno];
    s.Pi = pi;
    s.kind = static_cast<int16_t>(kind);
    s.KanFlg = static_cast<int16_t>(kan);
    s.NakiFlg = static_cast<int16_t>(naki);
    s.Suit = static_cast<int16_t>(Suit(pi));
    switch (kind) {
        case 1:
            IncVal(m.JanCnt[pi]);
            break;
        case 2:
            IncVal(m.SyunCnt[pi]);
            IncVal(m.SyunSum);
            break;
        default:
            IncVal(m.KooCnt[pi]);
            IncVal(m.KooSum);
            if (kan) {
                IncVal(m.KanCnt[pi]);
                IncVal(m.KanSum);
            }
            if (anKoo) {
                IncVal(m.AnKooCnt[pi]);
                IncVal(m.AnKooSum);
            }
            break;
    }
}

// Builds the reading: declared melds first in the order declared, then the pair, the
// concealed runs and the concealed triplets.
void FourAgariEvaluator::SetMents() {
    Ments& m = ments_;
    m = Ments{};
    int sno = 0;
    for (int i = 1; i <= ply_.MentsCnt; ++i) {
        const AgariMents& mt = ply_.Ments[i];
        if (!IsTile(mt.Pi)) Fatal("メンツ数エラー");
        switch (mt.Kind) {
            case kFourTii:
                AddSet(++sno, mt.Pi, 2, 0, mt.OpenFlg, 0);
                break;
            case kFourPon:
                AddSet(++sno, mt.Pi, 3, 0, mt.OpenFlg, 0);
                break;
            case kFourAnkan:
                // An ankan counts as a concealed triplet; a minkan does not.
                AddSet(++sno, mt.Pi, 3, 1, mt.OpenFlg, 1);
                break;
            case kFourMinkan:
                AddSet(++sno, mt.Pi, 3, 1, mt.OpenFlg, 0);
                break;
            default:
                Fatal("メンツ数エラー");
        }
    }
    const Search& r = srch_;
    AddSet(0, r.JanPi, 1, 0, 0, 0);
    for (int i = 1; i <= r.SyunPiCnt && sno < 4; ++i) AddSet(++sno, r.SyunPi[i], 2, 0, 0, 0);
    // Concealed triplets from the search are flagged anKoo.
    for (int i = 1; i <= r.KooPiCnt && sno < 4; ++i) AddSet(++sno, r.KooPi[i], 3, 0, 0, 1);
    // A reading needs exactly four sets and a pair.
    if (sno != 4 || r.JanPi == 0 || ply_.MentsCnt + r.SyunPiCnt + r.KooPiCnt != 4) {
        Fatal("メンツ数エラー");
    }
    m.NakiSum = ply_.NakiMentsSum;
    for (int sn = 0; sn <= 4; ++sn) {
        FourSet& s = m.sets[sn];
        const int num = Num(s.Pi);
        // Pairs and triplets take their Atri from PiAttrTbl. For a run, a middle of 3-7 gives 2, a
        // middle of 2 or 8 gives 1, and anything else is an error.
        if (s.kind == 1 || s.kind == 3) {
            s.Atri = PiAttrTbl[s.Pi].Atri;
        } else if (num >= 3 && num <= 7) {
            s.Atri = 2;
        } else if (num == 2 || num == 8) {
            s.Atri = 1;
        } else {
            Fatal("ments.sets(" + std::to_string(sn) + ").Atriエラー");
        }
        IncVal(m.AtriCnt[s.Atri]);
        IncVal(m.SuitCnt[s.Suit]);
    }
}

void FourAgariEvaluator::SetYakuNml(Yaku y, int hanCnt) {
    YakuRes& c = cand_[candSum_];
    const YakuInfo& info = GetYakuInfo(y);
    int16_t& han = c.YakuNmlHan[info.fourId];
    // A yaku whose han is already nonzero is not rewritten.
    if (han != 0) return;
    if (y == Yaku::Ippatu) {
        han = info.han;
    } else if (y == Yaku::Dora || y == Yaku::Fanpai) {
        han = static_cast<int16_t>(hanCnt);
    } else {
        // An open hand loses one han on the yaku that FourOpenReduction marks.
        han = static_cast<int16_t>(info.han - (FourOpenReduction(y) && IsOpen() ? 1 : 0));
    }
    // Ippatu and Dora leave ResKind as it is; any other yaku lifts kResNoYaku to kResNml.
    if (y != Yaku::Ippatu && y != Yaku::Dora && c.ResKind == kResNoYaku) c.ResKind = kResNml;
    IncVal(c.CatHan[info.fourCat], han);
}

void FourAgariEvaluator::SetYakuMan(YakuMan y) {
    YakuRes& c = cand_[candSum_];
    const YakuManInfo& info = GetYakuManInfo(y);
    int16_t& flg = c.YakuManFlg[info.fourId];
    if (flg != 0) return;
    flg = 1;
    IncVal(c.ManCat[info.fourCat], flg);
    c.ResKind = kResMan;
}

void FourAgariEvaluator::SelectYakuRes() {
    for (int i = 1; i <= candSum_; ++i) {
        YakuRes& c = cand_[i];
        if (c.ResKind == kResMan) {
            // Yakuman candidates score 100 per yakuman in categories 1 and 2, and the derived
            // slots hold their sums.
            const int16_t m1 = static_cast<int16_t>(c.ManCat[1] * 100);
            const int16_t m2 = static_cast<int16_t>(c.ManCat[2] * 100);
            const int16_t both = static_cast<int16_t>(m1 + m2);
            c.Sums = {{m1, m2, 0, 0, both, m1, both}};
        } else {
            // Normal candidates store the four category han, then 1+2, 1+3 and the total.
            const Dim<int16_t, 4>& h = c.CatHan;
            c.Sums = {{h[1], h[2], h[3], h[4], static_cast<int16_t>(h[1] + h[2]),
                       static_cast<int16_t>(h[1] + h[3]),
                       static_cast<int16_t>(h[1] + h[2] + h[3] + h[4])}};
        }
    }
    if (candSum_ == 0) {
        res_ = YakuRes{};
        res_.ResKind = kResNone;
        return;
    }
    int best = 1;
    for (int i = 2; i <= candSum_; ++i) {
        const YakuRes& c = cand_[i];
        const YakuRes& b = cand_[best];
        // Ties keep the earlier candidate: a later one needs a higher HanKey, or an equal one with
        // more Hu.
        if (c.HanKey() > b.HanKey() || (c.HanKey() == b.HanKey() && c.Hu > b.Hu)) best = i;
    }
    res_ = cand_[best];
}

}  // namespace core
