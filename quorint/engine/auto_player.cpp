/*
 * Answers, for seat 1, whatever the game waits for, using the same menu and click entry points as
 * the user, so a whole game can run without input. Claims try ron, then pon, then chii. Chii and
 * kan picks click the tile that marks the choice. Discard turns try a tsumo win, keep a riichi
 * hand going, and otherwise ask PlyThink.
 */
#include "auto_player.h"

#include <chrono>

namespace quorint {

void AutoPlayer::PlayGame() {
    while (g_.GameRunning() && Step()) {
    }
}

bool AutoPlayer::Step() {
    PlyInfo& p = g_.Ply[1];
    switch (g_.Waiting()) {
        case Game::UserWait::None:
            return false;
        case Game::UserWait::Claim: {
            const PiCode pi = g_.Queri.SutePi;
            const NakiOptEntry& e = p.NakiOpt[pi];
            const ComInfo& ci = g_.Com[1];
            if (e.RonFlg == 1 && g_.CheckActRon(1, 0, 0, true) == 1) {
                g_.MenuAgari();
            } else if (g_.Ba.RestPiSum > 0 && ci.PonWish[pi] == 1 && e.PonOk == 1) {
                g_.MenuPon();
            } else if (g_.Ba.RestPiSum > 0 && g_.Queri.SuteHNo == 4 && ci.ChiiWish[pi] >= 1 &&
                       e.ChiiOk[ci.ChiiWish[pi]] == 1) {
                g_.MenuChii();
            } else {
                g_.ClickElsewhere();
            }
            return true;
        }
        case Game::UserWait::ChiiPick: {
            const PiCode pi = g_.Queri.SutePi;
            int kind = g_.Com[1].ChiiWish[pi];
            // A wished run that is out of range or not allowed falls back to the kind that NakiOpt
            // offers.
            if (kind < 1 || kind > 3 || p.NakiOpt[pi].ChiiOk[kind] == 0)
                kind = p.NakiOpt[pi].ChiiKind;
            // The tile whose mark selects the run: two above, one beside, two below.
            const PiCode key = static_cast<PiCode>(kind == 1   ? pi + 2
                                                   : kind == 2 ? pi + 1
                                                               : pi - 2);
            // Example: a discard of 23 with kind 3 clicks tile 21.
            g_.ClickHandTile(Game::FindPi(p, key));
            return true;
        }
        case Game::UserWait::KanPick: {
            const KanSelOption& o = g_.KanSel.Opt[1];
            g_.ClickHandTile(Game::FindPi(p, o.Pi));
            return true;
        }
        case Game::UserWait::Discard:
            break;
    }
    if (g_.Act.State == kActSuteTumo && g_.CheckActTumo(1) == 1) {
        g_.MenuAgari();
        return true;
    }
    // Once riichi stands, the hand only discards the tile in its last position, or makes a kan on
    // the drawn tile when its KanOpt entry is 4.
    if (p.Reach == 2) {
        if (g_.Act.State == kActSuteTumo && p.KanOpt[p.TumoPi] == 4) {
            g_.MenuKan();
        } else {
            g_.ClickHandTile(p.PiSum);
        }
        return true;
    }
    // Only the PlyThink call is timed.
    const auto start = std::chrono::steady_clock::now();
    const ThinkResult t = g_.PlyThink(1, g_.Act.State);
    if (TimeDecisions) {
        DecisionMicros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    if (t.KanPi != 0) {
        g_.MenuKan();
        // If the menu leaves a choice of kan open, the tile PlyThink chose is clicked.
        if (g_.Waiting() == Game::UserWait::KanPick) g_.ClickHandTile(Game::FindPi(p, t.KanPi));
        return true;
    }
    // MenuReach has to come before the discard click.
    if (t.ReachFlg == 1) g_.MenuReach();
    g_.ClickHandTile(Game::FindPi(p, t.SutePi));
    return true;
}

}  // namespace quorint
