// The four-player game: its records, the round flow, the turn actions, the draws,
// the settlement and the entry points for the user's input.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "act_info.h"
#include "agari_info.h"
#include "ba_info.h"
#include "com_info.h"
#include "game_files.h"
#include "game_rng.h"
#include "machi_info.h"
#include "ply_info.h"
#include "rule_opt.h"
#include "screen.h"
#include "siai_rec.h"
#include "table_model.h"
#include "table_shown.h"
#include "win_eval.h"

namespace quorint {

// Items of the pop-up menu.
struct PopUpMenu {
    bool Chii = false, Pon = false, Kan = false, Reach = false, Agari = false;
    bool ReachCancel = false;  // "リ ー チ 解 除" in place of "リ ー チ"
    bool AgariRon = false;     // "アガリ(ロン)" rather than "アガリ(ツモ)"
    int Count() const { return Chii + Pon + Kan + Reach + Agari; }
};

// The user's chii pick: marks by hand position and the chosen run.
struct ChiiSelect {
    Dim<int16_t, 14> Mark;  // -2, -1, 1, 2 or 0
    int16_t Chosen = 0;
    int16_t Pos1 = 0, Pos2 = 0;
};

struct KanSelOption {
    int16_t Kind = 0;  // KanOpt value: 1 added, 4 closed
    PiCode Pi = 0;
    int16_t Cnt = 0;
    Dim<int16_t, 4> Pos;
};
struct KanSelect {
    Dim<KanSelOption, 3> Opt;
    Dim<int16_t, 14> OptOfPos;
    int16_t OptCnt = 0;
    int16_t Highlight = 0;
};

// The computer player's decision on its turn.
struct ThinkResult {
    PiCode SutePi = 0;
    PiCode KanPi = 0;
    int16_t KanFrom = 0;
    int16_t KanKind = 0;  // 1 closed, 3 added
    int16_t ReachFlg = 0;
};

class Game {
  public:
    Game(Screen& screen, uint64_t seed);

    // ---- settings, files
    Settings Set;
    GameFiles Files;

    // ---- records of the running game
    BaInfo Ba;
    Dim<PlyInfo, 4> Ply;
    ActInfo Act;
    QueriInfo Queri;
    AgariInfo Agari;
    Dim<ComInfo, 4> Com;  // seat 1 thinks only when a driver plays for the user
    ChiiRequest ChiiReq;
    PonRequest PonReq;
    KanRequest KanReq;
    core::AgariReq AgariReq;
    ChiiSelect ChiiSel;
    KanSelect KanSel;
    Dim<int16_t, 5> NakiMenuFlg;
    int16_t LastHover = 0;
    ActInfo ReachSaveAct;

    int16_t SiaiNo = 0;
    int16_t OpenMode = 0;
    int16_t KeyPos = 0;
    Dim<int16_t, 4> PlyNoOfSeat;
    Dim<int16_t, 4> SeatOfPlyNo;
    Dim<int16_t, 4> OrderID;
    HanchanResult LastHanchan;
    SiaiRec Siai;
    GameResult Result;
    BestHand BestGame;
    BestHand BestHanchan;

    GameRng Rng;

    // Called after every action and at every hand end (tests and the soak check here).
    std::function<void(const Game&)> Observer;
    // Scripted play for tests: a wall used for every hand in place of the shuffle
    // (positions 1-14 the dead wall, then the deal by seat number, then the live
    // wall), a fixed starting dealer, and decisions that replace the thinking of the
    // computer seats (return false to let them think).
    const Dim<PiCode, 136>* ScriptWall = nullptr;
    int16_t ScriptStartOya = 0;
    std::function<bool(int h, int kind, ThinkResult& r)> ScriptThink;

    // Called when a hand has ended, before the next one starts.
    std::function<void(const Game&)> HandObserver;

    // ---- round flow
    // After the names dialog was accepted; refused while a game is running.
    void StartGame();
    void StartMj();
    void StartGameBa();
    void CheckRenchan();
    void SetAllPi();
    void SetDoraMap();
    void GameLoop();
    int PlyAction();
    bool GameRunning() const { return gameRunning_; }
    // Ends the game in progress without results; a GameLoop running now stops at the
    // end of the hand. A screen that must stop at once throws GameAborted instead.
    void AbortGame() { gameRunning_ = false; }

    // ---- turn actions
    void PlyTumo(int h);
    void PlyRinTumo(int h);
    void PlySute(int h, PiCode pi);
    void QueriAct();
    int CheckActRon(int h, PiCode tyanPi = 0, int tyanFrom = 0, bool asComputer = false);
    int CheckActTumo(int h);
    int CheckActTyankanID(int nakiId);
    void PlyChii(int h);
    void PlyPon(int h);
    void PlyKan(int h);
    void PlyKuware(int kuwareId, int nakiId);
    int CheckReachPossible(int h, PiCode sutePi);
    void PlyReachSerifu(int h);
    void PlyReachSet(int h);
    void IncDora();

    // ---- per-player tables
    void SetPiMap(PlyInfo& p) const;
    void SetNakiOpt(PlyInfo& p);
    void SetKanOpt(PlyInfo& p);
    // mode 1 the waits as ron, 2 as tsumo.
    MachiInfo CalMachiInfo(const PlyInfo& p, int mode) const;
    bool IsTenpai(const PlyInfo& p) const;
    static int FindPi(const PlyInfo& p, PiCode pi);
    static void SortTePi(PlyInfo& p);

    // ---- draws
    int CheckRyuukyoku(int rkFlg);
    int CheckNagasiMangan();
    void PlyRyuukyoku();

    // ---- settlement
    void PlyAgari();
    void PlyAgariNagasiMangan(int h);
    void SetPly1MaxYaku();

    // ---- end of hanchan and game
    void DispEndHanchan();
    void DispKiroku();
    void DispEndKekka();

    // ---- computer players
    ThinkResult PlyThink(int h, int kind);
    // Fills the Decide entries of a player's call options from its wishes.
    void ApplyWishes(PlyInfo& p);

    // ---- the user's input (seat 1)
    PopUpMenu SetPopUpMenu();
    void ClickHandTile(int pos);  // a left click on hand tile pos
    void ClickElsewhere();        // a left click anywhere else: passes an offered discard
    void HoverHandTile(int pos);  // the mouse over hand tile pos while picking chii or kan tiles
    void MenuChii();
    void MenuPon();
    void MenuKan();
    void MenuReach();
    void MenuAgari();
    // What the user must do now.
    enum class UserWait { None, Discard, Claim, ChiiPick, KanPick };
    UserWait Waiting() const;
    // Hand tile pos of the user is lit: the keyboard cursor while discarding, the run
    // or kan that the hovered tile selects while picking.
    bool HandTileLit(int pos) const;
    // The keyboard: Enter, Space and Down click the tile at KeyPos (beyond the hand a
    // click elsewhere); Left and Right move the cursor (step -1 or 1), while picking
    // chii or kan tiles on to the next tile that selects another run or kan.
    void KeyClick();
    void KeyMove(int step);

    // ---- what the window paints
    TableModel Table() const;
    const TableShown& Shown() const { return screen_.Shown(); }
    // Every hand face up (watch mode), beside the open mode won by five wins.
    void ShowAllHands(bool on) { allHandsShown_ = on; }

    // ---- helpers
    WinEval Evaluate(const PlyInfo& p, const core::AgariReq& req) const;
    int Rule(int no) const { return Set.Rule(no); }
    // The one pacing rule: "はやい" makes every pause a third as long unless it is exact.
    void Wait(double sec, bool exact = false);
    void WaitSinceMark(double sec, bool exact = false);
    void Check(bool ok, const char* message) const;
    // The table's invariants during a hand (136 tiles each in one place, the points on
    // the table): empty when they hold, else what is wrong. Checked after every action.
    std::string CheckTable() const;
    std::string IndicateText() const;
    Screen& Scr() { return screen_; }

  private:
    bool BeginNextHand();  // the body of StartGameBa; true when the loop goes on
    void StartMjSetup();
    void DealHand();
    void EndQueri();
    void ResetComInfo(int h);
    void SetChiiSelect();
    void SetKanSelect();
    void DoKanMenu();
    void Notify();
    // The run (chii) or kan option that hovering hand tile pos would select; 0 for none.
    int SelectionAt(int pos) const;
    // 1 the run of the marked tile at pos with its two hand positions, 0 the run lacks a
    // tile, -1 no run (unmarked, or beyond the suit).
    int ChiiRunAt(int pos, int& pa, int& pb) const;
    // Runs one of the user's actions; a game ended meanwhile leaves the table idle.
    void Guarded(const std::function<void()>& action);
    void EndAborted();
    void MenuKanBody();
    void MenuAgariBody();
    void ClickHandTileBody(int pos);
    [[noreturn]] void FatalWarn(std::string_view text);

    ShownScreen screen_;
    bool allHandsShown_ = false;
    bool tableErrorTold_ = false;
    mutable core::FourAgariEvaluator eval_;
    bool gameRunning_ = false;
};

}  // namespace quorint
