#include "table_aids.h"

#include "wait_view.h"

namespace quorint {

TableAids Aids(const Game& g) {
    TableAids a;
    a.KeepsReady.fill(false);
    if (g.Ba.Phase != 2) return a;
    a.Dealer = g.Ba.Oya;
    // Between a discard and the next draw the discarder still holds the turn.
    a.TurnSeat = g.Act.HNo != 0 ? g.Act.HNo : g.Queri.Pending == 1 ? g.Queri.SuteHNo : 0;
    a.DiscardDue = g.Act.HNo == 1 && g.Act.State == kActSuteNaki;
    for (int s = 1; s <= 4; ++s) {
        const PlyInfo& p = g.Ply[s];
        if (p.SuteSum > 0 && p.LastSuteIdx == g.Ba.SuteCnt &&
            p.SutePiList[p.SuteSum].NakiHNo == 0) {
            a.LastDiscardSeat = s;
        }
    }
    if (g.Set.ShowDora == 1) a.Dora = g.Ba.DoraMap;
    if (g.Set.ShowFuriten == 1) a.Furiten = IsFuriten(g, 1);
    a.ShowWaits = g.Set.ShowWaits == 1;
    if (a.ShowWaits) {
        a.Waits = Waits(g, 1);
        if (g.Waiting() == Game::UserWait::Discard) a.KeepsReady = ReadyDiscards(g, 1);
        // In riichi only the drawn tile may go.
        const PlyInfo& p = g.Ply[1];
        if (p.Reach == 2) {
            for (int i = 1; i < p.PiSum; ++i) a.KeepsReady[i] = false;
        }
    }
    return a;
}

}  // namespace quorint
