#include "wait_view.h"

#include <algorithm>

namespace saplomu {
namespace {

// The opponent's newest discard waits for this side's answer: it has not passed yet.
bool Offered(const Game& g, int side) {
    return g.PlayState == (side == kUser ? Phase::UserDraw : Phase::ComAnswer);
}

// The side's hand tile drawn this turn (the last position), 0 when it has none.
int DrawnPos(const Game& g, int side) {
    const PlyDat& p = g.ply[side];
    return p.TPiCnt % 3 == 2 && g.handShow[side] == HandShow::Drawn ? p.TPiCnt : 0;
}

// Own discards and, in riichi, the opponent's discards since the riichi up to `to`.
PiMap FuritenTiles(const PlyDat& p, const PlyDat& opp, int to) {
    PiMap cnt;
    for (int i = 1; i <= p.SuteCnt; ++i) ++cnt[p.SutePi[i]];
    if (p.Reach > 0) {
        for (int i = p.ReachCnt[2] + 1; i <= to; ++i) ++cnt[opp.SutePi[i]];
    }
    return cnt;
}

core::WinValue Judge(Evaluation& ev, const PlyDat& hand, int kind, PiCode c, const EvalTable& t) {
    PlyDat copy = hand;
    core::WinValue v;
    if (ev.CheckAgari(copy, kind, c, t) != 0) {
        v.Block = core::WinBlock::NoYaku;
    } else if (ev.Man().ManBai > 0) {
        v.Yakuman = true;
        v.Han = ev.Man().ManBai;
        v.Points = ev.Man().TotalScore;
    } else {
        v.Han = ev.Nml().HanTotal;
        v.Points = ev.Nml().TotalScore;
    }
    return v;
}

// The waits of a waiting hand (3k + 1 tiles) with the tiles in the side's sight and
// those that make it furiten for a ron.
core::WaitList WaitsOf(const Game& g, int side, const PlyDat& hand, const PiMap& seen,
                       const PiMap& furiten) {
    core::WaitList list;
    MachiDat m;
    if (CalMachi(hand, 0, m) == 0) return list;
    const PlyDat& o = g.ply[Opp(side)];
    EvalTable t{&g.ba, side, o.ZaKaze, o.MtCnt, g.rule.SpYaku};
    t.ura = false;  // not known before the win
    Evaluation ev;
    bool furitenRon = false;
    for (PiCode c : core::kAllTiles) furitenRon = furitenRon || (m.m[c] == 1 && furiten[c] > 0);
    for (PiCode c : core::kAllTiles) {
        if (m.m[c] != 1) continue;
        core::WaitTile& w = list.Add(c);
        w.Unseen = static_cast<int16_t>(std::max(0, 4 - seen[c]));
        w.Ron = Judge(ev, hand, kWinRon, c, t);
        w.Tumo = Judge(ev, hand, kWinTumo, c, t);
        if (w.Ron.Wins() && furitenRon) w.Ron = core::WinValue{core::WinBlock::Furiten};
        core::BlockIfNoneLeft(w);
    }
    return list;
}

// The side's record once hand tile pos is discarded.
PlyDat AfterDiscard(const PlyDat& p, int pos) {
    PlyDat q = p;
    const PiCode pi = q.TPi[pos];
    q.TPi[pos] = 0;
    SortHand(q);
    if (q.SuteCnt < kSuteMax) q.SutePi[++q.SuteCnt] = pi;
    q.Rinshan = 0;
    return q;
}

}  // namespace

PiMap SeenTiles(const Game& g, int side) {
    PiMap seen = CountPly(g.ply[side]).all;
    const PiMap oppMelds = CountPly(g.ply[Opp(side)]).meld;
    for (int c = 1; c <= core::kMaxCode; ++c) seen[c] = static_cast<int16_t>(seen[c] + oppMelds[c]);
    for (int s : {kUser, kCom}) {
        const PlyDat& p = g.ply[s];
        for (int i = 1; i <= p.SuteCnt; ++i) {
            if (p.KuwarePi[i] == 0) ++seen[p.SutePi[i]];
        }
    }
    for (int i = 1; i <= g.ba.DoraOpen; ++i) ++seen[g.ba.DoraPi[i]];
    return seen;
}

core::WaitList Waits(const Game& g, int side) {
    const PlyDat& p = g.ply[side];
    if (p.TPiCnt % 3 == 2) {
        const int pos = DrawnPos(g, side);
        return pos == 0 ? core::WaitList{} : WaitsAfterDiscard(g, side, pos);
    }
    const PlyDat& o = g.ply[Opp(side)];
    const bool offered = Offered(g, side) && o.SuteCnt > 0;
    PiMap seen = SeenTiles(g, side);
    // A discard the side is being offered can still be won on: it is not gone yet.
    if (offered && o.KuwarePi[o.SuteCnt] == 0) --seen[o.SutePi[o.SuteCnt]];
    return WaitsOf(g, side, p, seen, FuritenTiles(p, o, o.SuteCnt - (offered ? 1 : 0)));
}

core::WaitList WaitsAfterDiscard(const Game& g, int side, int pos) {
    const PlyDat& p = g.ply[side];
    if (p.TPiCnt % 3 != 2 || pos < 1 || pos > p.TPiCnt) return {};
    const PlyDat q = AfterDiscard(p, pos);
    const PlyDat& o = g.ply[Opp(side)];
    return WaitsOf(g, side, q, SeenTiles(g, side), FuritenTiles(q, o, o.SuteCnt));
}

Dim<bool, kHandMax> ReadyDiscards(const Game& g, int side) {
    Dim<bool, kHandMax> ready;
    ready.fill(false);
    const PlyDat& p = g.ply[side];
    if (p.TPiCnt % 3 != 2) return ready;
    MachiDat m;
    for (int pos = 1; pos <= p.TPiCnt; ++pos) {
        const PiCode x = p.TPi[pos];
        if (pos > 1 && p.TPi[pos - 1] == x) {
            ready[pos] = ready[pos - 1];
            continue;
        }
        ready[pos] = CalMachi(p, x, m) == 1;
    }
    return ready;
}

bool IsFuriten(const Game& g, int side) {
    const PlyDat& p = g.ply[side];
    PlyDat before = p;
    if (p.TPiCnt % 3 == 2) {
        const int pos = DrawnPos(g, side);
        if (pos == 0) return false;
        before.TPi[pos] = 0;
        SortHand(before);
    }
    MachiDat m;
    if (CalMachi(before, 0, m) == 0) return false;
    const PlyDat& o = g.ply[Opp(side)];
    const bool offered = Offered(g, side) && o.SuteCnt > 0;
    const PiMap cnt = FuritenTiles(before, o, o.SuteCnt - (offered ? 1 : 0));
    for (PiCode c : core::kAllTiles) {
        if (m.m[c] == 1 && cnt[c] > 0) return true;
    }
    return false;
}

}  // namespace saplomu
