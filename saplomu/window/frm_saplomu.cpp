/*
 * The main window. It owns the game and the table view, builds the menus and the labels over the
 * table, and routes table input into the game. Presses and keys go through Act only outside watch
 * mode, and hovering runs only when nothing is busy. The game is constructed with a reference to
 * this window, whose Draw, Pause, Speech, Prompt, PopUpMenu and Message show its state and ask the
 * player. Start reads the settings, then either runs watch mode through an AutoPlayer and
 * WatchStep or shows the splash. Closing ends the game and releases any pause or open window.
 */
#include "frm_saplomu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "frm_splash.h"
#include "saplomu/engine/settings_file.h"
#include "second_click_watch.h"
#include "table_layout.h"
#include "textfile/file_ops.h"
#include "textfile/write_failure.h"
#include "ui/fixed_dialog.h"
#include "ui/messages.h"
#include "ui/pacing.h"
#include "winlog/watch_folder.h"

namespace saplomu {
namespace {

// The explicit length means the view needs no terminating zero.
QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
}  // namespace

// iniFile_ is built from the member workDir_, not from the moved-from parameter, so workDir_ must
// be initialised first.
FrmSaplomu::FrmSaplomu(std::filesystem::path workDir, WatchOptions watch, uint32_t seed)
    : workDir_(std::move(workDir)),
      iniFile_(workDir_ / textfile::FilePath(kIniFileName)),
      watch_(watch),
      game_(*this, seed),
      gate_(this) {
    setObjectName(QStringLiteral("frmSaplomu"));
    // Start may later point this at the watch folder.
    game_.workDir = workDir_;
    // The table is parented to the window, which deletes it.
    table_ = new TableView(this, game_);
    table_->setObjectName(QStringLiteral("table"));
    setCentralWidget(table_);
    BuildMenus();
    BuildLabels();
    // In watch mode the computer plays the user's side: the table takes no input.
    const auto userAct = [this](auto&& action) {
        // watch_.games == 0 means normal play; in watch mode, user actions are dropped.
        if (watch_.games == 0) Act(action);
    };
    // Hovering and moving the cursor never pause: no input can queue up behind them.
    const auto quick = [this](auto&& action) {
        // Hovering is skipped rather than run while the game is busy.
        if (watch_.games == 0 && !Busy()) action();
    };
    table_->onHandPress = [this, userAct](int i, MouseButton b) {
        // The second press of a double click on the place just discarded from.
        const bool second = b == MouseButton::Left && i == discardPressIdx_ &&
                            discardPress_.isValid() &&
                            discardPress_.elapsed() < QApplication::doubleClickInterval();
        // The mark is cleared on every press, so a third press never pairs with the first.
        discardPress_.invalidate();
        if (second) {
            userAct([&] { game_.PlyPiDblClick(i); });
            return;
        }
        userAct([&] {
            // The press is also where the mouse is: a choice follows that tile first.
            if (b == MouseButton::Left) game_.PlyPiMouseMove(i);
            // This is read before the press because the press itself may discard and change the
            // choices.
            const bool discards = b == MouseButton::Left && game_.Choices().mayDiscard;
            SecondClickWatch watch(*table_, [this, i] { game_.PlyPiDblClick(i); });
            game_.PlyPiMouseDown(i, b);
            // A second press soon after the discard was played out completes the gesture.
            if (discards) {
                // The timer starts only after PlyPiMouseDown returns, so the interval counts from
                // the end of the discard.
                discardPress_.start();
                discardPressIdx_ = i;
            }
        });
    };
    table_->onHandDouble = [this, userAct](int i) { userAct([&] { game_.PlyPiDblClick(i); }); };
    table_->onHandMove = [this, quick](int i) { quick([&] { game_.PlyPiMouseMove(i); }); };
    table_->onTablePress = [this, userAct](MouseButton b) {
        userAct([&] { game_.TableMouseDown(b); });
    };
    table_->onTableMove = [this, quick] { quick([&] { game_.TableMouseMove(); }); };
    // Left and Right take the quick path, so they never wait for a pause; every other key is a
    // user action.
    table_->onKey = [this, userAct, quick](Key k) {
        if (k == Key::Left || k == Key::Right) {
            quick([&] { game_.KeyDown(k); });
        } else {
            userAct([&] { game_.KeyDown(k); });
        }
    };
    // With a zero interval, the timer calls WarmNext on each pass of the event loop until it
    // returns false, which spreads the work between events.
    connect(&warm_, &QTimer::timeout, this, [this] {
        if (!table_->WarmNext()) warm_.stop();
    });
    warm_.start(0);
    // In watch mode both hands are shown.
    game_.showComHand = watch_.games > 0;
    Draw(DrawPart::Clear, 0, 0);
    setWindowTitle(QStringLiteral("麻雀ゲーム「Saplomu」"));
    // The window takes the fixed size of its contents.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ui::SetMainWindowFrame(this);
}

FrmSaplomu::~FrmSaplomu() = default;

void FrmSaplomu::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    file->setObjectName(QStringLiteral("mnuFile"));
    mnuFileStart = file->addAction(QStringLiteral("ゲーム開始(&S)"));
    mnuFileStart->setObjectName(QStringLiteral("mnuFileStart"));
    mnuFileEnd = file->addAction(QStringLiteral("ゲーム終了(&Q)"));
    mnuFileEnd->setObjectName(QStringLiteral("mnuFileEnd"));
    QMenu* rec = menuBar()->addMenu(QStringLiteral("成績(&R)"));
    rec->setObjectName(QStringLiteral("mnuRecord"));
    mnuRecHanchan = rec->addAction(QStringLiteral("半荘記録(&H)..."));
    mnuRecHanchan->setObjectName(QStringLiteral("mnuRecHanchan"));
    QMenu* opt = menuBar()->addMenu(QStringLiteral("オプション(&O)"));
    opt->setObjectName(QStringLiteral("mnuOption"));
    mnuOptRule = opt->addAction(QStringLiteral("ルール設定(&R)..."));
    mnuOptRule->setObjectName(QStringLiteral("mnuOptRule"));
    mnuOptEnv = opt->addAction(QStringLiteral("環境設定(&E)..."));
    mnuOptEnv->setObjectName(QStringLiteral("mnuOptEnv"));
    mnuOptUsePi = opt->addAction(QStringLiteral("使用牌(&U).."));
    mnuOptUsePi->setObjectName(QStringLiteral("mnuOptUsePi"));

    // The menu closes before the game starts to play.
    connect(mnuFileStart, &QAction::triggered, this,
            [this] { QTimer::singleShot(0, this, &FrmSaplomu::StartGameMenu); });
    // Closing goes through closeEvent and its confirmation.
    connect(mnuFileEnd, &QAction::triggered, this, &QWidget::close);
    ConnectDialogMenus();
}

// Labels sit on the table and ignore the mouse, so presses over them still reach the table.
QLabel* FrmSaplomu::AddLabel(const char* name, const QRect& where, const QString& text) {
    auto* l = new QLabel(text, table_);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(where);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

void FrmSaplomu::BuildLabels() {
    using namespace layout;
    lblBa = AddLabel("lblBa", kLblBa);
    lblTumiBoo = AddLabel("lblTumiBoo", kLblTumiBoo);
    lblReachBoo = AddLabel("lblReachBoo", kLblReachBoo);
    lblTumoRes = AddLabel("lblTumoRes", kLblTumoRes);
    AddLabel("lbl1", kLblDora, QStringLiteral(" ド  ラ"));
    AddLabel("lbl2", kLblUra, QStringLiteral("裏ドラ"));
    AddLabel("lbl3", kLblComName, QStringLiteral("COMの持ち点"));
    AddLabel("lbl4", kLblPlyName, QStringLiteral("あなたの持ち点"));
    lblComScore = AddLabel("lblComScore", kLblComScore);
    lblPlyScore = AddLabel("lblPlyScore", kLblPlyScore);
    // The background is auto-filled so the Window colour that DispInfo sets on these labels is
    // painted.
    for (QLabel* l : {lblComScore, lblPlyScore}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setAutoFillBackground(true);
    }
    lblPlyInst = AddLabel("lblPlyInst", kPlyInst);
    QFont f = lblPlyInst->font();
    f.setBold(true);
    lblPlyInst->setFont(f);
    // The instruction stays hidden until Prompt gives it text.
    lblPlyInst->hide();
}

void FrmSaplomu::Start(bool withSplash) {
    // Settings are read before the window appears.
    ReadIniFile(iniFile_, game_.rule, game_.env);
    show();
    table_->setFocus();
    if (watch_.games > 0) {
        // A watched game is the computer's: its logs go apart from the player's.
        const std::filesystem::path watchDir = workDir_ / winlog::kWatchFolder;
        std::error_code ec;
        std::filesystem::create_directory(watchDir, ec);
        // A folder that already exists passes; any other outcome that leaves no folder is
        // reported, and the game still uses watchDir.
        if (ec || !std::filesystem::is_directory(watchDir, ec)) {
            textfile::ReportWriteFailure(watchDir);
        }
        game_.workDir = watchDir;
        gamesLeft_ = watch_.games;
        autoPlayer_ = std::make_unique<AutoPlayer>(game_, 20);
        // WatchStep runs from the event loop after Start returns.
        QTimer::singleShot(0, this, &FrmSaplomu::WatchStep);
        return;
    }
    if (withSplash) {
        // The splash is modal and returns when it closes.
        FrmSplash splash(this);
        splash.exec();
    }
}

void FrmSaplomu::StartGameMenu() {
    // The menu does nothing while a game is running.
    if (game_.GameMode != GameStage::None) return;
    if (Busy()) {  // the command came while a game was being left: it waits its turn
        // The command is retried every 50 ms until the engine is no longer busy.
        QTimer::singleShot(50, this, &FrmSaplomu::StartGameMenu);
        return;
    }
    Act([this] {
        // When StartGame returns false, the player gets a warning and no game starts.
        if (!game_.StartGame()) ui::Warn(this, QStringLiteral("枚数が足りません"));
    });
}

void FrmSaplomu::closeEvent(QCloseEvent* e) {
    // Watch mode closes without asking.
    if (watch_.games == 0 &&
        !ui::AskOkCancel(this, QStringLiteral("    麻雀ゲームを終了しますか？"))) {
        e->ignore();
        return;
    }
    // The engine leaves the game at its next pause or window, or now when idle.
    game_.EndGame();
    ui::WakePauses();
    if (openWindow_) openWindow_->done(QDialog::Rejected);
    e->accept();
}

void FrmSaplomu::DispInfo() {
    const TableModel t = game_.Table();
    const auto score = [](QLabel* l, const SideModel& s) {
        QPalette pal = l->palette();
        // A leading score gets a yellow background, a negative one red text, and a hidden one an
        // empty label.
        pal.setColor(QPalette::Window,
                     s.scoreClass == ScoreClass::Leading ? QColor(255, 255, 0) : Qt::white);
        pal.setColor(QPalette::WindowText,
                     s.scoreClass == ScoreClass::Negative ? QColor(255, 0, 0) : Qt::black);
        l->setPalette(pal);
        l->setText(s.scoreClass == ScoreClass::Hidden ? QString() : QString::number(s.score));
    };
    score(lblPlyScore, t.side[kUser]);
    score(lblComScore, t.side[kCom]);
    // With no round in play, the round labels show placeholders.
    if (!t.live) {
        lblBa->setText(QStringLiteral("＊＊局（＊＊です）"));
        lblTumiBoo->setText(QStringLiteral("ツミ棒　--本"));
        lblReachBoo->setText(QStringLiteral("リーチ棒　--本"));
        lblTumoRes->setText(QStringLiteral("残り牌　--個"));
        return;
    }
    lblBa->setText(Q(t.roundLabel));
    lblTumiBoo->setText(QStringLiteral("ツミ棒  %1本").arg(t.honba));
    lblReachBoo->setText(QStringLiteral("リーチ棒  %1本").arg(t.sticks));
    lblTumoRes->setText(QStringLiteral("残り牌  %1個").arg(t.drawsLeft));
}

// Both integer arguments are ignored. Clear and Deal also hide the instruction, Clear, Deal and
// Info refresh the labels, and every part repaints the table.
void FrmSaplomu::Draw(DrawPart part, int, int) {
    if (part == DrawPart::Clear || part == DrawPart::Deal) {
        lblPlyInst->hide();
        DispInfo();
    } else if (part == DrawPart::Info) {
        DispInfo();
    }
    table_->update();
}

void FrmSaplomu::Pause(double seconds) {
    // noPause still goes through WaitSec, with zero seconds.
    if (watch_.noPause) {
        ui::WaitSec(0);
        return;
    }
    // The wait is given game_.Ending as its check.
    ui::WaitSec(seconds, [this] { return game_.Ending(); });
}

void FrmSaplomu::Beep() {
    // The beep is silent in watch mode.
    if (watch_.games == 0) ui::Beep();
}

void FrmSaplomu::Speech(int, Call) {
    // The table model shows the call while the pause lasts.
    table_->update();
    Beep();
    Pause(1.0);
    table_->update();
}

void FrmSaplomu::Prompt(std::string_view text, PromptColour colour) {
    // Empty text hides the instruction instead of showing a blank label.
    if (text.empty()) {
        lblPlyInst->hide();
        return;
    }
    // Orange (33023) for the hint, yellow (65535) for a choice to make.
    const QColor c = colour == PromptColour::Orange ? QColor(255, 128, 0) : QColor(255, 255, 0);
    lblPlyInst->setStyleSheet(QStringLiteral("color: %1;").arg(c.name()));
    lblPlyInst->setText(Q(text));
    lblPlyInst->show();
}

int FrmSaplomu::PopUpMenu(const ActionFlags& flags, std::string_view reachCaption,
                          std::string_view agariCaption) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("mnuPopUp"));
    // Index 0 is unused so indices 1 to 5 match flags.f and the returned choice.
    const QString names[] = {QString(),
                             QStringLiteral("チ ー"),
                             QStringLiteral("ポ  ン"),
                             QStringLiteral("カ　ン"),
                             Q(reachCaption),
                             Q(agariCaption)};
    static const char* const kNames[] = {"", "mnuChii", "mnuPon", "mnuKan", "mnuReach", "mnuAgari"};
    QAction* items[6] = {};
    for (int i = 1; i <= 5; ++i) {
        if (!flags.f[i]) continue;
        // Separators go only between shown items, never first.
        if (!menu.actions().isEmpty()) menu.addSeparator();
        items[i] = menu.addAction(names[i]);
        items[i]->setObjectName(QLatin1String(kNames[i]));
    }
    // From the keyboard the menu opens at the cursor tile, else at the mouse.
    const bool atMouse = table_->underMouse() || game_.CursorIdx < 1;
    const QPoint at =
        atMouse ? QCursor::pos() : table_->mapToGlobal(table_->HandCentre(game_.CursorIdx));
    QAction* chosen = menu.exec(at);
    // A dismissed menu returns nullptr, and unshown entries stay nullptr, so neither matches and
    // the result is 0.
    for (int i = 1; i <= 5; ++i) {
        if (chosen != nullptr && chosen == items[i]) return i;
    }
    return 0;
}

void FrmSaplomu::Message(std::string_view title, std::string_view text) {
    // In watch mode, messages go to standard output and block nothing.
    if (watch_.games > 0) {
        std::printf("message %s %s\n", std::string(title).c_str(), std::string(text).c_str());
        return;
    }
    // Only this exact title is shown as a warning; every other title gets an information box.
    if (title == "☆☆ 警告 ☆☆") {
        ui::Warn(this, Q(text));
        return;
    }
    QMessageBox box(QMessageBox::Information, Q(title), Q(text), QMessageBox::Ok, this);
    box.exec();
}

void FrmSaplomu::SetCaption(std::string_view caption) {
    setWindowTitle(Q(caption));
}

void FrmSaplomu::EnableStart(bool enabled) {
    mnuFileStart->setEnabled(enabled);
}

void FrmSaplomu::Changed() {
    // A repaint is enough because the table draws from the game's state.
    table_->update();
}

}  // namespace saplomu
