#include "frm_saplomu.h"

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
#include "table_layout.h"
#include "textfile/file_ops.h"
#include "ui/fixed_dialog.h"
#include "ui/messages.h"
#include "ui/pacing.h"

namespace saplomu {
namespace {

QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
}  // namespace

FrmSaplomu::FrmSaplomu(std::filesystem::path workDir, WatchOptions watch, uint32_t seed)
    : workDir_(std::move(workDir)),
      iniFile_(workDir_ / textfile::FilePath(kIniFileName)),
      watch_(watch),
      game_(*this, seed),
      gate_(this) {
    setObjectName(QStringLiteral("frmSaplomu"));
    game_.workDir = workDir_;
    table_ = new TableView(this, game_, scene_);
    table_->setObjectName(QStringLiteral("table"));
    setCentralWidget(table_);
    BuildMenus();
    BuildLabels();
    // In watch mode the computer plays the user's side: the table takes no input.
    const auto userAct = [this](auto&& action) {
        if (watch_.games == 0) Act(action);
    };
    // Hovering and moving the cursor never pause: no input can queue up behind them.
    const auto quick = [this](auto&& action) {
        if (watch_.games == 0 && !Busy()) action();
    };
    table_->onHandPress = [this, userAct](int i, MouseButton b) {
        userAct([&] {
            // The press is also where the mouse is: a choice follows that tile first.
            if (b == MouseButton::Left) game_.PlyPiMouseMove(i);
            game_.PlyPiMouseDown(i, b);
        });
    };
    table_->onHandDouble = [this, userAct](int i) { userAct([&] { game_.PlyPiDblClick(i); }); };
    table_->onHandMove = [this, quick](int i) { quick([&] { game_.PlyPiMouseMove(i); }); };
    table_->onTablePress = [this, userAct](MouseButton b) {
        userAct([&] { game_.TableMouseDown(b); });
    };
    table_->onTableMove = [this, quick] { quick([&] { game_.TableMouseMove(); }); };
    table_->onKey = [this, userAct, quick](Key k) {
        if (k == Key::Left || k == Key::Right) {
            quick([&] { game_.KeyDown(k); });
        } else {
            userAct([&] { game_.KeyDown(k); });
        }
    };
    connect(&warm_, &QTimer::timeout, this, [this] {
        if (!table_->WarmNext()) warm_.stop();
    });
    warm_.start(0);
    scene_.comFaceUp = watch_.games > 0;
    Draw(DrawPart::Clear, 0, 0);
    setWindowTitle(QStringLiteral("麻雀ゲーム「Saplomu」"));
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
    connect(mnuFileEnd, &QAction::triggered, this, &QWidget::close);
    ConnectDialogMenus();
}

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
    for (QLabel* l : {lblComScore, lblPlyScore}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setAutoFillBackground(true);
    }
    lblPlyInst = AddLabel("lblPlyInst", kPlyInst);
    QFont f = lblPlyInst->font();
    f.setBold(true);
    lblPlyInst->setFont(f);
    lblPlyInst->hide();
}

void FrmSaplomu::Start(bool withSplash) {
    ReadIniFile(iniFile_, game_.rule, game_.env);
    show();
    table_->setFocus();
    if (watch_.games > 0) {
        gamesLeft_ = watch_.games;
        autoPlayer_ = std::make_unique<AutoPlayer>(game_, 20);
        QTimer::singleShot(0, this, &FrmSaplomu::WatchStep);
        return;
    }
    if (withSplash) {
        FrmSplash splash(this);
        splash.exec();
    }
}

void FrmSaplomu::StartGameMenu() {
    if (game_.GameMode != 0) return;
    if (Busy()) {  // the command came while a game was being left: it waits its turn
        QTimer::singleShot(50, this, &FrmSaplomu::StartGameMenu);
        return;
    }
    Act([this] {
        if (!game_.StartGame()) ui::Warn(this, QStringLiteral("枚数が足りません"));
    });
}

void FrmSaplomu::closeEvent(QCloseEvent* e) {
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
    const BaDat& ba = game_.ba;
    const auto score = [](QLabel* l, int32_t v, bool shown) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, shown && v > 30000 ? QColor(255, 255, 0) : Qt::white);
        pal.setColor(QPalette::WindowText, shown && v < 0 ? QColor(255, 0, 0) : Qt::black);
        l->setPalette(pal);
        l->setText(shown ? QString::number(v) : QString());
    };
    if (!scene_.live) {
        lblBa->setText(QStringLiteral("＊＊局（＊＊です）"));
        lblTumiBoo->setText(QStringLiteral("ツミ棒　--本"));
        lblReachBoo->setText(QStringLiteral("リーチ棒　--本"));
        lblTumoRes->setText(QStringLiteral("残り牌　--個"));
        score(lblPlyScore, 0, false);
        score(lblComScore, 0, false);
        return;
    }
    static const char* const kRound[] = {"", "東", "南"};
    static const char* const kHand[] = {"", "一局", "二局"};
    static const char* const kSeat[] = {"", "東家", "南家"};
    const auto pick = [](const char* const* names, int i) {
        return QString::fromUtf8(i == 1 || i == 2 ? names[i] : "");
    };
    lblBa->setText(pick(kRound, ba.BaKaze) + pick(kHand, ba.KyokuNo) + QStringLiteral("（") +
                   pick(kSeat, game_.ply[kUser].ZaKaze) + QStringLiteral("です）"));
    lblTumiBoo->setText(QStringLiteral("ツミ棒  %1本").arg(ba.Tumiboo));
    lblReachBoo->setText(QStringLiteral("リーチ棒  %1本").arg(ba.Reachboo));
    lblTumoRes->setText(QStringLiteral("残り牌  %1個").arg(ba.TumoRes));
    score(lblPlyScore, game_.ply[kUser].Score, true);
    score(lblComScore, game_.ply[kCom].Score, true);
}

void FrmSaplomu::Draw(DrawPart part, int side, int pos) {
    switch (part) {
        case DrawPart::Clear:
        case DrawPart::Deal: {
            const bool faceUp = scene_.comFaceUp;
            scene_ = TableScene{};
            scene_.live = part == DrawPart::Deal;
            scene_.comFaceUp = faceUp;
            lblPlyInst->hide();
            DispInfo();
            break;
        }
        case DrawPart::DealStep:
            scene_.dealShown[side] = static_cast<int16_t>(pos);
            break;
        case DrawPart::DealHide:
            scene_.dealShown = {};
            break;
        case DrawPart::PlyHand:
        case DrawPart::ComHand:
            scene_.dealShown[side == 0 ? (part == DrawPart::PlyHand ? kUser : kCom) : side] = -1;
            break;
        case DrawPart::Info:
            DispInfo();
            break;
        case DrawPart::UraDora:
            scene_.uraShown = true;
            break;
        case DrawPart::Reveal:
            if (side == 0) {
                scene_.drawReveal = static_cast<int16_t>(pos);
            } else {
                scene_.winReveal[side] = 1;
            }
            break;
        default:
            break;
    }
    table_->update();
}

void FrmSaplomu::Pause(double seconds) {
    if (watch_.noPause) {
        ui::WaitSec(0);
        return;
    }
    ui::WaitSec(seconds, [this] { return game_.Ending(); });
}

void FrmSaplomu::Beep() {
    if (watch_.games == 0) ui::Beep();
}

void FrmSaplomu::Speech(int pictureNo) {
    const int side = pictureNo / 100 == 41 ? kUser : kCom;
    scene_.speech[side] = static_cast<int16_t>(pictureNo);
    table_->update();
    Beep();
    Pause(1.0);
    scene_.speech[side] = 0;
    table_->update();
}

void FrmSaplomu::Prompt(std::string_view text, PromptColour colour) {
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
        if (!menu.actions().isEmpty()) menu.addSeparator();
        items[i] = menu.addAction(names[i]);
        items[i]->setObjectName(QLatin1String(kNames[i]));
    }
    // From the keyboard the menu opens at the cursor tile, else at the mouse.
    const bool atMouse = table_->underMouse() || game_.CursorIdx < 1;
    const QPoint at =
        atMouse ? QCursor::pos() : table_->mapToGlobal(table_->HandCentre(game_.CursorIdx));
    QAction* chosen = menu.exec(at);
    for (int i = 1; i <= 5; ++i) {
        if (chosen != nullptr && chosen == items[i]) return i;
    }
    return 0;
}

void FrmSaplomu::Message(std::string_view title, std::string_view text) {
    if (watch_.games > 0) {
        std::printf("message %s %s\n", std::string(title).c_str(), std::string(text).c_str());
        return;
    }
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
    table_->update();
}

}  // namespace saplomu
