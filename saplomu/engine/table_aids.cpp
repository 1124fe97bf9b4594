/*
 * Builds the read-only help snapshot for the table from a const Game. Outside a hand, or when
 * neither side is to act, it returns the defaults with every KeepsReady place false. Otherwise it
 * fills the dealer, the side to act and the last discard's owner. The dora counts, furiten and
 * waits are filled only when their env switch equals 1.
 */
#include "table_aids.h"

#include "wait_view.h"

namespace saplomu {

TableAids Aids(const Game& g) {
    TableAids a;
    a.KeepsReady.fill(false);
    if (g.GameMode != GameStage::Playing) return a;
    const bool userTurn = IsUserPhase(g.PlayState);
    const bool comTurn = IsComPhase(g.PlayState);
    if (!userTurn && !comTurn) return a;
    a.Dealer = g.ba.Oya;
    a.TurnSide = userTurn ? kUser : kCom;
    a.DiscardDue = g.PlayState == Phase::UserCallDiscard;
    // Turns alternate: the last discard is the other side's, unless it was called.
    const PlyDat& last = g.ply[Opp(a.TurnSide)];
    // A called discard has a nonzero KuwarePi at its index, so it leaves LastDiscardSide at 0.
    if (last.SuteCnt > 0 && last.KuwarePi[last.SuteCnt] == 0) a.LastDiscardSide = Opp(a.TurnSide);
    if (g.env.ShowDora == 1) {
        for (int i = 1; i <= g.ba.DoraOpen && i <= 5; ++i) ++a.Dora[core::DoraOf(g.ba.DoraPi[i])];
    }
    if (g.env.ShowFuriten == 1) a.Furiten = IsFuriten(g, kUser);
    a.ShowWaits = g.env.ShowWaits == 1;
    if (a.ShowWaits) {
        a.Waits = Waits(g, kUser);
        if (g.PlayState == Phase::UserDiscard || g.PlayState == Phase::UserCallDiscard)
            a.KeepsReady = ReadyDiscards(g, kUser);
        // In riichi only the drawn tile may go.
        const PlyDat& p = g.ply[kUser];
        if (p.Reach > 0) {
            // Place TPiCnt, where the drawn tile sits, keeps its mark; every earlier place is
            // cleared.
            for (int i = 1; i < p.TPiCnt; ++i) a.KeepsReady[i] = false;
        }
    }
    return a;
}

}  // namespace saplomu
