// The game's screen: what the game shows, its pauses, questions and result windows.
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

#include "frm_quorint.h"
#include "quorint/dialogs/dialog_text.h"
#include "quorint/dialogs/result_windows.h"
#include "ui/centre.h"
#include "ui/messages.h"

namespace quorint {

void FrmQuorint::DispPlyPi(int hno, int dispMode) {
    SeatView& v = state_.seat[hno];
    v.handShown = kAllTiles;
    v.handMode = dispMode;
    v.meldLit = dispMode == 3;
    table_->update();
}

void FrmQuorint::DispPlySutePi(int hno, int dispMode) {
    SeatView& v = state_.seat[hno];
    v.riverShown = true;
    v.riverNewestLit = dispMode == 2;
    table_->update();
}

void FrmQuorint::DispCenter(int kind, int dat1, int dat2) {
    switch (kind) {
        case 0:
            state_.centre = false;
            state_.wall = 0;
            for (int s = 1; s <= 4; ++s) {
                state_.seat[s].stick = false;
                state_.seat[s].balloon = 0;
            }
            break;
        case 1:
            state_.centre = true;
            state_.wall = 0;
            break;
        case 5:
            for (int s = 1; s <= 4; ++s) {
                if (dat1 == 0 || dat1 == s) state_.seat[s].stick = dat1 != 0 || dat2 == 1;
            }
            break;
        case 6:
            state_.wall = 2;
            break;
        default:  // 2-4: counts and scores are painted from the game's records
            break;
    }
    table_->update();
}

void FrmQuorint::DispCenterBack() {
    state_.wall = 0;
    for (int s = 1; s <= 4; ++s) state_.seat[s].stick = false;
    table_->update();
}

void FrmQuorint::DispWanpi() {
    state_.wall = 1;
    table_->update();
}

void FrmQuorint::DispUraDora() {
    state_.wall = 2;
    table_->update();
}

void FrmQuorint::InitGraph() {
    for (int s = 1; s <= 4; ++s) {
        SeatView& v = state_.seat[s];
        v.handShown = 0;
        v.riverShown = false;
        v.meldLit = false;
    }
    table_->update();
}

void FrmQuorint::HaiPaiMent(int hno, int haiPiNo) {
    SeatView& v = state_.seat[hno];
    v.handMode = 8;
    v.handShown = haiPiNo < 4 ? 4 * haiPiNo : kAllTiles;
    table_->update();
}

void FrmQuorint::DispPiColumn(int hno, int j, int dispMode) {
    SeatView& v = state_.seat[hno];
    v.handMode = dispMode;
    v.handShown = j;
    table_->update();
}

void FrmQuorint::DispSerifu(int hno, int kind) {
    if (kind > 0) Beep();
    for (int s = 1; s <= 4; ++s) {
        if (hno == 0 || hno == s) state_.seat[s].balloon = hno == 0 ? 0 : kind;
    }
    table_->update();
}

void FrmQuorint::DispIndicate(int mode) {
    state_.indicate = mode;
    table_->update();
}

void FrmQuorint::SetCaption(std::string_view caption) {
    setWindowTitle(Q(caption));
}

void FrmQuorint::Beep() {
    if (!opt_.noPause) ui::Beep();
}

void FrmQuorint::WaitMark() {
    mark_ = Clock::now();
}

void FrmQuorint::WaitSec(double sec) {
    const auto until =
        mark_ + std::chrono::duration_cast<Clock::duration>(
                    std::chrono::duration<double>(opt_.noPause ? 0.0 : std::max(sec, 0.0)));
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    if (left.count() > 0 && !aborting_) {
        // Paints and timers go on; input waits in the queue and is dropped afterwards.
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(static_cast<int>(left.count()));
        pauseLoop_ = &loop;
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        pauseLoop_ = nullptr;
    } else {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    LeaveBlockingCall();
}

bool FrmQuorint::Ask(Question q, std::string_view text) {
    if (opt_.autoplay > 0) return q != Question::Kyuusyu;  // as a computer player would
    const bool yes =
        q == Question::Kyuusyu ? ui::AskYesNo(this, Q(text)) : ui::AskOkCancel(this, Q(text));
    LeaveBlockingCall();
    return yes;
}

void FrmQuorint::Notice(std::string_view text, std::string_view title, NoticeKind kind) {
    if (opt_.autoplay > 0) return;
    const QMessageBox::Icon icon = kind == NoticeKind::Info       ? QMessageBox::Information
                                   : kind == NoticeKind::Critical ? QMessageBox::Critical
                                                                  : QMessageBox::NoIcon;
    QMessageBox box(icon, Q(title), Q(text), QMessageBox::Ok, this);
    QTimer::singleShot(0, &box, [&box, this] { ui::CentreOn(&box, this); });
    box.exec();
    LeaveBlockingCall();
}

void FrmQuorint::ThinkError(std::string_view text) {
    if (opt_.autoplay > 0) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
        return;
    }
    ui::ShowPlain(this, Q(text));
    LeaveBlockingCall();
}

void FrmQuorint::ShowResult(ResultWindow w) {
    table_->repaint();
    ShowResultWindow(this, game_, w, AutoCloseMs());
    LeaveBlockingCall();
}

void FrmQuorint::ShowRkTitle(int rkKind) {
    table_->repaint();
    ShowRkTitleWindow(this, rkKind, AutoCloseMs());
    LeaveBlockingCall();
}

void FrmQuorint::EnableStart(bool on) {
    mnuFileStart_->setEnabled(on);
}

void FrmQuorint::EnableKiroku(bool on) {
    mnuRecordHanchan_->setEnabled(on);
}

void FrmQuorint::UserTurn() {
    table_->update();
}

}  // namespace quorint
