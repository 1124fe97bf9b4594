// The two-player game: five hanchan of hands between the user and the COM. Entry
// points take every user input; the engine runs the COM's turns synchronously and
// returns whenever the user must act. It talks to the screen only through GameView.
#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "com_think.h"
#include "evaluation.h"
#include "game_view.h"
#include "hand.h"
#include "records.h"
#include "settings.h"
#include "states.h"
#include "table_model.h"
#include "table_scene.h"
#include "tile_pool.h"

namespace saplomu {

enum class MouseButton { Left, Right };
enum class Key { Enter, Space, Up, Down, Left, Right };

// The chii being chosen: per hand position its offset to the discard (-2, -1, 1, 2)
// and group (1 lower, 2 middle, 3 upper); per offset a hand position.
struct ChiiCand {
    Dim<int16_t, kHandMax> offset;
    Dim<int16_t, kHandMax> group;
    DimRange<int16_t, -2, 2> posOf;
    int16_t chosen = 0;  // 1 lower run, 2 middle, 3 upper; 0 none
};

struct KanChoice {
    int16_t kind = 0;  // 1 added kan, 3 called kan, 4 closed kan
    int16_t nPos = 0;
    Dim<int16_t, 4> pos;
    int16_t meldIdx = 0;
    PiCode tile = 0;
};
struct KanCand {
    int16_t n = 0;
    Dim<KanChoice, 6> cand;
    Dim<int16_t, kHandMax> candOfPos;
    int16_t chosen = 0;
};

// Thrown from the view's pauses and windows once the game is being ended; caught by
// every entry point, which then leaves the game as "ゲーム終了" would.
struct GameEnded {};

class Game {
  public:
    Game(GameView& view, uint32_t seed);

    // Settings, read from the settings file by the caller before a game.
    RuleDat rule;
    EnvDat env;
    // Where the win log is written.
    std::filesystem::path workDir = ".";
    // Watch mode: the COM's hand is shown face up.
    bool showComHand = false;
    // This game's log got its header; else its wins are not logged (they would stand
    // under another game's header, or under none).
    bool agariLogStarted = false;

    // Program state.
    GameStage GameMode = GameStage::None;
    Phase PlayState = Phase::None;
    int16_t KyokuCnt = 0;     // hands started in this hanchan
    int16_t HanchanOver = 0;  // 1 once the hanchan's last hand is settled
    int16_t AgariSide = 0;    // the last hand's winner: 1 user, 2 COM, 0 exhaustive draw
    int16_t OpenMode = 0;     // 1: the COM's hand face up for the rest of the run (the prize)
    bool ChiiSelect = false;  // the user chooses which run to chii
    bool KanSelect = false;   // the user chooses which kan to make
    int16_t CursorIdx = 0;    // the keyboard cursor's hand place, 0 none
    int16_t HoverIdx = 0;     // the hand place under the mouse, 0 none
    TilePool pool;            // the tiles in use (使用牌)
    BaDat ba;                 // the table of the hand
    Dim<PlyDat, 2> ply;       // 1 the user, 2 the COM
    PlyDat evalPly;           // the side being evaluated
    HanchanRec hanchan;       // the five hanchan of the game
    AgariRes agariRes;        // the last settlement
    MachiDat machi;           // the waits of the last check
    ChiiCand chii;            // the chii being chosen
    KanCand kan;              // the kan being chosen
    // How the extra hand position and the latest meld are drawn per side.
    Dim<HandShow, 2> handShow;
    // The side's latest discard is drawn marked.
    Dim<int16_t, 2> suteMarked;
    // The side's discard number that declared riichi (its marker), 0 none.
    Dim<int16_t, 2> reachSute;

    // Ends the running game at once: from inside an action (a pause, a result window,
    // the COM's turn) the action unwinds at the view's next call; otherwise now. The
    // finished hanchan keep their records, the running one is dropped.
    void EndGame();
    bool Ending() const { return ending_; }
    // Whether the user's hand position is drawn highlighted for the keyboard cursor or
    // the chii run or kan being chosen.
    bool Highlighted(int pos) const;

    // Everything the window paints, and what the user may do now.
    TableModel Table() const;
    UserChoices Choices() const;

    // The menu "ゲーム開始": false when the tile pool cannot give a hand.
    bool StartGame();

    // User input; ignored unless a hand is in play and the user is to act.
    void PlyPiMouseDown(int index, MouseButton button);
    // A double click on a hand tile is one gesture: its first click discarded, its
    // second asks for the next draw. Coming while the COM plays, the draw waits until
    // the COM has played; none is made when the COM's discard offers a call or a win.
    void PlyPiDblClick(int index);
    void PlyPiMouseMove(int index);
    void TableMouseDown(MouseButton button);
    void TableMouseMove();
    void KeyDown(Key key);
    void MenuChii();
    void MenuPon();
    void MenuKan();
    void MenuReach();
    void MenuAgari();

    // The actions the pop-up menu would offer now.
    ActionFlags SetMenu();
    // 0 when the user may declare a win now, 2 furiten, 1 no win.
    int CheckMenuAgari();
    bool UserToAct() const { return GameMode == GameStage::Playing && IsUserPhase(PlayState); }

    // The thinking of either side (the COM's drives the COM; the user's serves
    // headless play and hints).
    ComBrain& Brain(int side) { return brain_[side]; }
    PiCode ThinkFor(int side);
    Evaluation& Eval() { return eval_; }
    // Scripted play for tests: a fixed first dealer and the walls of the coming hands
    // (each a permutation of the pool); a hand without a scripted wall is shuffled.
    struct Script {
        int16_t firstOya = 0;
        std::vector<Dim<PiCode, kWallSize>> walls;
        size_t next = 0;
    };
    Script* script = nullptr;
    // When set, the duration of each decision (microseconds) is appended here, up to
    // kThinkSamples of them, so a long headless run stays small.
    static constexpr size_t kThinkSamples = size_t{1} << 20;
    std::vector<float>* thinkTimes = nullptr;
    std::mt19937& Rng() { return rng_; }
    int32_t StartScore() const { return StartingPoints(rule.Motiten); }
    std::string NumToStr(long value, int mode) const;

  private:
    void StartMj();
    void InitPi();
    void InitPlyDat(PlyDat& p);
    void SetOya();
    void Renchan();
    void EndMj();
    void HaiPai();
    void PreGraph();

    void PlyTumo();
    void PlySute(PiCode tile);
    void PlyReach();
    void PlyKuware();
    void DiscardClicked(int index);
    void SetChii();
    void SetKan(int cand);
    void DispKanDora();
    void DispPlyInst();
    void ShowPopUp();
    ActionFlags CheckNakiMenu(PiCode discard);
    void ChooseChii(int index);
    void ChooseKan(int index);
    void MoveCursor(int step);

    int ComTurn();
    bool ComTumo();
    void ComSute(PiCode tile);
    void ComReach();
    bool ComAgari(int agariMode);
    void ComPon(PiCode tile);
    void ComChii(PiCode tile, int chiiKind);
    void ComKuware();

    // Shared by both sides.
    bool Tumo(int side);
    void Sute(int side, PiCode tile);
    void Reach(int side);
    void Kuware(int side);
    int EvalAgari(int side, int agariKind, PiCode ronPi);
    void Ryuukyoku();
    void SetAgariScore();
    void WriteAgariLog(int mode);
    PiCode LastSute(int side) const;
    // Runs an entry point; a game ended inside it is left here, the one defined way.
    template <class F>
    void Guard(F&& action);
    void Abandon();
    // The draw a double click asked for, when nothing else is offered.
    void DrawIfQuiet();
    // The pop-up menu's items, kept for Choices() when an entry point returns.
    void RefreshChoices();
    SideModel SideView(int side) const;
    ShownTile HandTile(int side, int pos) const;

    // Forwards to the window; once the game is ending, a pause or a window throws.
    class ViewGate {
      public:
        ViewGate(GameView& v, const bool& ending, TableScene& scene)
            : v_(v), ending_(ending), scene_(scene) {}
        void Draw(DrawPart part, int side = 0, int pos = 0) {
            scene_.Apply(part, side, pos);
            v_.Draw(part, side, pos);
        }
        void Pause(double s) { Check(), v_.Pause(s), Check(); }
        void Beep() { v_.Beep(); }
        void Speech(int side, Call call) {
            Check();
            scene_.speech[side] = call;
            v_.Speech(side, call);
            scene_.speech[side] = Call::None;
            Check();
        }
        void Prompt(std::string_view text, PromptColour c) {
            hint = text;
            hintColour = c;
            v_.Prompt(text, c);
        }
        std::string hint;
        PromptColour hintColour = PromptColour::Orange;
        int PopUpMenu(const ActionFlags& f, std::string_view r, std::string_view a) {
            Check();
            const int item = v_.PopUpMenu(f, r, a);
            Check();
            return item;
        }
        void Message(std::string_view title, std::string_view text) {
            Check(), v_.Message(title, text), Check();
        }
        void ShowWindow(WindowKind w) { Check(), v_.ShowWindow(w), Check(); }
        void SetCaption(std::string_view caption) { v_.SetCaption(caption); }
        void EnableStart(bool enabled) { v_.EnableStart(enabled); }
        void Changed() { v_.Changed(); }

      private:
        void Check() const {
            if (ending_) throw GameEnded{};
        }
        GameView& v_;
        const bool& ending_;
        TableScene& scene_;
    };

    bool ending_ = false;
    bool drawAsked_ = false;  // a double click's second click came while the COM played
    TableScene scene_;
    ActionFlags menu_;
    int running_ = 0;             // entry points in progress
    int16_t settledHanchan_ = 0;  // the last hanchan whose end was settled
    ViewGate view_;
    std::mt19937 rng_;
    Evaluation eval_;
    DimRange<ComBrain, 1, 2> brain_;
};

template <class F>
void Game::Guard(F&& action) {
    struct Running {
        int& n;
        explicit Running(int& count) : n(count) { ++n; }
        ~Running() { --n; }
    };
    try {
        Running r(running_);
        action();
        if (running_ == 1 && drawAsked_) {
            drawAsked_ = false;
            DrawIfQuiet();
        }
    } catch (const GameEnded&) {
        if (running_ > 0) throw;  // the outermost entry point leaves the game
        Abandon();
    }
    if (running_ == 0) {
        drawAsked_ = false;
        RefreshChoices();
    }
}

}  // namespace saplomu
