#include "result_windows.h"

#include <QPointer>
#include <QTimer>

#include "frm_kekka.h"
#include "frm_kiroku.h"
#include "frm_rk_title.h"
#include "frm_score.h"
#include "frm_yaku.h"

namespace quorint {
namespace {

// Runs the window modally and deletes it; in watch mode a timer accepts it once it has
// been shown. The window may go with its parent while it runs (the program closing).
void Run(QDialog* dialog, int autoCloseMs) {
    QPointer<QDialog> guard(dialog);
    if (autoCloseMs >= 0) {
        QTimer::singleShot(0, dialog, [guard, autoCloseMs] {
            QTimer::singleShot(autoCloseMs, guard, [guard] {
                if (guard) guard->accept();
            });
        });
    }
    dialog->exec();
    delete guard.data();
}

QDialog* Make(QWidget* parent, const Game& game, ResultWindow w) {
    switch (w) {
        case ResultWindow::Yaku:
            return new FrmYaku(parent, game);
        case ResultWindow::Score:
            return new FrmScore(parent, game);
        case ResultWindow::HanchanResult:
            return new FrmKekka(parent, game, KekkaMode::Hanchan);
        case ResultWindow::Kiroku:
            return new FrmKiroku(parent, game, game.SiaiNo);
        case ResultWindow::GameResult:
            return new FrmKekka(parent, game, KekkaMode::Game);
    }
    return nullptr;
}

}  // namespace

void ShowResultWindow(QWidget* parent, const Game& game, ResultWindow w, int autoCloseMs) {
    if (QDialog* dialog = Make(parent, game, w)) Run(dialog, autoCloseMs);
}

void ShowRkTitleWindow(QWidget* parent, int rkKind, int autoCloseMs) {
    Run(new FrmRkTitle(parent, rkKind), autoCloseMs);
}

}  // namespace quorint
