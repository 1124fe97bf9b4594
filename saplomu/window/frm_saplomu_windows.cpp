// The result windows the engine opens, the windows of the menus, and watch mode.
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>

#include "early_key_drop.h"
#include "frm_saplomu.h"
#include "saplomu/dialogs/frm_env.h"
#include "saplomu/dialogs/frm_kiroku.h"
#include "saplomu/dialogs/frm_result.h"
#include "saplomu/dialogs/frm_rule.h"
#include "saplomu/dialogs/frm_ryukyoku.h"
#include "saplomu/dialogs/frm_score.h"
#include "saplomu/dialogs/frm_sougou.h"
#include "saplomu/dialogs/frm_use_pi_env.h"
#include "saplomu/dialogs/frm_yaku.h"
#include "ui/centre.h"
#include "ui/fixed_dialog.h"

namespace saplomu {
namespace {
constexpr int kWatchWindowMs = 1500;  // how long watch mode leaves a result window open
constexpr int kWatchStepMs = 150;     // between the watched user's actions
}  // namespace

void FrmSaplomu::RunWindow(QDialog& dlg) {
    openWindow_ = &dlg;
    // Not modal: a modal window would keep the main window's close from arriving. The
    // main window's input is dropped meanwhile, as the engine is running.
    dlg.setWindowModality(Qt::NonModal);
    EarlyKeyDrop hold(dlg);
    QEventLoop loop;
    connect(&dlg, &QDialog::finished, &loop, &QEventLoop::quit);
    if (watch_.games > 0) {
        QTimer::singleShot(watch_.noPause ? 0 : kWatchWindowMs, &dlg, &QDialog::accept);
    }
    // Laid out and placed as a fixed dialog's exec() does.
    if (dlg.minimumSize() != dlg.maximumSize()) {
        dlg.adjustSize();
        dlg.setFixedSize(dlg.size());
    }
    ui::WaitUntilPlaced(this);
    ui::CentreOn(&dlg, this);
    dlg.show();
    dlg.activateWindow();
    if (!game_.Ending()) loop.exec();
    openWindow_ = nullptr;
}

void FrmSaplomu::ShowWindow(WindowKind kind) {
    if (watch_.games > 0 && kind == WindowKind::Yaku) {
        // What the loser paid, for checking the win log against the calculator.
        const AgariRes& r = game_.agariRes;
        const int winner = game_.AgariSide;
        const int32_t paid = winner == kUser ? -r.ComScorePM : -r.PlyScorePM;
        std::printf("paid %d %d\n", winner, paid);
        std::fflush(stdout);
    }
    switch (kind) {
        case WindowKind::Yaku: {
            FrmYaku w(this, game_);
            RunWindow(w);
            break;
        }
        case WindowKind::Score: {
            FrmScore w(this, game_);
            RunWindow(w);
            break;
        }
        case WindowKind::Ryukyoku: {
            FrmRyukyoku w(this);
            RunWindow(w);
            break;
        }
        case WindowKind::Result: {
            FrmResult w(this, game_);
            RunWindow(w);
            break;
        }
        case WindowKind::Kiroku: {
            FrmKiroku w(this, game_);
            RunWindow(w);
            break;
        }
        case WindowKind::Sougou: {
            FrmSougou w(this, game_);
            RunWindow(w);
            break;
        }
    }
}

void FrmSaplomu::ConnectDialogMenus() {
    connect(mnuRecHanchan, &QAction::triggered, this, [this] {
        FrmKiroku w(this, game_);
        w.exec();
    });
    connect(mnuOptRule, &QAction::triggered, this, [this] {
        FrmRule w(this, game_.rule, game_.env, game_.GameMode == GameStage::None, iniFile_);
        w.exec();
    });
    connect(mnuOptEnv, &QAction::triggered, this, [this] {
        FrmEnv w(this, game_.rule, game_.env, game_.GameMode == GameStage::None, iniFile_);
        w.exec();
    });
    connect(mnuOptUsePi, &QAction::triggered, this, [this] {
        FrmUsePiEnv w(this, game_.rule, game_.env, game_.GameMode == GameStage::None, iniFile_);
        w.exec();
    });
}

void FrmSaplomu::WatchStep() {
    if (!isVisible()) return;
    if (Busy()) {
        QTimer::singleShot(kWatchStepMs, this, &FrmSaplomu::WatchStep);
        return;
    }
    if (game_.GameMode == GameStage::None) {
        if (gamesLeft_ == 0) {
            QCoreApplication::exit(0);
            return;
        }
        --gamesLeft_;
        Act([this] { game_.StartGame(); });
    } else {
        Act([this] { autoPlayer_->Act(); });
    }
    QTimer::singleShot(watch_.noPause ? 0 : kWatchStepMs, this, &FrmSaplomu::WatchStep);
}

}  // namespace saplomu
