// frmSaplomu: the two-player game's main window. It draws the table from the engine's
// table model, hands the user's clicks and keys to the engine, and implements the engine's
// screen: pauses, speech pictures, the pop-up menu, messages and the result windows.
#pragma once

#include <QAction>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "saplomu/engine/auto_player.h"
#include "saplomu/engine/game.h"
#include "table_view.h"
#include "ui/input_gate.h"

namespace saplomu {

// Watch mode: the computer plays the user's side too, for `games` games of five
// hanchan, then the program ends; result windows close themselves.
struct WatchOptions {
    int games = 0;
    bool noPause = false;
};

class FrmSaplomu : public QMainWindow, public GameView {
    Q_OBJECT
  public:
    FrmSaplomu(std::filesystem::path workDir, WatchOptions watch, uint32_t seed);
    ~FrmSaplomu() override;

    // Program start: the settings file, the window, then the splash (or watch mode).
    void Start(bool withSplash);
    Game& game() { return game_; }
    TableView* table() const { return table_; }
    // An engine action is running (the COM's turn, a pause, a result window).
    bool Busy() const { return gate_.Closed(); }
    // The open result window, if any.
    QDialog* OpenWindow() const { return openWindow_; }

    // GameView
    void Draw(DrawPart part, int side, int pos) override;
    void Pause(double seconds) override;
    void Beep() override;
    void Speech(int side, Call call) override;
    void Prompt(std::string_view text, PromptColour colour) override;
    int PopUpMenu(const ActionFlags& flags, std::string_view reachCaption,
                  std::string_view agariCaption) override;
    void Message(std::string_view title, std::string_view text) override;
    void ShowWindow(WindowKind kind) override;
    void SetCaption(std::string_view caption) override;
    void EnableStart(bool enabled) override;
    void Changed() override;

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void BuildMenus();
    void ConnectDialogMenus();
    void BuildLabels();
    QLabel* AddLabel(const char* name, const QRect& where, const QString& text = {});
    // Runs one engine action with the table's input dropped until it returns.
    template <class F>
    void Act(F&& action) {
        if (gate_.Closed()) return;
        ui::InputGate::Scope scope(gate_);
        action();
    }
    void StartGameMenu();
    void RunWindow(QDialog& dlg);
    void DispInfo();
    void WatchStep();

    std::filesystem::path workDir_;
    std::filesystem::path iniFile_;
    WatchOptions watch_;
    Game game_;
    ui::InputGate gate_;
    TableView* table_ = nullptr;
    std::unique_ptr<AutoPlayer> autoPlayer_;
    int gamesLeft_ = 0;
    QPointer<QDialog> openWindow_;
    QElapsedTimer discardPress_;  // the last press that discarded a tile, and its place
    int discardPressIdx_ = 0;
    QTimer warm_;  // draws the table's pictures ahead, one per turn of the event loop

    QAction* mnuFileStart = nullptr;
    QAction* mnuFileEnd = nullptr;
    QAction* mnuRecHanchan = nullptr;
    QAction* mnuOptRule = nullptr;
    QAction* mnuOptEnv = nullptr;
    QAction* mnuOptUsePi = nullptr;
    QLabel* lblBa = nullptr;
    QLabel* lblTumiBoo = nullptr;
    QLabel* lblReachBoo = nullptr;
    QLabel* lblTumoRes = nullptr;
    QLabel* lblPlyScore = nullptr;
    QLabel* lblComScore = nullptr;
    QLabel* lblPlyInst = nullptr;
};

}  // namespace saplomu
