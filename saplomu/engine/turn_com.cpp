// The COM's turn: ron on the user's discard, its calls, draw, tsumo and discard.
#include <chrono>

#include "game.h"

namespace saplomu {

PiCode Game::ThinkFor(int side) {
    // ComThink returns the tile to discard.
    ThinkInput in{&ply[side], &ply[Opp(side)], &ba, side, rule.SpYaku};
    // Calls are timed only while thinkTimes is set and holds fewer than kThinkSamples entries;
    // each timed call appends its length in microseconds.
    if (thinkTimes == nullptr || thinkTimes->size() >= kThinkSamples) {
        return brain_[side].ComThink(in, eval_, rng_);
    }
    const auto t0 = std::chrono::steady_clock::now();
    const PiCode d = brain_[side].ComThink(in, eval_, rng_);
    const std::chrono::duration<float, std::micro> dt = std::chrono::steady_clock::now() - t0;
    thinkTimes->push_back(dt.count());
    return d;
}

// Runs COM steps until the phase becomes UserDraw, then returns 0. It returns 1 when the hand ends
// inside the loop: by a COM win, after InitPi, or by the wall running out.
int Game::ComTurn() {
    while (PlayState != Phase::UserDraw) {
        PiCode discard = 0;
        if (PlayState == Phase::ComAnswer) {
            bool won = false;
            // With TumoOnly set, ron is never tried and AgariSide is cleared; the call table is
            // also emptied below, so only a draw can follow.
            if (env.TumoOnly == 0) {
                won = ComAgari(2);
            } else {
                AgariSide = 0;
            }
            if (won) {
                InitPi();
                return 1;
            }
            // A user riichi still pending takes effect now, because its discard passed without
            // ron.
            if (ply[kUser].Reach == kReachChoosing) PlyReach();
            ComBrain& brain = brain_[kCom];
            if (env.TumoOnly == 1) brain.CallTbl = {};
            // With no draws left, ComTumo reaches Tumo, which settles the exhaustive draw and
            // calls InitPi.
            if (ba.TumoRes < 1) {
                ComTumo();
                return 1;
            }
            const PiCode d = LastSute(kUser);
            // CallTbl is indexed by tile code. A value in the chii range is the chii kind, and
            // kPon asks for a pon.
            const int call = brain.CallTbl[d];
            if (call >= kCallChiiLow && call <= kCallChiiHigh) {
                ComChii(d, call);
            } else if (call == kCallPon) {
                ComPon(d);
            } else if (!ComTumo()) {
                return 1;
            }
            // A call leaves ComCallDiscard and a draw leaves ComDiscard, so the next pass takes
            // the matching branch.
            continue;
        }
        if (PlayState == Phase::ComDiscard) {
            if (ComAgari(1)) {
                InitPi();
                return 1;
            }
            if (ply[kCom].Reach != 0) {
                // In riichi the COM discards the last hand place, where Tumo put the drawn tile.
                discard = ply[kCom].TPi[ply[kCom].TPiCnt];
            } else {
                discard = ThinkFor(kCom);
                // A riichi request only marks kReachChoosing. Sute then records this discard as
                // the riichi discard, and Reach charges the stick on the user's next draw or call.
                if (brain_[kCom].ComReachReq == 1) {
                    ply[kCom].Reach = kReachChoosing;
                    view_.Speech(kCom, Call::Reach);
                }
            }
        } else if (PlayState == Phase::ComCallDiscard) {
            discard = ThinkFor(kCom);
        } else {
            core::Fatal("ComTurn() Error !!");
        }
        view_.Pause(0.25);
        ComSute(discard);
        PlayState = Phase::UserDraw;
        DispPlyInst();
        view_.Changed();
    }
    return 0;
}

bool Game::ComTumo() {
    if (!Tumo(kCom)) return false;
    PlayState = Phase::ComDiscard;
    view_.Changed();
    return true;
}

void Game::ComSute(PiCode tile) {
    Sute(kCom, tile);
}

bool Game::ComAgari(int agariMode) {
    if (agariMode == kWinRon) {
        // EvalAgari returns 0 for a valid win. A ron also needs CalMachi to return nonzero and
        // CheckFuriten not to return 1 against the user's river.
        if (EvalAgari(kCom, kWinRon, LastSute(kUser)) != 0) return false;
        MachiDat m;
        PlyDat& com = ply[kCom];
        if (CalMachi(com, 0, m) == 0 || CheckFuriten(com, ply[kUser], m) == 1) return false;
        view_.Speech(kCom, Call::Ron);
    } else {
        if (EvalAgari(kCom, kWinTumo, 0) != 0) return false;
        view_.Speech(kCom, Call::Tsumo);
    }
    AgariSide = kCom;
    // The hand is revealed before SetAgariScore; ComTurn calls InitPi afterwards.
    view_.Draw(DrawPart::Reveal, kCom);
    SetAgariScore();
    return true;
}

void Game::ComPon(PiCode tile) {
    PlyDat& p = ply[kCom];
    view_.Speech(kCom, Call::Pon);
    // A pon the hand cannot make stops the program; PlyKuware then takes the user's discard out of
    // the river.
    if (!TakePon(p, tile)) core::Fatal("ComPon() Error !!");
    PlyKuware();
    handShow[kCom] = HandShow::Full;
    view_.Draw(DrawPart::ComHand, kCom);
    PlayState = Phase::ComCallDiscard;
    view_.Changed();
}

void Game::ComChii(PiCode tile, int chiiKind) {
    PlyDat& p = ply[kCom];
    // For example, tile 25 with chiiKind 2 gives low 24: 24 and 26 leave the hand, and the meld is
    // stored as 24 with 25 taken.
    const PiCode low = static_cast<PiCode>(tile - (chiiKind - 1));
    view_.Speech(kCom, Call::Chii);
    for (int k = 0; k < 3; ++k) {
        const PiCode t = static_cast<PiCode>(low + k);
        if (t == tile) continue;
        if (!RemoveFromHand(p, t)) core::Fatal("ComChii() Error !!");
    }
    // Hand tiles are removed before this four-meld check.
    if (p.MtCnt >= 4) core::Fatal("ComChii() Error !!");
    PlyKuware();
    ++p.MtCnt;
    p.MtPi[p.MtCnt] = low;
    p.MtKind[p.MtCnt] = kMtChii;
    p.MtNakiPi[p.MtCnt] = tile;
    p.MtLast = p.MtCnt;
    p.NakiFlg = 1;
    handShow[kCom] = HandShow::Full;
    view_.Draw(DrawPart::ComHand, kCom);
    PlayState = Phase::ComCallDiscard;
    view_.Changed();
}

}  // namespace saplomu
