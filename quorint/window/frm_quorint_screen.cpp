// The game's screen: what the game shows, its pauses, questions and result windows.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

#include "frm_quorint.h"
#include "quorint/dialogs/dialog_text.h"
#include "quorint/dialogs/result_windows.h"
#include "ui/centre.h"
#include "ui/messages.h"
#include "ui/pacing.h"

namespace quorint {

// What is shown is noted by the engine; the window only repaints.
void FrmQuorint::DispPlyPi(int, int) {
    table_->update();
}

void FrmQuorint::DispPlySutePi(int, int) {
    table_->update();
}

void FrmQuorint::DispCenter(int, int, int) {
    table_->update();
}

void FrmQuorint::DispCenterBack() {
    table_->update();
}

void FrmQuorint::DispWanpi() {
    table_->update();
}

void FrmQuorint::DispUraDora() {
    table_->update();
}

void FrmQuorint::InitGraph() {
    table_->update();
}

void FrmQuorint::HaiPaiMent(int, int) {
    table_->update();
}

void FrmQuorint::DispPiColumn(int, int, int) {
    table_->update();
}

void FrmQuorint::DispSerifu(int, int kind) {
    // A positive kind also beeps, and Beep stays silent under the no-pause option.
    if (kind > 0) Beep();
    table_->update();
}

void FrmQuorint::DispIndicate(int) {
    table_->update();
}

void FrmQuorint::SetCaption(std::string_view caption) {
    setWindowTitle(Q(caption));
}

void FrmQuorint::Beep() {
    if (!opt_.noPause) ui::Beep();
}

void FrmQuorint::WaitMark() {
    // WaitSec counts from this mark, so time spent between the mark and the wait, such as
    // painting, comes off the pause.
    mark_ = Clock::now();
}

void FrmQuorint::WaitSec(double sec) {
    // Every pause and dialog in this file is bracketed by EnterBlockingCall and LeaveBlockingCall.
    EnterBlockingCall();
    // Example: a mark, then 0.3 s of work, then WaitSec(1.0) leaves about 0.7 s to wait. With
    // noPause or a negative sec the target is the mark itself, and a target already past is
    // clamped to zero below.
    const auto until =
        mark_ + std::chrono::duration_cast<Clock::duration>(
                    std::chrono::duration<double>(opt_.noPause ? 0.0 : std::max(sec, 0.0)));
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    // Paints and timers go on; input is dropped; a close ends the pause at once.
    ui::WaitSec(std::max<double>(left.count(), 0) / 1000.0, [this] { return aborting_; });
    LeaveBlockingCall();
}

bool FrmQuorint::Ask(Question q, std::string_view text) {
    // In autoplay no dialog appears: every question answers yes except Kyuusyu, which answers no.
    if (opt_.autoplay > 0) return q != Question::Kyuusyu;  // as a computer player would
    EnterBlockingCall();
    const bool yes =
        q == Question::Kyuusyu ? ui::AskYesNo(this, Q(text)) : ui::AskOkCancel(this, Q(text));
    LeaveBlockingCall();
    return yes;
}

void FrmQuorint::Notice(std::string_view text, std::string_view title, NoticeKind kind) {
    // In autoplay, notices are skipped entirely.
    if (opt_.autoplay > 0) return;
    EnterBlockingCall();
    const QMessageBox::Icon icon = kind == NoticeKind::Info       ? QMessageBox::Information
                                   : kind == NoticeKind::Critical ? QMessageBox::Critical
                                                                  : QMessageBox::NoIcon;
    QMessageBox box(icon, Q(title), Q(text), QMessageBox::Ok, this);
    // The centring is queued with a zero-delay timer, so it runs inside exec's event loop once the
    // box is up rather than before it is shown.
    QTimer::singleShot(0, &box, [&box, this] { ui::CentreOn(&box, this); });
    box.exec();
    LeaveBlockingCall();
}

void FrmQuorint::ThinkError(std::string_view text) {
    if (opt_.autoplay > 0) {
        // In autoplay the text goes to stderr; %.* prints exactly text.size() bytes, because a
        // string_view need not end in a null.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
        return;
    }
    EnterBlockingCall();
    ui::ShowPlain(this, Q(text));
    LeaveBlockingCall();
}

void FrmQuorint::ShowResult(ResultWindow w) {
    // repaint paints synchronously, so the table is current before the result window covers the
    // event loop.
    table_->repaint();
    EnterBlockingCall();
    ShowResultWindow(this, game_, w, AutoCloseMs());
    LeaveBlockingCall();
}

void FrmQuorint::ShowRkTitle(int rkKind) {
    table_->repaint();
    EnterBlockingCall();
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
