#include "wait_view.h"

#include <algorithm>

#include "core/four_score.h"
#include "seat.h"

namespace quorint {
namespace {

void AddMelds(const PlyInfo& p, core::PiMap& seen) {
    for (int i = 1; i <= p.MentsCnt; ++i) {
        const MentsRec& m = p.Ments[i];
        if (m.Kind == kMentsChii) {
            for (int t = m.Pi - 1; t <= m.Pi + 1; ++t) ++seen[t];
        } else {
            seen[m.Pi] = static_cast<int16_t>(seen[m.Pi] + (m.Kind == kMentsPon ? 3 : 4));
        }
    }
}

// The discards seat p lets pass count for furiten from `first` on: since its own last
// discard, or since its riichi for the rest of the hand.
int PassedFrom(const PlyInfo& p) {
    return std::max(p.Reach == 2 ? p.ReachSuteCnt : p.LastSuteIdx + 1, 1);
}

// A discard by another seat waits for the seat's answer: it has not passed yet.
int PassedTo(const Game& g, int h) {
    const bool offered = g.Queri.Pending == 1 && g.Queri.SuteHNo != h;
    return g.Ba.SuteCnt - (offered ? 1 : 0);
}

// Own discards plus the discards let pass in [from, to].
core::PiMap FuritenTiles(const Game& g, const PlyInfo& p, int from, int to) {
    core::PiMap cnt = p.SutePiCnt;
    for (int i = from; i <= to; ++i) ++cnt[g.Ba.SuteHist[i]];
    return cnt;
}

bool Completes(core::PiMap& te, int teSum, PiCode c, bool siisan) {
    ++te[c];
    const bool shape = MaybeAgariShape(te, teSum + 1, siisan);
    --te[c];
    return shape;
}

// The waiting hand: PiMap set, 3k + 1 concealed tiles, not holding a drawn tile.
PlyInfo HandWithout(const Game& g, const PlyInfo& p, int pos) {
    PlyInfo q = p;
    q.TePi[pos] = 0;
    q.SuteFlg = 0;
    q.TumoPi = 0;
    Game::SortTePi(q);
    g.SetPiMap(q);
    return q;
}

// The seat's record once hand tile pos is discarded: the river and furiten as they
// would stand after the discard.
PlyInfo AfterDiscard(const Game& g, const PlyInfo& p, int pos) {
    const PiCode pi = p.TePi[pos];
    PlyInfo q = HandWithout(g, p, pos);
    q.RinFlg = 0;
    ++q.SuteSum;
    ++q.SutePiCnt[pi];
    q.LastSuteIdx = static_cast<int16_t>(g.Ba.SuteCnt + 1);
    if (q.Reach != 2) q.TyanFuriten = 0;
    return q;
}

struct Verdicts {
    WinEval Ron, Tumo;
};

core::WinValue Value(const WinEval& e, int kind, bool oya) {
    core::WinValue v;
    int total = 0;
    if (e.ResKind == core::kResMan) {
        for (int id = 1; id <= core::kFourManIds; ++id) total += std::max<int>(e.YakuManFlg[id], 0);
        v.Yakuman = true;
    } else {
        for (int id = 1; id <= core::kFourNmlIds; ++id) total += std::max<int>(e.YakuNmlHan[id], 0);
    }
    v.Han = static_cast<int16_t>(total);
    const core::UnitScoreRes unit = core::CalUnitScore(e.ResKind, total, e.Hu);
    v.Points = core::CalYakuScore(kind, unit.UnitScore, oya).TotalScore;
    return v;
}

// The verdict of one way of winning, in the order the win tests apply them; `even` is
// false when, under 先付け なし, some wait of the hand falls short of the minimum.
core::WinValue Judge(const Game& g, const WinEval& e, int kind, bool oya, bool even) {
    core::WinValue v;
    const bool sakiduke = g.Rule(kRuleSakiduke) == 1;
    if (e.ResKind <= core::kResNoYaku || e.HanKey() <= 0) {
        v.Block = core::WinBlock::NoYaku;
    } else if (e.HanKey() < g.Ba.MinHan) {
        v.Block = core::WinBlock::MinHan;
    } else if (!sakiduke && ((e.AtoFlg == 1 && e.NakiFanCnt >= e.HanKey()) || !even)) {
        v.Block = core::WinBlock::Atoduke;
    } else {
        v = Value(e, kind, oya);
    }
    return v;
}

// The waits of a waiting hand q (3k + 1 concealed tiles), with the tiles in the seat's
// sight and those that make it furiten for a ron.
core::WaitList WaitsOf(const Game& g, int h, const PlyInfo& q, const core::PiMap& seen,
                       const core::PiMap& furiten) {
    core::WaitList list;
    core::FourAgariEvaluator ev;
    core::AgariPly ap = MakeAgariPly(q);
    core::AgariBa ba = MakeAgariBa(g.Ba, g.Set);
    ba.UraCnt = 0;  // not known before the win
    core::PiMap te = ap.PiMapTe;
    const bool siisan = g.Rule(kRuleSiisanputoo) == 1 && g.Ba.NakiCnt == 0 && q.SuteSum == 0;
    Dim<Verdicts, 34> found;
    bool evenRon = true, evenTumo = true, furitenRon = q.TyanFuriten == 1;
    auto reaches = [&](const WinEval& e) {
        return e.ResKind < 0 || (e.ResKind >= core::kResNml && e.HanKey() >= g.Ba.MinHan);
    };
    for (PiCode c : core::kAllTiles) {
        if (q.PiMap[c].All >= 4) continue;
        const bool ronShape = Completes(te, q.PiSum, c, false);
        const bool tumoShape = ronShape || (siisan && Completes(te, q.PiSum, c, true));
        if (!tumoShape) continue;
        core::AgariReq req;
        req.AgariHNo = static_cast<int16_t>(h);
        req.AgariPi = c;
        Verdicts v{NoAgari(), NoAgari()};
        if (ronShape) {
            req.AgariKind = core::kFourRon;
            req.FuriHNo = static_cast<int16_t>(NextHNo(h, 4));
            v.Ron = EvalWin(ev, ap, ba, req);
        }
        req.AgariKind = core::kFourTumo;
        req.FuriHNo = 0;
        ++ap.PiMapTe[c];
        ++ap.PiMapAll[c];
        v.Tumo = EvalWin(ev, ap, ba, req);
        --ap.PiMapTe[c];
        --ap.PiMapAll[c];
        if (v.Ron.ResKind < 0 && v.Tumo.ResKind < 0) continue;
        evenRon = evenRon && reaches(v.Ron);
        evenTumo = evenTumo && reaches(v.Tumo);
        if (v.Ron.ResKind >= 0 && furiten[c] > 0) furitenRon = true;
        found[list.Count + 1] = v;
        core::WaitTile& t = list.Add(c);
        t.Unseen = static_cast<int16_t>(std::max(0, 4 - seen[c]));
    }
    const bool oya = q.OyaFlg == 1;
    for (int i = 1; i <= list.Count; ++i) {
        core::WaitTile& t = list.Tiles[static_cast<size_t>(i - 1)];
        t.Ron = Judge(g, found[i].Ron, core::kFourRon, oya, evenRon);
        t.Tumo = Judge(g, found[i].Tumo, core::kFourTumo, oya, evenTumo);
        if (t.Ron.Wins() && furitenRon) t.Ron = core::WinValue{core::WinBlock::Furiten};
        core::BlockIfNoneLeft(t);
    }
    return list;
}

// The drawn tile's hand position on the seat's turn, 0 when it has none (after a call).
int DrawnPos(const Game& g, int h) {
    const PlyInfo& p = g.Ply[h];
    const bool drew = g.Act.HNo == h && g.Act.State == kActSuteTumo;
    if (p.SuteFlg != 1 || !drew || p.TumoPi == 0) return 0;
    for (int i = p.PiSum; i >= 1; --i) {
        if (p.TePi[i] == p.TumoPi) return i;
    }
    return 0;
}

}  // namespace

core::PiMap SeenTiles(const Game& g, int h) {
    core::PiMap seen;
    const PlyInfo& own = g.Ply[h];
    for (int i = 1; i <= own.PiSum; ++i) ++seen[own.TePi[i]];
    for (int s = 1; s <= 4; ++s) {
        const PlyInfo& p = g.Ply[s];
        AddMelds(p, seen);
        for (int i = 1; i <= p.SuteSum; ++i) {
            if (p.SutePiList[i].NakiHNo == 0) ++seen[p.SutePiList[i].Pi];
        }
    }
    for (const WanEntry& w : g.Ba.WanPi) {
        if (w.State == 2 && w.Pi != 0) ++seen[w.Pi];
    }
    return seen;
}

core::WaitList Waits(const Game& g, int h) {
    const PlyInfo& p = g.Ply[h];
    if (p.SuteFlg == 1) {
        const int pos = DrawnPos(g, h);
        return pos == 0 ? core::WaitList{} : WaitsAfterDiscard(g, h, pos);
    }
    if (p.PiSum % 3 != 1 || !g.IsTenpai(p)) return {};
    core::PiMap seen = SeenTiles(g, h);
    // A discard the seat is being offered can still be won on: it is not gone yet.
    if (PassedTo(g, h) < g.Ba.SuteCnt) --seen[g.Queri.SutePi];
    return WaitsOf(g, h, p, seen, FuritenTiles(g, p, PassedFrom(p), PassedTo(g, h)));
}

core::WaitList WaitsAfterDiscard(const Game& g, int h, int pos) {
    const PlyInfo& p = g.Ply[h];
    if (p.SuteFlg != 1 || pos < 1 || pos > p.PiSum) return {};
    const PlyInfo q = AfterDiscard(g, p, pos);
    if (!g.IsTenpai(q)) return {};
    // After the discard only a riichi keeps the tiles let pass since it.
    const int from = q.Reach == 2 ? PassedFrom(q) : g.Ba.SuteCnt + 1;
    return WaitsOf(g, h, q, SeenTiles(g, h), FuritenTiles(g, q, from, g.Ba.SuteCnt));
}

Dim<bool, 14> ReadyDiscards(const Game& g, int h) {
    Dim<bool, 14> ready;
    ready.fill(false);
    const PlyInfo& p = g.Ply[h];
    if (p.SuteFlg != 1) return ready;
    core::PiMap te, all;
    for (int c = 1; c <= core::kMaxCode; ++c) {
        te[c] = p.PiMap[c].Te;
        all[c] = p.PiMap[c].All;
    }
    for (int pos = 1; pos <= p.PiSum; ++pos) {
        const PiCode x = p.TePi[pos];
        if (pos > 1 && p.TePi[pos - 1] == x) {
            ready[pos] = ready[pos - 1];
            continue;
        }
        --te[x];
        --all[x];
        for (PiCode c : core::kAllTiles) {
            if (all[c] < 4 && Completes(te, p.PiSum - 1, c, false)) {
                ready[pos] = true;
                break;
            }
        }
        ++te[x];
        ++all[x];
    }
    return ready;
}

bool IsFuriten(const Game& g, int h) {
    const PlyInfo& p = g.Ply[h];
    PlyInfo q;
    const PlyInfo* hand = &p;
    if (p.SuteFlg == 1) {
        const int pos = DrawnPos(g, h);
        if (pos == 0) return false;
        q = HandWithout(g, p, pos);
        hand = &q;
    }
    if (hand->PiSum % 3 != 1) return false;
    if (hand->TyanFuriten == 1 && g.IsTenpai(*hand)) return true;
    const core::PiMap cnt = FuritenTiles(g, *hand, PassedFrom(*hand), PassedTo(g, h));
    core::PiMap te;
    for (int c = 1; c <= core::kMaxCode; ++c) te[c] = hand->PiMap[c].Te;
    for (PiCode c : core::kAllTiles) {
        if (cnt[c] > 0 && hand->PiMap[c].All < 4 && Completes(te, hand->PiSum, c, false))
            return true;
    }
    return false;
}

}  // namespace quorint
