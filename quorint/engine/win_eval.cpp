#include "win_eval.h"

namespace quorint {

core::AgariPly MakeAgariPly(const PlyInfo& p) {
    core::AgariPly a;
    a.OyaFlg = p.OyaFlg;
    a.ZaKaze = p.ZaKaze;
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

// Can counts[1..9] be split into runs and triplets only. At the lowest tile a
// triplet is always a safe choice; otherwise the tile must start runs.
bool SetsOnly(int c[12]) {
    int w[12];
    for (int i = 0; i < 12; ++i) w[i] = c[i];
    for (int i = 1; i <= 9; ++i) {
        if (w[i] >= 3) w[i] -= 3;
        if (w[i] == 0) continue;
        if (i > 7 || w[i + 1] < w[i] || w[i + 2] < w[i]) return false;
        w[i + 1] -= w[i];
        w[i + 2] -= w[i];
        w[i] = 0;
    }
    return true;
}

bool SuitWithPair(int c[12]) {
    for (int i = 1; i <= 9; ++i) {
        if (c[i] < 2) continue;
        c[i] -= 2;
        const bool ok = SetsOnly(c);
        c[i] += 2;
        if (ok) return true;
    }
    return false;
}

bool StandardShape(const core::PiMap& te) {
    int pairs = 0;
    for (int h = 1; h <= 7; ++h) {
        const int n = te[h];
        if (n == 1 || n == 4) return false;
        if (n == 2) ++pairs;
    }
    for (int s = 1; s <= 3; ++s) {
        int c[12] = {};
        int sum = 0;
        for (int n = 1; n <= 9; ++n) {
            c[n] = te[s * 10 + n];
            sum += c[n];
        }
        if (sum % 3 == 1) return false;
        if (sum % 3 == 2) {
            if (!SuitWithPair(c)) return false;
            ++pairs;
        } else if (!SetsOnly(c)) {
            return false;
        }
    }
    return pairs == 1;
}

bool SevenPairs(const core::PiMap& te) {
    int pairs = 0;
    for (int c : core::kAllTiles) pairs += te[c] == 2;
    return pairs == 7;
}

bool Kokusi(const core::PiMap& te) {
    int pairs = 0;
    for (int c : core::kAllTiles) {
        if (!core::PiAttrTbl[c].IsYao) continue;
        if (te[c] == 0 || te[c] > 2) return false;
        pairs += te[c] == 2;
    }
    return pairs == 1;
}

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
    if (teSum % 3 != 2) return false;
    if (StandardShape(te)) return true;
    if (teSum != 14) return false;
    return SevenPairs(te) || Kokusi(te) || (siisanputoo && Siisanputoo(te));
}

}  // namespace quorint
