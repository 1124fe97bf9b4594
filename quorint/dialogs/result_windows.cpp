#include "result_windows.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "frm_kekka.h"
#include "frm_kiroku.h"
#include "frm_rk_title.h"
#include "frm_score.h"
#include "frm_yaku.h"
#include "ui/user_input.h"

namespace quorint {
namespace {

// Keys and clicks of a result window's first moment were meant for the table (a Space
// pressed to discard must not press the window's default button).
constexpr qint64 kSettleMs = 300;

// Watches a result window while it runs. Watch mode's close is armed when the window is
// shown, that is from exec()'s own loop: armed earlier, it could fire in a loop run while
// the window is being placed (waiting for the main window under a window manager), accept
// a window not yet shown, and leave exec() waiting for good.
class ResultWindowWatch : public QObject {
  public:
    ResultWindowWatch(QDialog* dialog, int autoCloseMs)
        : dialog_(dialog), autoCloseMs_(autoCloseMs) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~ResultWindowWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!dialog_) return false;
        if (receiver == dialog_ && event->type() == QEvent::Show && !shown_.isValid()) {
            shown_.start();
            if (autoCloseMs_ >= 0) {
                QPointer<QDialog> d = dialog_;
                QTimer::singleShot(autoCloseMs_, dialog_, [d] {
                    if (d && d->isVisible()) d->accept();
                });
            }
        }
        if (!ui::IsUserInput(event->type()) || !ForDialog(receiver)) return false;
        // Input queued before the window showed, or in its first moment, is dropped.
        return !shown_.isValid() || shown_.elapsed() < kSettleMs;
    }

  private:
    bool ForDialog(QObject* receiver) const {
        if (auto* w = qobject_cast<QWidget*>(receiver)) return w->window() == dialog_;
        if (auto* win = qobject_cast<QWindow*>(receiver)) return win == dialog_->windowHandle();
        return false;
    }

    QPointer<QDialog> dialog_;
    int autoCloseMs_;
    QElapsedTimer shown_;
};

// Runs the window modally and deletes it. The window may go with its parent while it runs
// (the program closing).
void Run(QDialog* dialog, int autoCloseMs) {
    QPointer<QDialog> guard(dialog);
    {
        ResultWindowWatch watch(dialog, autoCloseMs);
        dialog->exec();
    }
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
