/*
 * Drives the calculator's states: PushAgari checks the entered hand and marks which hand slots
 * could be the winning tile, ChooseWinTile takes one of them, and ExeAgari evaluates it and keeps
 * the result. dat and used are set in PushAgari and carry the win situation to the later steps.
 * ChooseWinTile therefore only acts after a PushAgari that returned Choosing.
 */
#include "calculator.h"

#include "core/score.h"

namespace dravelo {

void Calculator::Reset() {
    ResetInSide(entry.InSide);
    ClearHand(entry);
    CalState = kStateEntry;
}

int Calculator::CheckAgari(const AgariDat& d, const AgariInSide& u) {
    return ev_.CheckAgari(MakeAgariSit(entry, d, u, env.Beginner != 0, rules));
}

PushResult Calculator::PushAgari(int agariKind) {
    // Pressed outside the entry state, the button acts as a release: it returns to entry and
    // clears the candidate marks.
    if (CalState != kStateEntry) {
        CalState = kStateEntry;
        ClearDimInt(entry.TPi.Cand);
        return PushResult::Released;
    }
    if (HandSize(entry) != 14) return PushResult::Incomplete;
    CalState = kStateChoose;
    dat.AgariKind = static_cast<int16_t>(agariKind);
    dat.ZaKaze = entry.InSide.ZaKaze;
    dat.FuriZaKaze = static_cast<int16_t>(DiscarderSeat(dat.ZaKaze, entry.InSide.Furikomi));
    used = SetInSide(entry.InSide, entry.Mt, dat);
    // Without riichi at most four dora may be entered; on a violation the state returns to entry.
    if (used.ReachKind == 0 && entry.Dora.Sum >= 5) {
        CalState = kStateEntry;
        return PushResult::DoraLimit;
    }
    ClearDimInt(entry.TPi.Cand);
    int found = 0;
    // Each tile code is evaluated once, so a hand holding the same tile in three slots runs one
    // check and marks all three slots.
    PiMap tried;  // per code: 0 untried, 1 wins, 2 does not
    for (int s = 1; s <= entry.TPi.ListLen; ++s) {
        const PiCode pi = entry.TPi.List[s];
        if (tried[pi] == 0) {
            AgariDat d = dat;
            d.AgariPi = pi;
            tried[pi] = CheckAgari(d, used) == 0 ? 1 : 2;
        }
        if (tried[pi] == 1) {
            entry.TPi.Cand[s] = 1;
            ++found;
        }
    }
    if (found == 0) {
        CalState = kStateEntry;
        return PushResult::NoWin;
    }
    ClearDimInt(entry.Dora.Sel);
    return PushResult::Choosing;
}

bool Calculator::ChooseWinTile(int slot) {
    // Only a marked slot in state 2 is taken, and afterwards it is the only marked slot.
    if (CalState != kStateChoose || slot < 1 || slot > entry.TPi.ListLen) return false;
    if (!entry.TPi.Cand[slot]) return false;
    ClearDimInt(entry.TPi.Cand);
    entry.TPi.Cand[slot] = 1;
    dat.AgariPi = entry.TPi.List[slot];
    ExeAgari();
    return true;
}

PushResult Calculator::ReplayStored() {
    // The state is forced to entry so that PushAgari recomputes instead of releasing. The stored
    // tile is then matched to the first slot that holds it.
    const PiCode stored = dat.AgariPi;
    CalState = kStateEntry;
    const PushResult r = PushAgari(dat.AgariKind);
    if (r != PushResult::Choosing) return r;
    for (int s = 1; s <= entry.TPi.ListLen; ++s) {
        if (entry.TPi.List[s] == stored) {
            ChooseWinTile(s);
            break;
        }
    }
    return r;
}

void Calculator::ExeAgari() {
    CalState = kStateResult;
    // The result is reset first, so a failing check leaves an empty result while the state is
    // still 3.
    result = AgariResult{};
    if (CheckAgari(dat, used) == 0) {
        result.Nml = ev_.NmlCand[0];
        result.Man = ev_.ManCand[0];
        result.Summary = ev_.Summary;
        core::Payment pay;
        // Summary.Kind 1 takes the yakuman payments and any other kind the normal ones; a tsumo
        // passes 0 as the discarder.
        if (result.Summary.Kind == 1) {
            pay = {result.Man.TotalScore, result.Man.OyaPay, result.Man.KoPay};
        } else {
            pay = {result.Nml.TotalScore, result.Nml.OyaPay, result.Nml.KoPay};
        }
        const bool tumo = dat.AgariKind == 1;
        result.ScoreChange = core::CalScorePM<4>(pay, entry.InSide.Tumiboo, used.Reachboo,
                                                 dat.ZaKaze, tumo ? 0 : dat.FuriZaKaze, 1, false);
    }
    SquMode = 1;
}

}  // namespace dravelo
