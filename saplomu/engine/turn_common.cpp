// Draws, discards, riichi taking effect and called discards, the same for both sides.
#include "game.h"

namespace saplomu {

PiCode Game::LastSute(int side) const {
    const PlyDat& p = ply[side];
    // Returns the river's final entry even if it was called, and 0 for an empty river.
    return p.SuteCnt > 0 ? p.SutePi[p.SuteCnt] : 0;
}

// False when the wall gave no tile: the hand has ended by exhaustive draw.
bool Game::Tumo(int side) {
    // The wall is checked first, so a pending riichi is not applied when the hand ends by
    // exhaustive draw.
    if (ba.TumoRes <= 0) {
        Ryuukyoku();
        InitPi();
        return false;
    }
    // The opponent's pending riichi takes effect once a draw shows its discard was not won on.
    if (ply[Opp(side)].Reach == kReachChoosing) Reach(Opp(side));
    PlyDat& p = ply[side];
    // Rinshan 1 marks the replacement draw after a kan. It becomes 2 and leaves the opponent's
    // discard mark as it is; Sute sets 2 back to 0.
    if (p.Rinshan == 1) {
        p.Rinshan = 2;
    } else {
        suteMarked[Opp(side)] = 0;
        view_.Draw(side == kUser ? DrawPart::ComRiver : DrawPart::PlyRiver, Opp(side));
    }
    ++ba.WanPtr;
    --ba.TumoRes;
    // TumoLeft is half the shared count, rounded down; for example, 17 left gives 8.
    p.TumoLeft = static_cast<int16_t>(ba.TumoRes / 2);
    view_.Draw(DrawPart::Info);
    if (p.TPiCnt >= kHandMax) core::Fatal("Tumo() Error !!");
    // The drawn tile is appended at TPiCnt, the place later read as the drawn tile.
    p.TPi[++p.TPiCnt] = ba.WanPi[ba.WanPtr];
    handShow[side] = HandShow::Drawn;
    view_.Draw(side == kUser ? DrawPart::PlyHand : DrawPart::ComHand, side);
    return true;
}

void Game::Sute(int side, PiCode tile) {
    PlyDat& p = ply[side];
    if (p.SuteCnt >= kSuteMax) core::Fatal("Sute() Error !!");
    p.SutePi[++p.SuteCnt] = tile;
    suteMarked[side] = 1;
    // Under kReachChoosing this discard becomes the riichi discard; Reach itself runs later, on
    // the opponent's draw or call.
    if (p.Reach == kReachChoosing) {
        reachSute[side] = p.SuteCnt;
        view_.Draw(DrawPart::ReachMark, side);
    }
    if (!RemoveFromHand(p, tile)) core::Fatal("Sute() Error !!");
    if (p.Rinshan == 2) p.Rinshan = 0;
    handShow[side] = HandShow::Discarded;
    view_.Draw(side == kUser ? DrawPart::PlyRiver : DrawPart::ComRiver, side);
    view_.Draw(side == kUser ? DrawPart::PlyHand : DrawPart::ComHand, side);
}

void Game::Reach(int side) {
    PlyDat& p = ply[side];
    const PlyDat& o = ply[Opp(side)];
    // Double riichi needs the declaring discard to be the side's first, with no meld on either
    // side. ReachCnt then records both river lengths and both meld counts.
    const bool first = p.SuteCnt == 1 && p.MtCnt == 0 && o.MtCnt == 0;
    p.Reach = first ? kReachDouble : kReachOn;
    p.ReachCnt[1] = p.SuteCnt;
    p.ReachCnt[2] = o.SuteCnt;
    p.ReachCnt[3] = ply[kUser].MtCnt;
    p.ReachCnt[4] = ply[kCom].MtCnt;
    // The stick moves from the score into Reachboo, keeping the total that CheckTable tests.
    ++ba.Reachboo;
    p.Score -= 1000;
    view_.Draw(DrawPart::ReachStick, side);
    view_.Draw(DrawPart::Info);
}

// The opponent takes the side's last discard: it leaves the river.
void Game::Kuware(int side) {
    PlyDat& p = ply[side];
    ++p.KuwareCnt;
    // A nonzero KuwarePi at the last index hides the tile from the river and from CheckTable's
    // count; SutePi still holds it.
    p.KuwarePi[p.SuteCnt] = p.SutePi[p.SuteCnt];
    suteMarked[side] = 0;
    view_.Draw(side == kUser ? DrawPart::PlyRiver : DrawPart::ComRiver, side);
}

void Game::PlyReach() {
    Reach(kUser);
}
void Game::ComReach() {
    Reach(kCom);
}
void Game::PlyKuware() {
    Kuware(kUser);
}
void Game::ComKuware() {
    Kuware(kCom);
}

}  // namespace saplomu
