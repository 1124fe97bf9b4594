#include "table_aids.h"

#include "wait_view.h"

namespace saplomu {

TableAids Aids(const Game& g) {
    TableAids a;
    a.KeepsReady.fill(false);
    if (g.GameMode != 2) return a;
    const bool userTurn = g.PlayState >= 1 && g.PlayState <= 3;
    const bool comTurn = g.PlayState >= 11 && g.PlayState <= 13;
    if (!userTurn && !comTurn) return a;
    a.Dealer = g.ba.Oya;
    a.TurnSide = userTurn ? kUser : kCom;
    a.DiscardDue = g.PlayState == 3;
    // Turns alternate: the last discard is the other side's, unless it was called.
    const PlyDat& last = g.ply[Opp(a.TurnSide)];
    if (last.SuteCnt > 0 && last.KuwarePi[last.SuteCnt] == 0) a.LastDiscardSide = Opp(a.TurnSide);
    if (g.env.ShowDora == 1) {
        for (int i = 1; i <= g.ba.DoraOpen && i <= 5; ++i) ++a.Dora[core::DoraOf(g.ba.DoraPi[i])];
    }
    if (g.env.ShowFuriten == 1) a.Furiten = IsFuriten(g, kUser);
    a.ShowWaits = g.env.ShowWaits == 1;
    if (a.ShowWaits) {
        a.Waits = Waits(g, kUser);
        if (g.PlayState == 2 || g.PlayState == 3) a.KeepsReady = ReadyDiscards(g, kUser);
    }
    return a;
}

}  // namespace saplomu
