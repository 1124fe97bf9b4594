/*
 * Main window of the game: it owns the Game, the table view and the input gate, and wraps each
 * call into the engine in RunEngine. RunEngine sets busy_, drops user input through the gate while
 * the engine runs, then refreshes the menus. A close asked during that time sets aborting_;
 * LeaveBlockingCall then throws GameAborted so the engine's play unwinds, and RunEngine closes the
 * window afterwards. Watch mode, autoplay above 0, drives AutoPlayer one step per event-loop turn
 * and closes when the game ends.
 */
#include "frm_quorint.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLayout>
#include <QMenuBar>
#include <QTimer>
#include <cstdio>
#include <random>

#include "player_name.h"
#include "quorint/browser/record_browser.h"
#include "quorint/dialogs/frm_env.h"
#include "quorint/dialogs/frm_kiroku.h"
#include "quorint/dialogs/frm_player.h"
#include "quorint/dialogs/frm_rule.h"
#include "quorint/dialogs/frm_splash.h"
#include "quorint/dialogs/help_file.h"
#include "ui/fixed_dialog.h"
#include "ui/messages.h"
#include "ui/pacing.h"

namespace quorint {
namespace {
const char* const kCaption = "麻雀ゲーム「Quorint」";

uint64_t ClockSeed() {
    std::random_device rd;
    // The device's 32 random bits fill the high half and the clock's tick count is XORed over the
    // whole value.
    return (static_cast<uint64_t>(rd()) << 32) ^
           static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// Watch mode keeps the names of "quorint.ini" when they are valid names.
void WatchNames(Settings& s) {
    // Index 0 is unused since names run 1-4 like PlyName; only names that fail PlayerNameValid are
    // replaced.
    static const char* const kDefault[5] = {"", "あなた", "一郎", "二郎", "三郎"};
    for (int i = 1; i <= 4; ++i) {
        if (!PlayerNameValid(s.PlyName[i])) s.PlyName[i] = kDefault[i];
    }
}
}  // namespace

FrmQuorint::FrmQuorint(const WatchOptions& options, QWidget* parent)
    : QMainWindow(parent), opt_(options), game_(*this, ClockSeed()), gate_(this), auto_(game_) {
    setWindowTitle(QString::fromUtf8(kCaption));
    game_.Files.ReadIniFile(game_.Set);
    game_.ShowAllHands(opt_.autoplay > 0);
    table_ = new TableView(this, game_);
    setCentralWidget(table_);
    // The table takes no focus: the window sees every key first.
    table_->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);
    BuildMenus();
    BuildPopUp();
    table_->onHandClick = [this](int pos) {
        // Clicks act only in phase 2, and RunEngine also refuses them while the engine is already
        // running.
        if (game_.Ba.Phase == 2) RunEngine([this, pos] { game_.ClickHandTile(pos); });
    };
    table_->onOtherClick = [this] {
        if (game_.Ba.Phase == 2) RunEngine([this] { game_.ClickElsewhere(); });
    };
    table_->onRightClick = [this](QPoint global) { ShowPopUp(global); };
    table_->onHover = [this](int pos) {
        // Hover only highlights and repaints, so it bypasses RunEngine and the input gate.
        if (game_.Ba.Phase != 2) return;
        game_.HoverHandTile(pos);
        table_->update();
    };
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ui::SetMainWindowFrame(this);
    Refresh();
}

FrmQuorint::~FrmQuorint() = default;

void FrmQuorint::BuildMenus() {
    QMenu* file = menuBar()->addMenu("ファイル(&F)");
    mnuFileStart_ = file->addAction("ゲーム開始(&S)...", this, [this] { StartGameFromMenu(); });
    file->addSeparator();
    mnuFileEnd_ = file->addAction("ゲーム終了(&X)", this, [this] { close(); });

    QMenu* rec = menuBar()->addMenu("成績(&R)");
    mnuRecordHanchan_ = rec->addAction("半荘記録(&H)...", this,
                                       [this] { FrmKiroku(this, game_, game_.SiaiNo - 1).exec(); });
    mnuRecordHanchan_->setEnabled(false);
    mnuRecordPast_ = rec->addAction("過去の成績(&P)...", this, [this] { OpenRecords(); });

    QMenu* opt = menuBar()->addMenu("オプション(&O)");
    opt->addAction("ルール設定(&R)...", this, [this] {
        RunFrmRule(this, game_);
        // The dialogs may change settings, so the menus and table are refreshed after each one.
        Refresh();
    });
    opt->addAction("環境設定(&E)...", this, [this] {
        RunFrmEnv(this, game_);
        Refresh();
    });

    QMenu* help = menuBar()->addMenu("ヘルプ(&H)");
    help->addAction("目次(&C)...", this, [this] { ShowHelp(this, ui::HelpPage::Contents); });
    help->addAction("ｷｰﾜｰﾄﾞ(&I)...", this, [this] { ShowHelp(this, ui::HelpPage::KeywordSearch); });
}

void FrmQuorint::Start() {
    show();
    if (opt_.autoplay > 0) {
        // The computer's game is kept apart from the player's records and logs.
        game_.Files.UseWatchFolder();
        WatchNames(game_.Set);
        // In watch mode the number of games comes from the autoplay count instead of the settings
        // file.
        game_.Set.SiaiSum = static_cast<int16_t>(opt_.autoplay);
        // Deferred by a zero timer so the game starts from the event loop, after show() has
        // returned.
        QTimer::singleShot(0, this, [this] {
            BeginGame();
            AutoStep();
        });
        return;
    }
    if (opt_.report) {
        // Fires once the splash is up and its loop runs.
        QTimer::singleShot(0, this, [] {
            std::fprintf(
                stderr, "splash shown %.0f ms after the program started\n",
                std::chrono::duration<double, std::milli>(Clock::now() - ProgramStart()).count());
        });
    }
    // The splash is modal and is shown only outside watch mode.
    FrmSplash(this).exec();
}

void FrmQuorint::StartGameFromMenu() {
    // A running game or an engine call in progress makes the menu do nothing.
    if (game_.GameRunning() || busy_) return;
    if (!RunFrmPlayer(this, game_)) return;
    BeginGame();
}

void FrmQuorint::BeginGame() {
    RunEngine([this] { game_.StartGame(); });
}

void FrmQuorint::OpenRecords() {
    OpenRecordBrowser(this);
}

int FrmQuorint::AutoCloseMs() const {
    if (opt_.autoplay == 0) return -1;
    return opt_.noPause ? 0 : 1500;
}

void FrmQuorint::AutoStep() {
    if (opt_.autoplay == 0 || aborting_) return;
    if (!game_.GameRunning()) {
        // closeConfirmed_ keeps closeEvent from asking when the watched game has ended.
        closeConfirmed_ = true;
        close();
        return;
    }
    RunEngine([this] { auto_.Step(); });
    // Each step re-posts itself through a zero timer, so painting and other events are handled
    // between steps; aborting_ ends the chain.
    QTimer::singleShot(0, this, [this] { AutoStep(); });
}

void FrmQuorint::RunEngine(const std::function<void()>& action) {
    // A nested call from a handler during the engine's run is refused, not queued.
    if (busy_) return;
    busy_ = true;
    {
        ui::InputGate::Scope closed(gate_);
        lastLoop_ = Clock::now();
        action();
        // Called once the action returns, so the stretch since the last blocking call also counts
        // toward longestGapMs_.
        EnterBlockingCall();
    }  // what arrived meanwhile has been delivered and dropped
    busy_ = false;
    Refresh();
    // A close asked during the action was ignored by closeEvent and is carried out here, once the
    // engine has returned.
    if (aborting_) {
        aborting_ = false;
        close();
    }
}

int FrmQuorint::DroppedInput() const {
    return gate_.Dropped() + ui::InputDroppedByPauses();
}

void FrmQuorint::EnterBlockingCall() {
    if (!busy_) return;
    // gap is the time since lastLoop_, the last point the event loop was free, measured only while
    // busy_.
    const double gap = std::chrono::duration<double, std::milli>(Clock::now() - lastLoop_).count();
    if (gap > longestGapMs_) longestGapMs_ = gap;
}

void FrmQuorint::LeaveBlockingCall() {
    lastLoop_ = Clock::now();
    // The throw carries a close asked during the pause out of the engine's play.
    if (aborting_) throw GameAborted{};
}

void FrmQuorint::Refresh() {
    mnuFileStart_->setEnabled(!game_.GameRunning());
    table_->update();
}

void FrmQuorint::closeEvent(QCloseEvent* e) {
    // Watch mode and an already confirmed close skip the question.
    if (!closeConfirmed_ && opt_.autoplay == 0) {
        if (!ui::AskOkCancel(this, "    麻雀ゲームを終了しますか？")) {
            e->ignore();
            return;
        }
    }
    closeConfirmed_ = true;
    if (busy_) {
        // Inside the game's own play: end the game now and close once it has unwound.
        aborting_ = true;
        game_.AbortGame();
        // Up to eight nested modal dialogs are rejected from the top, so their exec() calls return
        // and the engine can reach its next LeaveBlockingCall.
        for (int i = 0; i < 8; ++i) {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (modal == nullptr) break;
            modal->done(QDialog::Rejected);
        }
        ui::WakePauses();
        // The close is ignored for now; RunEngine closes the window once the action has returned
        // with aborting_ set.
        e->ignore();
        return;
    }
    e->accept();
}

}  // namespace quorint
