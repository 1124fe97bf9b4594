/*
 * Drives the user's seat through the same Game entry points the UI would use: menu actions, hand
 * clicks and table clicks. The brain that Game keeps for the user side makes the choices. Act
 * dispatches on PlayState, treating UserDraw as a decision on calling and any other user phase as
 * the user's own turn. PlayGame runs Act until GameMode returns to None, and stops fatally if the
 * game waits on the user with nothing to do.
 */
#include "auto_player.h"

namespace saplomu {

bool AutoPlayer::PlayGame() {
    if (!g_.StartGame()) return false;
    while (g_.GameMode != GameStage::None) {
        if (!Act()) core::Fatal("AutoPlayer: the user has nothing to do");
    }
    return true;
}

bool AutoPlayer::WantKan() {
    return kanChance_ > 0 && std::uniform_int_distribution<int>(1, 100)(g_.Rng()) <= kanChance_;
}

void AutoPlayer::Discard(PiCode tile) {
    const PlyDat& p = g_.ply[kUser];
    for (int i = 1; i <= p.TPiCnt; ++i) {
        if (p.TPi[i] == tile) {
            g_.PlyPiMouseDown(i, MouseButton::Left);
            return;
        }
    }
    g_.PlyPiMouseDown(p.TPiCnt, MouseButton::Left);
}

void AutoPlayer::Called() {
    const ActionFlags a = g_.SetMenu();
    // f[1] to f[5] are paired below with chii, pon, kan, reach and agari; agari is taken whenever
    // offered.
    if (a.f[5]) {
        g_.MenuAgari();
        return;
    }
    const PlyDat& com = g_.ply[kCom];
    // State 1 also follows the user's own kan, before the COM has discarded.
    const PiCode d = com.SuteCnt > 0 ? com.SutePi[com.SuteCnt] : 0;
    const int call = d != 0 ? g_.Brain(kUser).CallTbl[d] : 0;
    if (a.f[3] && WantKan()) {
        g_.MenuKan();
    } else if (a.f[2] && call == kCallPon) {
        g_.MenuPon();
    } else if (a.f[1] && call >= kCallChiiLow && call <= kCallChiiHigh) {
        g_.MenuChii();
        if (g_.ChiiSelect) {
            // Point at a tile of the wanted run: low discard -> +2, middle -> +1, high -> -2.
            const int off = call == kCallChiiLow ? 2 : call == kCallChiiMid ? 1 : -2;
            const int pos = g_.chii.posOf[off];
            g_.PlyPiMouseMove(pos);
            g_.PlyPiMouseDown(pos, MouseButton::Left);
        }
    } else {
        g_.TableMouseDown(MouseButton::Left);
    }
}

void AutoPlayer::OwnTurn() {
    const PlyDat& p = g_.ply[kUser];
    if (g_.PlayState == Phase::UserDiscard) {
        const ActionFlags a = g_.SetMenu();
        if (a.f[5]) {
            g_.MenuAgari();
            return;
        }
        if (a.f[3] && WantKan()) {
            g_.MenuKan();
            if (g_.KanSelect) {
                // When the game asks which kan to make, the first tile of the first candidate is
                // pointed at and clicked.
                const int pos = g_.kan.cand[1].pos[1];
                g_.PlyPiMouseMove(pos);
                g_.PlyPiMouseDown(pos, MouseButton::Left);
            }
            return;
        }
        if (p.Reach > 0) {
            g_.PlyPiMouseDown(p.TPiCnt, MouseButton::Left);
            return;
        }
        const PiCode d = g_.ThinkFor(kUser);
        // Reach is declared only when the user-side ComThink requested it and the menu offers it,
        // just before the discard.
        if (g_.Brain(kUser).ComReachReq == 1 && a.f[4]) g_.MenuReach();
        Discard(d);
        return;
    }
    Discard(g_.ThinkFor(kUser));
}

bool AutoPlayer::Act() {
    if (!g_.UserToAct()) return false;
    if (g_.PlayState == Phase::UserDraw) {
        Called();
    } else {
        OwnTurn();
    }
    return true;
}

}  // namespace saplomu
