#include "result_windows.h"

#include <QPointer>
#include <QTimer>
#include <memory>

#include "frm_kekka.h"
#include "frm_kiroku.h"
#include "frm_rk_title.h"
#include "frm_score.h"
#include "frm_yaku.h"

namespace quorint {
namespace {

// Runs the window modally; in watch mode a timer accepts it once it has been shown.
void Run(QDialog& dialog, int autoCloseMs) {
    if (autoCloseMs >= 0) {
        QPointer<QDialog> guard(&dialog);
        QTimer::singleShot(0, &dialog, [guard, autoCloseMs] {
            QTimer::singleShot(autoCloseMs, guard, [guard] {
                if (guard) guard->accept();
            });
        });
    }
    dialog.exec();
}

std::unique_ptr<QDialog> Make(QWidget* parent, const Game& game, ResultWindow w) {
    switch (w) {
        case ResultWindow::Yaku:
            return std::make_unique<FrmYaku>(parent, game);
        case ResultWindow::Score:
            return std::make_unique<FrmScore>(parent, game);
        case ResultWindow::HanchanResult:
            return std::make_unique<FrmKekka>(parent, game, KekkaMode::Hanchan);
        case ResultWindow::Kiroku:
            return std::make_unique<FrmKiroku>(parent, game, game.SiaiNo);
        case ResultWindow::GameResult:
            return std::make_unique<FrmKekka>(parent, game, KekkaMode::Game);
    }
    return nullptr;
}

}  // namespace

void ShowResultWindow(QWidget* parent, const Game& game, ResultWindow w, int autoCloseMs) {
    if (auto dialog = Make(parent, game, w)) Run(*dialog, autoCloseMs);
}

void ShowRkTitleWindow(QWidget* parent, int rkKind, int autoCloseMs) {
    FrmRkTitle dialog(parent, rkKind);
    Run(dialog, autoCloseMs);
}

}  // namespace quorint
