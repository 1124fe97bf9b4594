// frmQuorint: the four-player game's main window. It shows the table, turns the user's
// clicks and keys into the game's entry points, and implements the game's screen:
// pauses that paint but let no input through, questions, and the result windows.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <chrono>
#include <functional>
#include <memory>

#include "auto_player.h"
#include "game.h"
#include "table_view.h"
#include "ui/input_gate.h"
#include "watch_options.h"

class QMenu;

namespace quorint {

class FrmQuorint : public QMainWindow, public Screen {
  public:
    explicit FrmQuorint(const WatchOptions& options = {}, QWidget* parent = nullptr);
    // When main() began, for the start-up figure of --report.
    static std::chrono::steady_clock::time_point& ProgramStart() {
        static std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
        return start;
    }
    ~FrmQuorint() override;

    // Shows the window and the splash; in watch mode starts the game instead.
    void Start();

    Game& game() { return game_; }
    TableView* table() const { return table_; }
    const TableShown& state() const { return game_.Shown(); }
    QMenu* popUpMenu() const { return popUp_; }
    QAction* startAction() const { return mnuFileStart_; }
    QAction* kirokuAction() const { return mnuRecordHanchan_; }
    QAction* recordsAction() const { return mnuRecordPast_; }
    // The longest time the event loop was held during the game's own play, in ms.
    double LongestGapMs() const { return longestGapMs_; }
    // Clicks and keys dropped while the engine played (its pauses included).
    int DroppedInput() const;
    bool Busy() const { return busy_; }

    // Menu "ゲーム開始(&S)...": the names dialog, then the game.
    void StartGameFromMenu();
    // Starts a game with the settings in force (watch mode, tests).
    void BeginGame();
    // Menu "過去の成績(&P)...": the record browser.
    void OpenRecords();

    // ---- Screen
    void DispPlyPi(int hno, int dispMode) override;
    void DispPlySutePi(int hno, int dispMode) override;
    void DispCenter(int kind, int dat1, int dat2) override;
    void DispCenterBack() override;
    void DispWanpi() override;
    void DispUraDora() override;
    void InitGraph() override;
    void HaiPaiMent(int hno, int haiPiNo) override;
    void DispPiColumn(int hno, int j, int dispMode) override;
    void DispSerifu(int hno, int kind) override;
    void DispIndicate(int mode) override;
    void SetCaption(std::string_view caption) override;
    void Beep() override;
    void WaitMark() override;
    void WaitSec(double sec) override;
    bool Ask(Question q, std::string_view text) override;
    void Notice(std::string_view text, std::string_view title, NoticeKind kind) override;
    void ThinkError(std::string_view text) override;
    void ShowResult(ResultWindow w) override;
    void ShowRkTitle(int rkKind) override;
    void EnableStart(bool on) override;
    void EnableKiroku(bool on) override;
    void UserTurn() override;

  protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void BuildMenus();
    void BuildPopUp();
    // Runs one of the game's entry points: input to the window is dropped until it
    // returns, and the window closes afterwards if that was asked meanwhile.
    void RunEngine(const std::function<void()>& action);
    // After a pause, a question or a result window: a game ended meanwhile unwinds.
    void LeaveBlockingCall();
    void EnterBlockingCall();
    void ShowPopUp(QPoint global);
    void Refresh();
    void AutoStep();
    int AutoCloseMs() const;

    WatchOptions opt_;
    Game game_;
    TableView* table_ = nullptr;
    ui::InputGate gate_;
    AutoPlayer auto_;

    QAction* mnuFileStart_ = nullptr;
    QAction* mnuFileEnd_ = nullptr;
    QAction* mnuRecordHanchan_ = nullptr;
    QAction* mnuRecordPast_ = nullptr;
    QMenu* popUp_ = nullptr;
    QAction* mnuPuChii_ = nullptr;
    QAction* mnuPuPon_ = nullptr;
    QAction* mnuPuKan_ = nullptr;
    QAction* mnuPuReach_ = nullptr;
    QAction* mnuPuAgari_ = nullptr;

    bool busy_ = false;
    bool aborting_ = false;  // the window is closing: the game unwinds at once
    bool closeConfirmed_ = false;
    using Clock = std::chrono::steady_clock;
    Clock::time_point mark_ = Clock::now();
    Clock::time_point lastLoop_ = Clock::now();
    double longestGapMs_ = 0;
};

}  // namespace quorint
