// The question on every discard: who takes it, by priority ron, pon or kan, chii.
#include <string>

#include "game.h"
#include "seat.h"

namespace quorint {

// A discard by another seat that gives seat 1 an option takes two calls. The first shows the menu,
// sets UserAsked and returns. The next finds UserAsked set, clears it and reads seat 1's Decide
// entries.
void Game::QueriAct() {
    Queri.NakiHNo = 0;
    Queri.NakiState = 0;
    const int from = Queri.SuteHNo;
    const PiCode pi = Queri.SutePi;
    NakiOptEntry& uopt = Ply[1].NakiOpt[pi];

    if (from != 1) {
        if (Queri.UserAsked != 0) {
            screen_.DispIndicate(0);
            Queri.UserAsked = 0;
        } else {
            uopt.RonFlg = static_cast<int16_t>(CheckActRon(1));
            const bool calls = Ba.RestPiSum > 0;
            NakiMenuFlg.fill(0);
            // Seat 1 may chii only from seat 4. Calls need tiles left in the wall, but ron does
            // not.
            NakiMenuFlg[1] = calls && from == 4 && uopt.ChiiCnt > 0;
            NakiMenuFlg[2] = calls && uopt.PonOk == 1;
            NakiMenuFlg[3] = calls && uopt.KanOk == 1;
            NakiMenuFlg[5] = uopt.RonFlg;
            if (NakiMenuFlg[1] || NakiMenuFlg[2] || NakiMenuFlg[3] || NakiMenuFlg[5]) {
                // Cleared so a choice from an earlier discard cannot carry over.
                uopt.Decide.fill(0);
                Queri.UserAsked = 1;
                screen_.DispIndicate(1);
                return;
            }
        }
    }

    Dim<std::string, 4> line;  // the claim line of each seat
    int lines = 0;
    Queri.RonCnt = 0;
    Queri.RonList.fill(0);
    int ponKan = 0, ponKanState = 0, chii = 0;
    // The three other seats in turn order after the discarder. Computer seats are checked for ron
    // live, otherwise their preset Decide entry against this discarder is used.
    for (int k = 2; k <= 4; ++k) {
        const int h = NextHNo(from, k);
        int claim;
        if (h != 1) {
            claim = CheckActRon(h) ? int{kDecRon} : int{Ply[h].NakiOpt[pi].Decide[from]};
        } else {
            claim = uopt.Decide[from];
        }
        const std::string& name = Ply[h].Name;
        if (claim == kDecRon) {
            screen_.DispSerifu(h, 6);
            line[h] = "●" + name + "さんのロン";
            Queri.RonList[++Queri.RonCnt] = static_cast<int16_t>(h);
        } else if ((claim == kDecPon || claim == kDecKan) && Ba.RestPiSum > 0) {
            screen_.DispSerifu(h, claim == kDecPon ? 2 : 3);
            line[h] = "●" + name + (claim == kDecPon ? "さんのポン" : "さんのカン");
            // Only the first pon or kan claimer in turn order is kept.
            if (ponKan == 0) {
                ponKan = h;
                ponKanState = claim;
            }
        } else if (claim == kDecChii && Ba.RestPiSum > 0) {
            screen_.DispSerifu(h, 1);
            line[h] = "●" + name + "さんのチー";
            chii = h;
        } else {
            continue;
        }
        ++lines;
    }
    // One pause if anyone claimed at all.
    if (lines > 0) Wait(1, true);

    // Shown only when two or more seats claimed. Claims are listed from the discarder in turn
    // order, followed by the one carried out.
    auto conflict = [&](const std::string& carried) {
        if (lines < 2) return;
        std::string msg;
        for (int k = 1; k <= 4; ++k) {
            const int h = NextHNo(from, k);
            if (!line[h].empty()) msg += line[h] + "\n";
        }
        msg += "\n以上が重なりました。\n優先順位から以下を実行します。\n\n" + carried;
        screen_.Notice(msg, "☆☆ お知らせ ☆☆", NoticeKind::Plain);
    };

    // With one or two rons, the first in turn order after the discarder takes the tile. Three rons
    // end the hand as 三家和.
    if (Queri.RonCnt == 1 || Queri.RonCnt == 2) {
        Queri.NakiHNo = Queri.RonList[1];
        Queri.NakiState = kActRon;
        conflict(line[Queri.NakiHNo]);
        return;
    }
    if (Queri.RonCnt == 3) {
        conflict("三家和による流局");
        Queri.NakiHNo = 0;
        Queri.NakiState = kActRyuukyoku;
        Agari.RkKind = kRkSanchahou;
        return;
    }
    // A declared riichi takes force only here, after no ron took the declaring discard. Pon or kan
    // then outranks chii.
    if (Ply[from].Reach == 1) PlyReachSet(from);
    if (ponKan > 0) {
        Queri.NakiHNo = static_cast<int16_t>(ponKan);
        Queri.NakiState = static_cast<int16_t>(ponKanState == kDecPon ? kActPon : kActMinkan);
        conflict(line[ponKan]);
        return;
    }
    if (chii > 0) {
        Queri.NakiHNo = static_cast<int16_t>(chii);
        Queri.NakiState = kActChii;
        ChiiReq = ChiiRequest{};
        // A computer seat uses its stored kind. Seat 1 with one option takes it; with several, the
        // selection is opened and UserAsked 2 returns with ChiiKind not yet set.
        if (chii != 1) {
            Queri.ChiiKind = Ply[chii].NakiOpt[pi].ChiiKind;
        } else if (uopt.ChiiCnt == 1) {
            Queri.ChiiKind = uopt.ChiiKind;
        } else {
            screen_.DispSerifu(0, 0);
            SetChiiSelect();
            Queri.UserAsked = 2;
        }
        return;
    }
    // Checked after the riichi above takes force, so the declaring discard itself counts toward
    // the four-riichi draw.
    if (CheckRyuukyoku(5)) {
        Queri.NakiState = kActRyuukyoku;
        Agari.RkKind = kRkSuuReach;
    }
}

}  // namespace quorint
