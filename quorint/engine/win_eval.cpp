/*
 * Bridges the engine's seat and table state to the rules core's four-player evaluator, and screens
 * hands before the evaluator is asked. MakeAgariPly and MakeAgariBa copy PlyInfo, BaInfo and two
 * rule settings into the core's input types, and EvalWin only forwards them to SearchAgari.
 * MaybeAgariShape rejects counts that cannot form any winning shape. AgariShapeWaits finds, in one
 * pass, every tile that would turn a hand one tile short into such a shape, using the split table
 * for the set-and-pair shape and running counts for the special hands.
 */
#include "win_eval.h"

#include "core/shape_table.h"

namespace quorint {

core::AgariPly MakeAgariPly(const PlyInfo& p) {
    core::AgariPly a;
    a.OyaFlg = p.OyaFlg;
    a.ZaKaze = p.ZaKaze;
    // Both counts of every code 1..kMaxCode go into two parallel arrays of the core type.
    for (int c = 1; c <= core::kMaxCode; ++c) {
        a.PiMapAll[c] = p.PiMap[c].All;
        a.PiMapTe[c] = p.PiMap[c].Te;
    }
    for (int i = 1; i <= p.MentsCnt; ++i) {
        a.Ments[i].Pi = p.Ments[i].Pi;
        a.Ments[i].Kind = p.Ments[i].Kind;
        a.Ments[i].OpenFlg = p.Ments[i].OpenFlg;
    }
    a.MentsCnt = p.MentsCnt;
    a.NakiMentsSum = p.NakiMentsSum;
    a.NakiMentsIdx = p.NakiMentsIdx;
    a.SuteSum = p.SuteSum;
    a.RinFlg = p.RinFlg;
    a.Reach = p.Reach;
    a.ReachKind = p.ReachKind;
    a.ReachSuteSum = p.ReachSuteSum;
    a.ReachNakiCnt = p.ReachNakiCnt;
    return a;
}

core::AgariBa MakeAgariBa(const BaInfo& ba, const Settings& s) {
    core::AgariBa b;
    b.BaKaze = ba.BaKaze;
    b.RestPiSum = ba.RestPiSum;
    b.DoraCnt = ba.DoraCnt;
    b.DoraPi = ba.DoraPi;
    b.UraCnt = ba.UraCnt;
    b.UraDoraPi = ba.UraDoraPi;
    b.NakiCnt = ba.NakiCnt;
    b.KuitanFlg = static_cast<int16_t>(s.Rule(kRuleKuitan));
    b.SiisanputooFlg = static_cast<int16_t>(s.Rule(kRuleSiisanputoo));
    return b;
}

namespace {

// Needs seven distinct pairs: a code held four times is not counted as two pairs.
bool SevenPairs(const core::PiMap& te) {
    int pairs = 0;
    for (int c : core::kAllTiles) pairs += te[c] == 2;
    return pairs == 7;
}

// Every IsYao code must be held once or twice, with exactly one of them twice; since the caller
// requires 14 tiles, that leaves no room for any other code.
bool Kokusi(const core::PiMap& te) {
    int pairs = 0;
    for (int c : core::kAllTiles) {
        if (!core::PiAttrTbl[c].IsYao) continue;
        if (te[c] == 0 || te[c] > 2) return false;
        pairs += te[c] == 2;
    }
    return pairs == 1;
}

// No code may be held three or more times and exactly one pair is allowed. Within each suit (codes
// s*10+1..s*10+9), held numbers must be at least three apart: 1,4,7 passes, 1,3 fails. Honors have
// no spacing rule, and last starts at -10 so the first held number always passes.
bool Siisanputoo(const core::PiMap& te) {
    int pairs = 0;
    for (int c : core::kAllTiles) {
        if (te[c] >= 3) return false;
        pairs += te[c] == 2;
    }
    for (int s = 1; s <= 3; ++s) {
        int last = -10;
        for (int n = 1; n <= 9; ++n) {
            if (te[s * 10 + n] == 0) continue;
            if (n - last < 3) return false;
            last = n;
        }
    }
    return pairs == 1;
}

}  // namespace

WinEval NoAgari() {
    WinEval e;
    e.ResKind = core::kResNone;
    return e;
}

WinEval EvalWin(core::FourAgariEvaluator& ev, const core::AgariPly& ply, const core::AgariBa& ba,
                const core::AgariReq& req) {
    return ev.SearchAgari(ply, ba, req);
}

bool MaybeAgariShape(const core::PiMap& te, int teSum, bool siisanputoo) {
    // Set-and-pair hands have 3k+2 tiles: 14 with no call, 11 after one call, and so on down to 2.
    if (teSum % 3 != 2) return false;
    if (core::HandSplit(te) == core::kSplitPair) return true;
    // The special shapes exist only for a full 14-tile concealed hand.
    if (teSum != 14) return false;
    return SevenPairs(te) || Kokusi(te) || (siisanputoo && Siisanputoo(te));
}

uint64_t AgariShapeWaits(const core::PiMap& te, int teSum, bool siisanputoo) {
    // te must be exactly one tile short, e.g. 13 or 10 tiles.
    if ((teSum + 1) % 3 != 2) return 0;
    uint64_t bits = core::FindShapeWaits(te).pair;
    if (teSum + 1 != 14) return bits;
    // Seven pairs and 国士無双 from counts kept once for the hand, changed by the one added tile.
    int pairs = 0, yaoMissing = 0, yaoOver = 0, yaoPairs = 0;
    for (const int c : core::kAllTiles) {
        pairs += te[c] == 2;
        if (!core::PiAttrTbl[c].IsYao) continue;
        yaoMissing += te[c] == 0;
        yaoOver += te[c] > 2;
        yaoPairs += te[c] == 2;
    }
    // Seven pairs needs six pairs already, 国士無双 all but one of its kinds and none over two.
    if (pairs < 6 && (yaoMissing > 1 || yaoOver > 0) && !siisanputoo) return bits;
    for (const int c : core::kAllTiles) {
        const int n = te[c];
        // A fifth copy cannot exist, so a code held four times is skipped.
        if (n >= 4) continue;
        // Adding c turns a pair into three (one fewer pair) or a single into a pair (one more):
        // six pairs plus a single c gives 6 + 1 = 7.
        bool win = pairs - (n == 2) + (n == 1) == 7;
        if (core::PiAttrTbl[c].IsYao) {
            // For an IsYao c the counts shift as adding c would shift them: a missing kind is
            // filled, and a held pair becomes an excess three.
            win = win || (yaoMissing - (n == 0) == 0 && yaoOver + (n == 2) == 0 &&
                          yaoPairs - (n == 2) + (n == 1) == 1);
        } else {
            win = win || (yaoMissing == 0 && yaoOver == 0 && yaoPairs == 1);
        }
        // Siisanputoo is tested directly on a copy with c added, because its spacing rule has no
        // running count.
        if (!win && siisanputoo) {
            core::PiMap with = te;
            ++with[c];
            win = Siisanputoo(with);
        }
        // Each code sets the bit at its own value, so every code must stay below 64.
        if (win) bits |= uint64_t{1} << c;
    }
    return bits;
}

}  // namespace quorint
