// The user's turn: draw, discard, calls, kan, riichi and wins, from mouse, keys and
// the pop-up menu.
#include "game.h"

namespace saplomu {
namespace {
constexpr std::string_view kChiiPrompt = "チーする牌を選んで下さい";
constexpr std::string_view kKanPrompt = "カンする牌を選んで下さい";
constexpr std::string_view kReachPrompt = "リーチのための捨て牌を選んでください ";
}  // namespace

void Game::PlyTumo() {
    view_.Prompt("", PromptColour::Orange);
    // A draw abandons a chii being chosen.
    ChiiSelect = false;
    chii.chosen = 0;
    // A failed draw means the hand has ended, so the phase and cursor are left alone.
    if (!Tumo(kUser)) return;
    PlayState = Phase::UserDiscard;
    DispPlyInst();
    // The cursor starts on the drawn tile, which Tumo appended at TPiCnt.
    CursorIdx = ply[kUser].TPiCnt;
    view_.Changed();
}

void Game::PlySute(PiCode tile) {
    Sute(kUser, tile);
    view_.Pause(0.1);
}

void Game::DiscardClicked(int index) {
    PlyDat& p = ply[kUser];
    if (index < 1 || index > p.TPiCnt) return;
    // In riichi any click discards the drawn tile at TPiCnt. While riichi is being chosen,
    // CalMachi given the clicked tile must return nonzero; otherwise a warning is shown and
    // nothing is discarded.
    if (p.Reach > 0) {
        index = p.TPiCnt;
    } else if (p.Reach == kReachChoosing) {
        MachiDat m;
        if (CalMachi(p, p.TPi[index], m) == 0) {
            view_.Message("☆☆ 警告 ☆☆", "リーチできません");
            return;
        }
        view_.Speech(kUser, Call::Reach);
    }
    if (KanSelect) {
        KanSelect = false;
        kan.chosen = 0;
    }
    view_.Prompt("", PromptColour::Orange);
    PlySute(p.TPi[index]);
    // The discard hands control to ComTurn, which runs within this call until the user's next draw
    // or the end of the hand.
    PlayState = Phase::ComAnswer;
    view_.Changed();
    ComTurn();
}

void Game::PlyPiMouseDown(int index, MouseButton button) {
    Guard([&] {
        if (GameMode != GameStage::Playing || IsComPhase(PlayState)) return;
        // A right click always opens the menu. A left click in UserDraw takes a chosen chii or
        // draws; in a discard phase it makes a chosen kan or discards the clicked place.
        if (button == MouseButton::Right) {
            ShowPopUp();
            return;
        }
        if (PlayState == Phase::UserDraw) {
            if (ChiiSelect && chii.chosen != 0) {
                SetChii();
            } else {
                PlyTumo();
            }
        } else if (PlayState == Phase::UserDiscard || PlayState == Phase::UserCallDiscard) {
            if (KanSelect && kan.chosen != 0) {
                SetKan(kan.chosen);
            } else {
                DiscardClicked(index);
            }
        }
    });
}

void Game::PlyPiDblClick(int) {
    // While running_ is positive, a double click during a COM phase is only remembered in
    // drawAsked_.
    if (running_ > 0) {
        if (IsComPhase(PlayState)) drawAsked_ = true;
        return;
    }
    Guard([&] { DrawIfQuiet(); });
}

void Game::DrawIfQuiet() {
    // The double-click draw is refused while the menu offers a call or a win, so such a chance is
    // not skipped by accident.
    if (!UserToAct() || PlayState != Phase::UserDraw || ChiiSelect) return;
    if (SetMenu().Any()) {
        DispPlyInst();  // the hint shows what the COM's discard offers
        return;
    }
    PlyTumo();
}

void Game::PlyPiMouseMove(int index) {
    // Repeated moves over the same place are ignored through HoverIdx.
    if (GameMode != GameStage::Playing || IsComPhase(PlayState) || index == HoverIdx) return;
    HoverIdx = static_cast<int16_t>(index);
    if (ChiiSelect) ChooseChii(index);
    if (KanSelect) ChooseKan(index);
}

void Game::TableMouseDown(MouseButton button) {
    Guard([&] {
        if (GameMode != GameStage::Playing || IsComPhase(PlayState)) return;
        if (button == MouseButton::Right) {
            ShowPopUp();
        } else if (PlayState == Phase::UserDraw && !ChiiSelect) {
            PlyTumo();
        }
    });
}

void Game::TableMouseMove() {
    if (GameMode != GameStage::Playing || IsComPhase(PlayState)) return;
    // Leaving the hand clears the hover place and any chii or kan chosen by hovering.
    HoverIdx = 0;
    chii.chosen = 0;
    kan.chosen = 0;
    view_.Draw(DrawPart::Cursor);
}

void Game::ChooseChii(int index) {
    chii.chosen = 0;
    if (index >= 1 && index <= ply[kUser].TPiCnt) {
        // offset is the hovered tile's distance from the discard. An offset of ±1 picks the middle
        // run, -2 the low run and 2 the high run, each only if both of that run's tiles are held.
        // For example, with discard 25, hovering 24 picks 24-25-26 when a 26 is held.
        const int off = chii.offset[index];
        const bool low = chii.posOf[-2] && chii.posOf[-1];
        const bool mid = chii.posOf[-1] && chii.posOf[1];
        const bool high = chii.posOf[1] && chii.posOf[2];
        if ((off == -1 || off == 1) && mid) chii.chosen = 2;
        if (off == -2 && low) chii.chosen = 1;
        if (off == 2 && high) chii.chosen = 3;
    }
    view_.Draw(DrawPart::Cursor);
}

void Game::ChooseKan(int index) {
    kan.chosen = index >= 1 && index <= ply[kUser].TPiCnt ? kan.candOfPos[index] : 0;
    view_.Draw(DrawPart::Cursor);
}

void Game::MoveCursor(int step) {
    const int n = ply[kUser].TPiCnt;
    if (n == 0) return;
    // Wraps within 1 to n: with n 5, step 1 from 5 gives 1, and step -1 from 1 gives 5.
    const auto next = [n, step](int i) { return ((i - 1 + step) % n + n) % n + 1; };
    if (ChiiSelect || KanSelect) {
        const auto groupOf = [this](int i) {
            if (i < 1) return 0;
            return ChiiSelect ? static_cast<int>(chii.group[i])
                              : static_cast<int>(kan.candOfPos[i]);
        };
        const int from = groupOf(CursorIdx);
        // With no cursor, a forward search starts from 0, so the first probe is next(n), place 1;
        // a backward search starts from 1, so it probes place n first.
        int i = CursorIdx < 1 ? (step > 0 ? 0 : 1) : CursorIdx;
        for (int k = 0; k < n; ++k) {
            i = i < 1 ? next(n) : next(i);
            // The search skips places in no group and places of the current group, so each step
            // reaches another candidate; if none is found after n probes, the cursor stays.
            if (groupOf(i) != 0 && groupOf(i) != from) {
                CursorIdx = static_cast<int16_t>(i);
                if (ChiiSelect) ChooseChii(i);
                if (KanSelect) ChooseKan(i);
                return;
            }
        }
        return;
    }
    if (PlayState == Phase::UserDiscard || PlayState == Phase::UserCallDiscard) {
        // Outside a choice, the cursor moves only in a discard phase, starting at place 1 or place
        // n when none is set.
        CursorIdx = static_cast<int16_t>(CursorIdx < 1 ? (step > 0 ? 1 : n) : next(CursorIdx));
        view_.Draw(DrawPart::Cursor);
    }
}

void Game::KeyDown(Key key) {
    if (GameMode != GameStage::Playing || IsComPhase(PlayState)) return;
    switch (key) {
        case Key::Enter:
        case Key::Space:
        case Key::Down:
            // Enter, Space and Down act like a left click on the cursor's place, so place 0 draws
            // in UserDraw but discards nothing.
            PlyPiMouseDown(CursorIdx, MouseButton::Left);
            break;
        case Key::Up:
            ShowPopUp();
            break;
        case Key::Left:
            MoveCursor(-1);
            break;
        case Key::Right:
            MoveCursor(1);
            break;
    }
}

ActionFlags Game::CheckNakiMenu(PiCode d) {
    // Flag f[1] is chii, f[2] pon and f[3] kan. With a discard d: chii needs d above 10 and two
    // neighbours held, pon two copies, and an open kan three. A d of 0 asks instead for kans in
    // the user's own turn.
    ActionFlags a;
    const PlyDat& p = ply[kUser];
    const PlyCounts k = CountPly(p);
    const auto has = [&k](int c) { return c >= 1 && c <= core::kMaxCode && k.concealed[c] > 0; };
    if (d != 0) {
        // Codes 10, 20 and 30 hold no tile, so has() rejects them and no run crosses suits; for
        // example, d 19 cannot use 20 and 21.
        if (d > 10 && ((has(d - 2) && has(d - 1)) || (has(d - 1) && has(d + 1)) ||
                       (has(d + 1) && has(d + 2)))) {
            a.f[1] = 1;
        }
        if (k.concealed[d] >= 2) a.f[2] = 1;
        if (k.concealed[d] >= 3) a.f[3] = 1;
        return a;
    }
    // Without riichi, a closed four or a single copy matching a pon (an added kan) is enough.
    if (p.Reach <= 0) {
        for (PiCode c : core::kAllTiles) {
            if (k.concealed[c] == 4 || (k.concealed[c] == 1 && k.ponIdx[c] != 0)) a.f[3] = 1;
        }
        return a;
    }
    // In riichi only the drawn tile can make a closed kan, and only if the waits CalMachi gives
    // with that tile equal the waits of the hand with all four copies removed.
    const PiCode t = p.TPi[p.TPiCnt];
    if (k.concealed[t] != 4) return a;
    MachiDat before, after;
    CalMachi(p, t, before);
    PlyDat without = p;
    for (int i = 0; i < 4; ++i) RemoveFromHand(without, t);
    CalMachi(without, 0, after);
    if (before.m == after.m) a.f[3] = 1;
    return a;
}

// 0 means a win may be declared; 1 means no valid win or the user is not at a win point; 2 means a
// ron blocked by furiten.
int Game::CheckMenuAgari() {
    if (PlayState == Phase::UserDraw) {
        if (EvalAgari(kUser, kWinRon, LastSute(kCom)) != 0) return 1;
        MachiDat m;
        CalMachi(ply[kUser], 0, m);
        return CheckFuriten(ply[kUser], ply[kCom], m) == 1 ? 2 : 0;
    }
    if (PlayState == Phase::UserDiscard) return EvalAgari(kUser, kWinTumo, 0) == 0 ? 0 : 1;
    return 1;  // the user is not to act: no win to declare
}

bool Game::Highlighted(int pos) const {
    if (pos < 1 || pos > ply[kUser].TPiCnt) return false;
    if (ChiiSelect) {
        if (chii.chosen == 0) return false;
        // Chosen 1 lights offsets -2 and -1, chosen 2 lights -1 and 1, and chosen 3 lights 1 and
        // 2.
        const int a = chii.chosen == 1 ? -2 : chii.chosen == 2 ? -1 : 1;
        const int b = chii.chosen == 1 ? -1 : chii.chosen == 2 ? 1 : 2;
        return pos == chii.posOf[a] || pos == chii.posOf[b];
    }
    // During a kan choice, every place of the chosen candidate is lit.
    if (KanSelect) return kan.chosen != 0 && kan.candOfPos[pos] == kan.chosen;
    return (PlayState == Phase::UserDiscard || PlayState == Phase::UserCallDiscard) &&
           pos == CursorIdx;
}

ActionFlags Game::SetMenu() {
    // Flags 1 to 5 are chii, pon, kan, riichi and win, the same numbers ShowPopUp dispatches on.
    ActionFlags a;
    const PlyDat& p = ply[kUser];
    // Nothing is offered while a choice is open or the replacement draw is due.
    if (!UserToAct() || PlayState == Phase::UserCallDiscard || ChiiSelect || KanSelect ||
        p.Rinshan == 1) {
        return a;
    }
    if (PlayState == Phase::UserDraw) {
        // No call is offered in riichi, or when the wall is empty.
        if (p.Reach <= 0 && ba.TumoRes != 0) {
            const ActionFlags n = CheckNakiMenu(LastSute(kCom));
            a.f[1] = n.f[1], a.f[2] = n.f[2], a.f[3] = n.f[3];
        }
        a.f[5] = CheckMenuAgari() == 0;
        return a;
    }
    if (ba.TumoRes > 0) a.f[3] = CheckNakiMenu(0).f[3];
    bool withdraw = false;
    // Riichi is offered only to a closed hand with more than one draw left and no riichi in
    // effect. While riichi is being chosen, that item withdraws it, and kan and win are held back.
    if (p.NakiFlg == 0 && ba.TumoRes > 1 && p.Reach <= 0) {
        a.f[4] = 1;
        withdraw = p.Reach == kReachChoosing;
    }
    if (withdraw) {
        a.f[3] = 0;
    } else {
        a.f[5] = CheckMenuAgari() == 0;
    }
    return a;
}

void Game::ShowPopUp() {
    const ActionFlags a = SetMenu();
    if (!a.Any()) return;
    const std::string_view reach = ply[kUser].Reach == kReachChoosing ? "リーチ解除" : "リーチ";
    const std::string_view agari = PlayState == Phase::UserDraw ? "アガリ(ロン)" : "アガリ(ツモ)";
    switch (view_.PopUpMenu(a, reach, agari)) {
        case 1:
            MenuChii();
            break;
        case 2:
            MenuPon();
            break;
        case 3:
            MenuKan();
            break;
        case 4:
            MenuReach();
            break;
        case 5:
            MenuAgari();
            break;
        default:
            break;
    }
}

void Game::DispPlyInst() {
    // Works only with the Inst option at 1, and only in UserDraw or UserDiscard; call discards get
    // no hint.
    if (env.Inst != 1 || (PlayState != Phase::UserDraw && PlayState != Phase::UserDiscard)) return;
    ActionFlags a;
    const PlyDat& p = ply[kUser];
    if (PlayState == Phase::UserDraw) {
        if (p.Reach <= 0 && ba.TumoRes != 0) a = CheckNakiMenu(LastSute(kCom));
    } else if (ba.TumoRes > 0) {
        a.f[3] = CheckNakiMenu(0).f[3];
    }
    a.f[5] = CheckMenuAgari() == 0;
    static constexpr std::string_view kNames[] = {"", "チー", "ポン", "カン", "", "アガリ"};
    std::string text;
    for (int i : {1, 2, 3, 5}) {
        if (!a.f[i]) continue;
        if (!text.empty()) text += "、";
        text += kNames[i];
    }
    // For example, with pon and ron open the hint reads ｛ポン、アガリ｝可能. An empty list leaves the
    // current prompt as it is.
    if (!text.empty()) view_.Prompt("｛" + text + "｝可能", PromptColour::Orange);
}

void Game::MenuReach() {
    Guard([&] {
        if (!UserToAct() || PlayState != Phase::UserDiscard || !SetMenu().f[4]) return;
        PlyDat& p = ply[kUser];
        // The item toggles: it starts choosing the riichi discard, or cancels that choice.
        if (p.Reach == 0) {
            p.Reach = kReachChoosing;
            view_.Prompt(kReachPrompt, PromptColour::Yellow);
        } else if (p.Reach == kReachChoosing) {
            p.Reach = kReachNone;
            view_.Prompt("", PromptColour::Yellow);
        }
    });
}

void Game::MenuPon() {
    Guard([&] {
        if (!UserToAct() || PlayState != Phase::UserDraw || !SetMenu().f[2]) return;
        // A pending COM riichi takes effect before its discard is called.
        if (ply[kCom].Reach == kReachChoosing) ComReach();
        PlyDat& p = ply[kUser];
        const PiCode d = LastSute(kCom);
        view_.Speech(kUser, Call::Pon);
        // The menu offers ポン only with two copies in the hand.
        if (!TakePon(p, d)) return;
        ComKuware();
        handShow[kUser] = HandShow::Full;
        view_.Draw(DrawPart::PlyHand, kUser);
        PlayState = Phase::UserCallDiscard;
        CursorIdx = 0;
        view_.Prompt("", PromptColour::Orange);
        view_.Changed();
    });
}

void Game::MenuChii() {
    Guard([&] {
        if (!UserToAct() || PlayState != Phase::UserDraw || !SetMenu().f[1]) return;
        if (ply[kCom].Reach == kReachChoosing) ComReach();
        const PlyDat& p = ply[kUser];
        const PiCode d = LastSute(kCom);
        view_.Speech(kUser, Call::Chii);
        chii = ChiiCand{};
        for (int i = 1; i <= p.TPiCnt; ++i) {
            const int e = p.TPi[i];
            int off = 0;
            // Each hand tile within two of the discard gets an offset and a group (1 low, 2
            // middle, 3 high); posOf keeps the first place found for each offset.
            if (d == e + 2) off = -2;
            if (d == e + 1) off = -1;
            if (e == d + 1) off = 1;
            if (e == d + 2) off = 2;
            if (off == 0) continue;
            chii.offset[i] = static_cast<int16_t>(off);
            chii.group[i] = static_cast<int16_t>(off == -2 ? 1 : off == 2 ? 3 : 2);
            if (chii.posOf[off] == 0) chii.posOf[off] = static_cast<int16_t>(i);
        }
        const bool low = chii.posOf[-2] && chii.posOf[-1];
        const bool mid = chii.posOf[-1] && chii.posOf[1];
        const bool high = chii.posOf[1] && chii.posOf[2];
        // The bools add up as 0 or 1, counting the runs the hand can form with the discard.
        const int runs = low + mid + high;
        if (runs == 0) return;
        // With a single possible run the chii is made at once, without the choosing step.
        if (runs == 1) {
            chii.chosen = static_cast<int16_t>(low ? 1 : mid ? 2 : 3);
            SetChii();
            return;
        }
        ChiiSelect = true;
        CursorIdx = 0;
        HoverIdx = 0;  // the tile under the mouse can choose at once
        view_.Prompt(kChiiPrompt, PromptColour::Yellow);
    });
}

void Game::SetChii() {
    view_.Prompt("", PromptColour::Orange);
    PlyDat& p = ply[kUser];
    const PiCode d = LastSute(kCom);
    // The same mapping as Highlighted picks the two hand places used.
    const int a = chii.chosen == 1 ? -2 : chii.chosen == 2 ? -1 : 1;
    const int b = chii.chosen == 1 ? -1 : chii.chosen == 2 ? 1 : 2;
    // The meld's lowest tile: d-2 for chosen 1, d-1 for 2, and d itself for 3.
    const PiCode low = static_cast<PiCode>(d + (chii.chosen == 1 ? -2 : chii.chosen == 2 ? -1 : 0));
    ComKuware();
    ++p.MtCnt;
    p.MtPi[p.MtCnt] = low;
    p.MtKind[p.MtCnt] = kMtChii;
    p.MtNakiPi[p.MtCnt] = d;
    // The two used places are set to 0 before SortHand.
    p.TPi[chii.posOf[a]] = 0;
    p.TPi[chii.posOf[b]] = 0;
    p.MtLast = p.MtCnt;
    p.NakiFlg = 1;
    SortHand(p);
    handShow[kUser] = HandShow::Full;
    view_.Draw(DrawPart::PlyHand, kUser);
    ChiiSelect = false;
    chii.chosen = 0;
    PlayState = Phase::UserCallDiscard;
    CursorIdx = 0;
    view_.Changed();
}

void Game::MenuKan() {
    Guard([&] {
        if (!UserToAct() || !SetMenu().f[3]) return;
        PlyDat& p = ply[kUser];
        view_.Speech(kUser, Call::Kan);
        kan = KanCand{};
        // A kan on the COM's discard has a single candidate built from up to three held copies.
        // The discard leaves the COM's river and SetKan applies the kan at once.
        if (PlayState == Phase::UserDraw) {
            if (ply[kCom].Reach == kReachChoosing) ComReach();
            const PiCode d = LastSute(kCom);
            KanChoice& k = kan.cand[++kan.n];
            // Kind 3 is an open kan on a discard, 1 an added kan onto a pon and 4 a closed kan.
            // SetKan turns 1 and 3 into kMtMinkan and 4 into kMtAnkan.
            k.kind = 3;
            k.tile = d;
            for (int i = 1; i <= p.TPiCnt && k.nPos < 3; ++i) {
                if (p.TPi[i] == d) k.pos[++k.nPos] = static_cast<int16_t>(i);
            }
            ComKuware();
            SetKan(1);
            return;
        }
        const PlyCounts cnt = CountPly(p);
        // The drawn tile goes back to normal and stays choosable.
        handShow[kUser] = HandShow::Full;
        view_.Draw(DrawPart::PlyHand, kUser);
        for (PiCode c : core::kAllTiles) {
            const bool closed = cnt.concealed[c] == 4;
            const bool added = cnt.concealed[c] == 1 && cnt.ponIdx[c] != 0;
            if (!closed && !added) continue;
            // In riichi only a closed kan of the drawn tile qualifies.
            if (p.Reach > 0 && (c != p.TPi[p.TPiCnt] || !closed)) continue;
            // At most six candidates are kept.
            if (kan.n >= 6) break;
            KanChoice& k = kan.cand[++kan.n];
            k.kind = static_cast<int16_t>(added ? 1 : 4);
            k.tile = c;
            k.meldIdx = added ? cnt.ponIdx[c] : 0;
            for (int i = 1; i <= p.TPiCnt; ++i) {
                if (p.TPi[i] == c) {
                    k.pos[++k.nPos] = static_cast<int16_t>(i);
                    // candOfPos ties each hand place to its candidate number, which ChooseKan and
                    // Highlighted read.
                    kan.candOfPos[i] = static_cast<int16_t>(kan.n);
                }
            }
        }
        if (kan.n == 0) return;
        if (kan.n == 1) {
            SetKan(1);
            return;
        }
        KanSelect = true;
        CursorIdx = 0;
        HoverIdx = 0;  // the tile under the mouse can choose at once
        view_.Prompt(kKanPrompt, PromptColour::Yellow);
    });
}

// Every kan returns the phase to UserDraw with Rinshan 1, so the next draw is the replacement draw
// and SetMenu offers nothing until then. With KanDora on, one more indicator opens, up to five.
void Game::SetKan(int cand) {
    view_.Prompt("", PromptColour::Orange);
    PlyDat& p = ply[kUser];
    const KanChoice k = kan.cand[cand];
    if (k.kind == 1) {
        // An added kan changes the pon meld in place; MtCnt stays the same.
        p.MtKind[k.meldIdx] = kMtMinkan;
        p.MtLast = k.meldIdx;
        p.NakiFlg = 1;
    } else {
        if (p.MtCnt >= 4) core::Fatal("SetKan() Error !!");
        ++p.MtCnt;
        p.MtPi[p.MtCnt] = k.tile;
        p.MtKind[p.MtCnt] = k.kind == 3 ? kMtMinkan : kMtAnkan;
        p.MtLast = p.MtCnt;
        if (k.kind == 3) p.NakiFlg = 1;
    }
    // The used places are set to 0 before SortHand, as in SetChii.
    for (int i = 1; i <= k.nPos; ++i) p.TPi[k.pos[i]] = 0;
    SortHand(p);
    handShow[kUser] = HandShow::Discarded;
    view_.Draw(DrawPart::PlyHand, kUser);
    KanSelect = false;
    kan.chosen = 0;
    PlayState = Phase::UserDraw;
    p.Rinshan = 1;
    if (rule.KanDora == 1) DispKanDora();
    view_.Changed();
}

void Game::DispKanDora() {
    if (ba.DoraOpen >= 5) return;
    ++ba.DoraOpen;
    view_.Draw(DrawPart::KanDora);
}

void Game::MenuAgari() {
    Guard([&] {
        if (!UserToAct() || (PlayState != Phase::UserDraw && PlayState != Phase::UserDiscard))
            return;
        // These checks repeat SetMenu's gates, because the menu item is called directly.
        if (ply[kUser].Rinshan == 1 || ChiiSelect || KanSelect) return;
        if (PlayState == Phase::UserDiscard && ply[kUser].Reach == kReachChoosing) return;
        if (CheckMenuAgari() != 0) return;
        view_.Prompt("", PromptColour::Orange);
        if (PlayState == Phase::UserDraw) {
            // CheckMenuAgari has already accepted this win, so a failure here stops the program.
            if (EvalAgari(kUser, kWinRon, LastSute(kCom)) != 0)
                core::Fatal("mnuAgari(Ron) Error !!");
            view_.Speech(kUser, Call::Ron);
        } else {
            if (EvalAgari(kUser, kWinTumo, 0) != 0) core::Fatal("mnuAgari(Tumo) Error !!");
            view_.Speech(kUser, Call::Tsumo);
        }
        AgariSide = kUser;
        view_.Draw(DrawPart::Reveal, kUser);
        SetAgariScore();
        InitPi();
    });
}

}  // namespace saplomu
