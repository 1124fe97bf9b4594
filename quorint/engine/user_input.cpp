// The user's input: the pop-up menu, clicks and hovers on the hand, and passing.
#include "game.h"
#include "seat.h"

namespace quorint {

// Works out from game state which user input is awaited. Claim queries are checked before turn
// states. KanPick needs more than one option and no tile chosen yet (KanReq.Pi 0).
Game::UserWait Game::Waiting() const {
    if (Ba.Phase != 2 || !gameRunning_) return UserWait::None;
    if (Queri.UserAsked == 1) return UserWait::Claim;
    if (Queri.UserAsked == 2) return UserWait::ChiiPick;
    if (Act.HNo == 1 && Act.State == kActKan && KanSel.OptCnt > 1 && KanReq.Pi == 0) {
        return UserWait::KanPick;
    }
    if (Act.HNo == 1 && (Act.State == kActSuteNaki || Act.State == kActSuteTumo)) {
        return UserWait::Discard;
    }
    return UserWait::None;
}

std::string Game::IndicateText() const {
    // Label 4 is empty and NakiMenuFlg[4] is never read, so only chii, pon, kan and ron can
    // appear, joined by "、".
    static const char* kCall[6] = {"", "チー", "ポン", "カン", "", "ロン"};
    std::string calls;
    for (int i = 1; i <= 5; ++i) {
        if (NakiMenuFlg[i] == 0) continue;
        if (!calls.empty()) calls += "、";
        calls += kCall[i];
    }
    return Ply[Queri.SuteHNo].Name + "さんの牌を〔" + calls + "〕しますか？";
}

PopUpMenu Game::SetPopUpMenu() {
    PopUpMenu m;
    const UserWait w = Waiting();
    if (w == UserWait::Claim) {
        m.Chii = NakiMenuFlg[1];
        m.Pon = NakiMenuFlg[2];
        m.Kan = NakiMenuFlg[3];
        m.Agari = NakiMenuFlg[5];
        m.AgariRon = true;
        return m;
    }
    // Own-turn items apply only after a draw, not after a call.
    if (w != UserWait::Discard || Act.State != kActSuteTumo) return m;
    const PlyInfo& p = Ply[1];
    // Riichi needs no earlier riichi, no open melds, and more than 3 tiles left.
    const bool reachOk = p.Reach == 0 && p.NakiMentsSum == 0 && Ba.RestPiSum > 3;
    // While a riichi discard is being picked, only the riichi items show.
    if (p.ReachSel == 1 && p.Reach == 0) {
        m.Reach = true;
        m.ReachCancel = true;
        return m;
    }
    m.Kan = p.KanOptSum > 0;
    m.Agari = CheckActTumo(1) == 1;
    m.Reach = reachOk;
    return m;
}

// Only GameAborted is caught and turned into a reset; other exceptions pass through.
void Game::Guarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const GameAborted&) {
        EndAborted();
    }
}

void Game::EndAborted() {
    gameRunning_ = false;
    Ba.Phase = 0;
    Act = ActInfo{};
    Queri = QueriInfo{};
    Ply[1].ReachSel = 0;
    screen_.SetCaption("麻雀ゲーム「Quorint」");
    screen_.EnableKiroku(false);
    screen_.EnableStart(true);
}

void Game::FatalWarn(std::string_view text) {
    screen_.Notice(text, "☆☆ 警告 ☆☆", NoticeKind::Critical);
    core::Fatal(text);
}

// The claim is checked before Guarded, and only Decide[4] is set to chii, while pon, kan and ron
// fill every entry.
void Game::MenuChii() {
    if (Waiting() != UserWait::Claim || !NakiMenuFlg[1]) return;
    Ply[1].NakiOpt[Queri.SutePi].Decide[4] = kDecChii;
    Guarded([this] { GameLoop(); });
}

void Game::MenuPon() {
    if (Waiting() != UserWait::Claim || !NakiMenuFlg[2]) return;
    Ply[1].NakiOpt[Queri.SutePi].Decide.fill(kDecPon);
    Guarded([this] { GameLoop(); });
}

void Game::MenuKan() {
    Guarded([this] { MenuKanBody(); });
}

// Runs inside Guarded, so an abort from GameLoop or DoKanMenu is handled by MenuKan.
void Game::MenuKanBody() {
    const UserWait w = Waiting();
    if (w == UserWait::Claim) {
        if (!NakiMenuFlg[3]) return;
        Ply[1].NakiOpt[Queri.SutePi].Decide.fill(kDecKan);
        GameLoop();
        return;
    }
    if (w != UserWait::Discard || Act.State != kActSuteTumo) return;
    if (Ply[1].ReachSel == 1 && Ply[1].Reach == 0) return;
    if (Ply[1].KanOptSum == 0) return;
    DoKanMenu();
}

void Game::DoKanMenu() {
    const PlyInfo& p = Ply[1];
    Act = ActInfo{};
    Act.HNo = 1;
    Act.State = kActKan;
    KanSel = KanSelect{};
    KanReq = KanRequest{};
    // Each tile with a KanOpt entry becomes an option. Kind 1 is an added kan of 1 tile; any other
    // kind is closed with 4 tiles. A fourth option is fatal.
    for (PiCode c : core::kAllTiles) {
        if (p.KanOpt[c] == 0) continue;
        if (KanSel.OptCnt == 3) core::Fatal("KanSumエラー");
        KanSelOption& o = KanSel.Opt[++KanSel.OptCnt];
        o.Kind = p.KanOpt[c];
        o.Pi = c;
        o.Cnt = static_cast<int16_t>(o.Kind == 1 ? 1 : 4);
    }
    if (KanSel.OptCnt == 0) core::Fatal("KanSumエラー");
    // With a single option, no pick is needed: the request is built as in ClickHandTileBody and
    // play resumes.
    if (KanSel.OptCnt == 1) {
        const KanSelOption& o = KanSel.Opt[1];
        KanReq = KanRequest{o.Pi, 1, static_cast<int16_t>(o.Kind == 1 ? kKanAdded : kKanClosed)};
        screen_.DispSerifu(1, 3);
        Wait(1, true);
        screen_.DispSerifu(1, 0);
        GameLoop();
        return;
    }
    SetKanSelect();
}

// Links every hand position holding an option's tile to that option's number. The count found must
// equal the option's Cnt.
void Game::SetKanSelect() {
    const PlyInfo& p = Ply[1];
    KanSel.OptOfPos.fill(0);
    for (int k = 1; k <= KanSel.OptCnt; ++k) {
        KanSelOption& o = KanSel.Opt[k];
        int n = 0;
        for (int i = 1; i <= p.PiSum; ++i) {
            if (p.TePi[i] != o.Pi) continue;
            if (n < 4) o.Pos[n + 1] = static_cast<int16_t>(i);
            ++n;
            KanSel.OptOfPos[i] = static_cast<int16_t>(k);
        }
        if (n != o.Cnt) core::Fatal("カン牌検出エラー");
    }
    screen_.DispIndicate(3);
    screen_.DispPlyPi(1, 2);
    // PiSum + 1 puts the cursor past the hand, so nothing is lit until the user hovers or presses
    // a key.
    KeyPos = static_cast<int16_t>(p.PiSum + 1);
    LastHover = 0;
    KanSel.Highlight = 0;
}

void Game::MenuReach() {
    if (Waiting() != UserWait::Discard || Act.State != kActSuteTumo) return;
    PlyInfo& p = Ply[1];
    if (p.Reach != 0) return;
    // A second press cancels the pick and restores the Act saved when it began.
    if (p.ReachSel == 1) {
        Act = ReachSaveAct;
        screen_.DispIndicate(0);
        p.ReachSel = 0;
        return;
    }
    if (p.NakiMentsSum != 0 || Ba.RestPiSum <= 3) return;
    ReachSaveAct = Act;
    screen_.DispIndicate(4);
    p.ReachSel = 1;
}

void Game::MenuAgari() {
    Guarded([this] { MenuAgariBody(); });
}

// A claim becomes a ron. On the user's own turn after a draw, a tsumo is declared when
// CheckActTumo allows it.
void Game::MenuAgariBody() {
    const UserWait w = Waiting();
    if (w == UserWait::Claim) {
        if (!NakiMenuFlg[5]) return;
        Ply[1].NakiOpt[Queri.SutePi].Decide.fill(kDecRon);
        GameLoop();
        return;
    }
    if (w != UserWait::Discard || Act.State != kActSuteTumo) return;
    if (Ply[1].ReachSel == 1 && Ply[1].Reach == 0) return;
    if (CheckActTumo(1) == 0) return;
    Act.HNo = 1;
    Act.State = kActTumoAgari;
    GameLoop();
}

void Game::SetChiiSelect() {
    const PlyInfo& p = Ply[1];
    const PiCode pi = Queri.SutePi;
    Act = ActInfo{};
    Act.HNo = 1;
    Act.State = kActChii;
    Act.Pi = pi;
    Act.FromHNo = Queri.SuteHNo;
    ChiiSel = ChiiSelect{};
    for (int i = 1; i <= p.PiSum; ++i) {
        const int d = p.TePi[i] - pi;
        if (core::Suit(p.TePi[i]) != core::Suit(pi)) continue;  // 9m is not next to 1p
        // Marks the offset from the claimed tile: for a claimed 5, tiles 3, 4, 6 and 7 of its suit
        // get -2, -1, 1 and 2.
        if (d >= -2 && d <= 2 && d != 0) ChiiSel.Mark[i] = static_cast<int16_t>(d);
    }
    screen_.DispIndicate(2);
    KeyPos = static_cast<int16_t>(p.PiSum + 1);
    LastHover = 0;
}

// Returns -1 when the position fits no run, 0 when the run is possible but a tile is missing, and
// 1 with both positions. Example: a claimed 5 with the 4 hovered (mark -1) picks the 4 and the 6.
int Game::ChiiRunAt(int pos, int& pa, int& pb) const {
    const PlyInfo& p = Ply[1];
    const int mark = ChiiSel.Mark[pos];
    if (mark == 0) return -1;
    const PiCode pi = Queri.SutePi;
    int a, b;  // the two tiles of the chosen run
    if (mark == 1 || mark == -1) {
        a = pi - 1;
        b = pi + 1;
    } else if (mark == 2) {
        a = pi + 1;
        b = pi + 2;
    } else {
        a = pi - 2;
        b = pi - 1;
    }
    // Rejects runs past the suit's ends, such as 8 with mark 2 needing a 10.
    if (core::Suit(a) != core::Suit(pi) || core::Suit(b) != core::Suit(pi) || core::Num(a) < 1 ||
        core::Num(b) > 9) {
        return -1;
    }
    // Anchors: the last position of a lower tile, the first of a higher one.
    auto anchor = [&](int t) {
        int found = 0;
        for (int i = 1; i <= p.PiSum; ++i) {
            if (p.TePi[i] != t) continue;
            found = i;
            if (t > pi) break;
        }
        return found;
    };
    pa = anchor(a);
    pb = anchor(b);
    return pa != 0 && pb != 0 ? 1 : 0;
}

// Gives each selectable group a nonzero id: the kan option number, or pa*16 + pb for a chii pair
// (positions 3 and 5 give 53). Hand positions stay below 16, so the pair ids differ.
int Game::SelectionAt(int pos) const {
    if (pos < 1 || pos > Ply[1].PiSum) return 0;
    const UserWait w = Waiting();
    if (w == UserWait::KanPick) return KanSel.OptOfPos[pos];
    int pa = 0, pb = 0;
    if (w == UserWait::ChiiPick && ChiiRunAt(pos, pa, pb) == 1) return pa * 16 + pb;
    return 0;
}

void Game::HoverHandTile(int pos) {
    const UserWait w = Waiting();
    const PlyInfo& p = Ply[1];
    // Repeat hovers over the same tile change nothing.
    if (pos < 1 || pos > p.PiSum || pos == LastHover) return;
    if (w == UserWait::ChiiPick) {
        int pa = 0, pb = 0;
        const int run = ChiiRunAt(pos, pa, pb);
        // Unmarked tiles keep the current pick. A possible run with missing tiles clears it.
        if (run < 0) return;
        const bool found = run == 1;
        LastHover = static_cast<int16_t>(pos);
        ChiiSel.Chosen = found ? 1 : 0;
        ChiiSel.Pos1 = static_cast<int16_t>(found ? pa : 0);
        ChiiSel.Pos2 = static_cast<int16_t>(found ? pb : 0);
    } else if (w == UserWait::KanPick) {
        LastHover = static_cast<int16_t>(pos);
        KanSel.Highlight = KanSel.OptOfPos[pos];
    }
}

bool Game::HandTileLit(int pos) const {
    switch (Waiting()) {
        case UserWait::ChiiPick:
            return ChiiSel.Chosen == 1 && (pos == ChiiSel.Pos1 || pos == ChiiSel.Pos2);
        case UserWait::KanPick:
            return KanSel.Highlight != 0 && KanSel.OptOfPos[pos] == KanSel.Highlight;
        case UserWait::Discard:
            return pos == KeyPos;
        default:
            return false;
    }
}

void Game::KeyClick() {
    if (KeyPos >= 1 && KeyPos <= Ply[1].PiSum) {
        ClickHandTile(KeyPos);
    } else {
        ClickElsewhere();
    }
}

// Cursor moves wrap around the hand. While picking, the cursor jumps to the next tile of a group
// other than the hovered one, trying each position at most once.
void Game::KeyMove(int step) {
    const int n = Ply[1].PiSum;
    const UserWait w = Waiting();
    if (n == 0 || w == UserWait::None || w == UserWait::Claim) return;
    auto next = [&](int k) { return step > 0 ? (k >= n ? 1 : k + 1) : (k <= 1 ? n : k - 1); };
    if (w == UserWait::Discard) {
        KeyPos = static_cast<int16_t>(next(KeyPos));
        return;
    }
    const int current = SelectionAt(LastHover);
    int k = KeyPos;
    for (int tries = 0; tries < n; ++tries) {
        k = next(k);
        const int sel = SelectionAt(k);
        if (sel != 0 && sel != current) {
            KeyPos = static_cast<int16_t>(k);
            HoverHandTile(k);
            return;
        }
    }
}

void Game::ClickHandTile(int pos) {
    Guarded([this, pos] { ClickHandTileBody(pos); });
}

void Game::ClickHandTileBody(int pos) {
    const UserWait w = Waiting();
    PlyInfo& p = Ply[1];
    switch (w) {
        // A click on the hand during a claim counts as a pass.
        case UserWait::Claim:
            ClickElsewhere();
            return;
        case UserWait::ChiiPick:
            HoverHandTile(pos);
            if (ChiiSel.Chosen != 1) return;
            ChiiReq.Pi[1] = Queri.SutePi;
            ChiiReq.Pi[2] = p.TePi[ChiiSel.Pos1];
            ChiiReq.Pi[3] = p.TePi[ChiiSel.Pos2];
            ChiiReq.FromHNo = Queri.SuteHNo;
            screen_.DispIndicate(0);
            // The query is cleared before GameLoop so that Waiting no longer reports a pick.
            Queri = QueriInfo{};
            GameLoop();
            return;
        case UserWait::KanPick: {
            HoverHandTile(pos);
            if (KanSel.Highlight == 0) return;
            const KanSelOption& o = KanSel.Opt[KanSel.Highlight];
            KanReq =
                KanRequest{o.Pi, 1, static_cast<int16_t>(o.Kind == 1 ? kKanAdded : kKanClosed)};
            screen_.DispIndicate(0);
            screen_.DispSerifu(1, 3);
            Wait(1, true);
            screen_.DispSerifu(1, 0);
            GameLoop();
            return;
        }
        case UserWait::Discard: {
            if (pos < 1 || pos > p.PiSum) return;
            PiCode pi = p.TePi[pos];
            // After an accepted riichi and a draw, the drawn tile is always discarded, whichever
            // tile was clicked.
            if (p.Reach == 2 && Act.State == kActSuteTumo) {
                pi = p.TumoPi;
            } else if (p.ReachSel == 1 && p.Reach == 0) {
                if (CheckReachPossible(1, pi) == 0) {
                    screen_.Notice("リーチできません", "☆☆ 警告 ☆☆", NoticeKind::Critical);
                    return;
                }
                // The riichi is declared with the chosen discard, then the pick mode ends.
                PlyReachSerifu(1);
                p.ReachSel = 0;
            }
            Act.SutePi = pi;
            GameLoop();
            return;
        }
        case UserWait::None:
            return;
    }
}

void Game::ClickElsewhere() {
    if (Waiting() != UserWait::Claim) return;
    // Passing sets only the entry at the discarder's seat number.
    Ply[1].NakiOpt[Queri.SutePi].Decide[Queri.SuteHNo] = kDecNone;
    Guarded([this] { GameLoop(); });
}

}  // namespace quorint
