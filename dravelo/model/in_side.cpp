/*
 * Derives the situation used for a win from the entered one, dropping settings that the melds or
 * the win kind rule out.
 */
#include "in_side.h"

#include "core/first_turn_riichi.h"

namespace dravelo {

int DiscarderSeat(int seat, int furikomi) {
    switch (furikomi) {
        case 1:
            // For example, seat 1 gives 4 for 上家, 3 for 対家 and 2 for 下家.
            return (seat + 2) % 4 + 1;
        case 2:
            return (seat + 1) % 4 + 1;
        default:
            return seat % 4 + 1;
    }
}

AgariInSide SetInSide(const InSideDat& in, const MtSet& mt, const AgariDat& dat) {
    AgariInSide a;
    const bool tumo = dat.AgariKind == 1;
    a.TkKind = in.TkKind;
    // TkKind 1 is dropped with any meld, 暗槓 included; TkKind 3 is dropped on a ツモ without a kan.
    if (a.TkKind == 1 && in.MtFlg) a.TkKind = 0;
    if (a.TkKind == 3 && tumo && !HasKan(mt)) a.TkKind = 0;

    // With an open meld, riichi and 一発 stay 0.
    if (!in.NakiFlg) {
        a.ReachKind = in.ReachKind;
        a.Ippatu = a.ReachKind == 0 ? 0 : in.Ippatu;
        if (a.ReachKind == 2 && HasAnKan(mt)) a.Ippatu = 0;
        switch (a.TkKind) {
            case 1:
                core::FirstTurnRiichi(tumo, dat.FuriZaKaze, dat.ZaKaze, a.ReachKind, a.Ippatu);
                break;
            case 2:
                if (a.ReachKind == 2) a.Ippatu = 0;
                break;
            case 3:
                if (tumo || a.ReachKind == 2) a.Ippatu = 0;
                break;
            default:
                break;
        }
    }
    a.Reachboo = in.Reachboo;
    // A declared riichi means at least one stick.
    if (a.ReachKind > 0 && a.Reachboo == 0) a.Reachboo = 1;
    return a;
}

}  // namespace dravelo
