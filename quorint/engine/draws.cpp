// Hands that end without a winner, and the 流し満貫 check.
#include <string>

#include "game.h"
#include "game_records.h"
#include "seat.h"

namespace quorint {

// CheckRyuukyoku tests one abortive-draw condition, chosen by rkFlg, and returns 1 when it holds.
// CheckNagasiMangan finds the seats none of whose discards was called and none of whose discards
// carries the IsTyun attribute, and returns the seat that goes ahead. PlyRyuukyoku settles the
// hand that GameLoop ended as a draw: tenpai payments only for kRkKouhai, scores written before
// and after, the hand end emitted, hands revealed and one hand-record line appended.
int Game::CheckRyuukyoku(int rkFlg) {
    switch (rkFlg) {
        case 2: {
            const PlyInfo& p = Ply[Act.HNo];
            // Only on the acting player's first turn (no discard yet) and only while nobody has
            // called.
            if (p.SuteSum != 0 || Ba.NakiCnt != 0) return 0;
            int kinds = 0;
            for (PiCode c : core::kAllTiles) {
                // Each yao kind counts once, however many copies are held, so a pair of one honour
                // still adds 1.
                if (core::PiAttrTbl[c].IsYao && p.PiMap[c].Te > 0) ++kinds;
            }
            return kinds >= 9 ? 1 : 0;
        }
        case 3: {
            // Exactly four discards with no discard called means each seat has made just its first
            // discard.
            if (Ba.NakiSuteCnt != 0 || Ba.SuteCnt != 4) return 0;
            Dim<int16_t, 4> winds;
            for (int s = 1; s <= 4; ++s) {
                const PiCode first = Ply[s].SutePiList[1].Pi;
                if (Ply[s].SuteSum >= 1 && core::IsWind(first)) ++winds[first];
            }
            for (int w = 1; w <= 4; ++w) {
                if (winds[w] == 4) return 1;
            }
            return 0;
        }
        case 4:
            // Four kans all made by the acting player do not end the hand; four spread over
            // several players do, and a fifth kan always does.
            if (Ba.KanCnt == 4) return Ply[Act.HNo].KanSum == 4 ? 0 : 1;
            return Ba.KanCnt >= 5 ? 1 : 0;
        case 5:
            for (int s = 1; s <= 4; ++s) {
                if (Ply[s].Reach != 2) return 0;
            }
            return 1;
        default:
            return 0;
    }
}

int Game::CheckNagasiMangan() {
    Dim<int16_t, 4> seats;
    int n = 0;
    for (int i = 1; i <= 4; ++i) {
        const int s = NextHNo(Ba.Oya, i);
        const PlyInfo& p = Ply[s];
        // A seat with any discard called drops out at once, and the loop stops at its first IsTyun
        // discard.
        bool ok = p.KuwareSum == 0;
        for (int j = 1; j <= p.SuteSum && ok; ++j) ok = !core::PiAttrTbl[p.SutePiList[j].Pi].IsTyun;
        // Only the user (seat 1) is asked; refusing drops that seat even if it qualifies.
        if (ok && s == 1 && !screen_.Ask(Question::NagasiMangan, "流し満貫をアガリますか？")) {
            ok = false;
        }
        // Seats are collected in turn order from NextHNo(Ba.Oya, 1), so seats[1] is the one that
        // is carried out.
        if (ok) seats[++n] = static_cast<int16_t>(s);
    }
    if (n == 0) return 0;
    for (int i = 1; i <= n; ++i) screen_.DispSerifu(seats[i], 7);
    Wait(1, true);
    // With several qualifying seats the notice lists them all, but only seats[1] is returned.
    if (n > 1) {
        std::string msg;
        for (int i = 1; i <= n; ++i) msg += "●" + Ply[seats[i]].Name + "さんの流し満貫\n";
        msg += "\n以上が重なりました。\n優先順位から以下を実行します。\n\n●" + Ply[seats[1]].Name +
               "さんの流し満貫";
        screen_.Notice(msg, "☆☆ お知らせ ☆☆", NoticeKind::Plain);
    }
    screen_.DispSerifu(0, 0);
    return seats[1];
}

void Game::PlyRyuukyoku() {
    for (int s = 1; s <= 4; ++s) Agari.ScoreChange[s] = 0;
    Agari.TenpaiFlg.fill(0);
    // Column by column, the seats in turn order from the dealer.
    auto reveal = [&](int mode) {
        for (int j = 1; j <= 14; ++j) {
            for (int i = 1; i <= 4; ++i) {
                const int s = NextHNo(Ba.Oya, i);
                if (Ply[s].PiSum >= j) screen_.DispPiColumn(s, j, mode);
            }
            Wait(0.1);
        }
    };
    const int rk = Agari.RkKind;
    if (rk == kRkKouhai) {
        screen_.Beep();
        screen_.ShowRkTitle(rk);
        int ready = 0;
        for (int s = 1; s <= 4; ++s) {
            if (IsTenpai(Ply[s])) {
                Agari.TenpaiFlg[s] = 1;
                ++ready;
            }
        }
        if (ready >= 1 && ready <= 3) {
            // With 1 tenpai seat it gains 3000 and each other seat loses 1000; with 2 each side
            // gets or pays 1500; with 3 each gains 1000 and the one noten seat pays 3000. With 0
            // or 4 tenpai seats nothing changes.
            const int32_t gain = 3000 / ready, loss = 3000 / (4 - ready);
            for (int s = 1; s <= 4; ++s) Agari.ScoreChange[s] = Agari.TenpaiFlg[s] ? gain : -loss;
        }
    }
    // Runs for every draw kind; the kinds other than kRkKouhai keep a ScoreChange of 0.
    for (int s = 1; s <= 4; ++s) {
        Agari.ScoreBefore[s] = Ply[s].Score;
        Agari.ScoreAfter[s] = Agari.ScoreBefore[s] + Agari.ScoreChange[s];
        Ply[s].Score = Agari.ScoreAfter[s];
    }
    EmitHandEnd();
    if (rk == kRkKouhai) {
        reveal(9);
        screen_.ShowResult(ResultWindow::Score);
        screen_.DispCenterBack();
        Files.AppendHand(MakeHandRecordLine(*this));
        return;
    }
    // Four riichi marks every seat tenpai before revealing with mode 6.
    if (rk == kRkSuuReach) {
        Agari.TenpaiFlg.fill(1);
        reveal(6);
    } else if (rk == kRkSanchahou) {
        bool user = false;
        for (int i = 1; i <= 4; ++i) {
            const int s = Act.RonList[i];
            if (s == 0) continue;
            screen_.DispPlyPi(s, 4);
            user = user || s == 1;
        }
        if (!user) screen_.DispPlyPi(1, 7);
    }
    screen_.Beep();
    screen_.ShowRkTitle(rk);
    screen_.DispCenterBack();
    Files.AppendHand(MakeHandRecordLine(*this));
}

}  // namespace quorint
