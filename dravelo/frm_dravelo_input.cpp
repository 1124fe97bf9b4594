// Mouse, keyboard and menu input of the main window.
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>

#include "dravelo/model/oskel_entry.h"
#include "dravelo/model/val.h"
#include "frm_dravelo.h"
#include "ui/input_box.h"
#include "ui/messages.h"

namespace dravelo {
namespace {

// True when Shift, Ctrl, Alt or Meta is held.
bool Modified(Qt::KeyboardModifiers m) {
    return m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

}  // namespace

// A left click adds a closed tile, or a dora indicator if a modifier is held, and beeps when the
// add is refused. All three tile rows are redrawn because the remaining counts change. A right
// click remembers the tile in MenuPi for ApplyPalette and enables the six meld items; on[] counts
// from 0 and mnuPPa from 1.
void FrmDravelo::OnAPiPressed(int code, Qt::MouseButton b, Qt::KeyboardModifiers m) {
    Entry& e = calc.entry;
    if (b == Qt::LeftButton) {
        const bool ok = Modified(m) ? AddDoraIndicator(e, static_cast<PiCode>(code))
                                    : AddClosedTile(e, static_cast<PiCode>(code));
        if (!ok) ui::Beep();
        RefreshEntry();
    } else if (b == Qt::RightButton) {
        e.Rest.MenuPi = static_cast<PiCode>(code);
        const PaletteMenu pm = DispAPiMenu(e, e.Rest.MenuPi, calc.env.SyuntuSel);
        const bool on[] = {pm.Syuntu, pm.Kootu, pm.Tii, pm.Pon, pm.MinKan, pm.AnKan};
        for (int i = 1; i <= 6; ++i) mnuPPa[i]->setEnabled(on[i - 1]);
        mnuPopUpAPi->popup(QCursor::pos());
    }
}

// Acts on the tile stored by the last right click in OnAPiPressed.
void FrmDravelo::ApplyPalette(PaletteItem item) {
    ApplyPaletteItem(calc.entry, item, calc.entry.Rest.MenuPi, calc.env.SyuntuSel);
    RefreshEntry();
}

// In entry, the menu opens only when at least one item applies. In the choose state the window is
// redrawn only when ChooseWinTile accepts the slot; in the result state clicks do nothing.
void FrmDravelo::OnTPiPressed(int slot, Qt::MouseButton b, Qt::KeyboardModifiers m) {
    Entry& e = calc.entry;
    if (calc.CalState == kStateEntry) {
        if (b == Qt::LeftButton) {
            ClickHandSlot(e, slot, Modified(m), calc.env.SyuntuSel);
            DispTPi();
        } else if (b == Qt::RightButton) {
            e.TPi.MenuSlot = static_cast<int16_t>(slot);
            const HandMenu hm = DispTPiMenu(e, slot, calc.env.SyuntuSel);
            const bool on[] = {hm.Syuntu, hm.Kootu, hm.SyuuPi, hm.Dousyu};
            for (int i = 1; i <= 4; ++i) mnuPPt[i]->setEnabled(on[i - 1]);
            if (hm.any()) mnuPopUpTPi->popup(QCursor::pos());
        }
        return;
    }
    if (calc.CalState == kStateChoose && b == Qt::LeftButton && calc.ChooseWinTile(slot)) {
        RefreshState();
    }
}

void FrmDravelo::ApplyHand(HandItem item) {
    ApplyHandItem(calc.entry, item, calc.entry.TPi.MenuSlot, calc.env.SyuntuSel);
    DispTPi();
}

void FrmDravelo::OnDoraPressed(int index, Qt::MouseButton b) {
    if (!InState1() || b != Qt::LeftButton) return;
    ToggleDora(calc.entry, index);
    DispDora();
}

void FrmDravelo::OnBaKaze(Qt::MouseButton b) {
    if (!InState1()) return;
    // Winds cycle 1, 2, 3, 4 and back: BaKaze 4 gives 4 % 4 + 1 = 1.
    if (b == Qt::LeftButton) SetWind(false, calc.entry.InSide.BaKaze % 4 + 1);
    if (b == Qt::RightButton) mnuPopUpBaKaze->popup(QCursor::pos());
}

void FrmDravelo::OnZaKaze(Qt::MouseButton b) {
    if (!InState1()) return;
    if (b == Qt::LeftButton) SetWind(true, calc.entry.InSide.ZaKaze % 4 + 1);
    if (b == Qt::RightButton) mnuPopUpZaKaze->popup(QCursor::pos());
}

void FrmDravelo::SetWind(bool seat, int wind) {
    if (!InState1()) return;
    (seat ? calc.entry.InSide.ZaKaze : calc.entry.InSide.BaKaze) = static_cast<int16_t>(wind);
    DispCenter(seat ? 2 : 1);
}

void FrmDravelo::OnReachboo(Qt::MouseButton b) {
    if (!InState1()) return;
    // Stick counts cycle 0 to 20 and wrap: 20 gives 21 % 21 = 0.
    if (b == Qt::LeftButton) SetSticks(true, (calc.entry.InSide.Reachboo + 1) % 21);
    if (b == Qt::RightButton) mnuPopUpReachboo->popup(QCursor::pos());
}

void FrmDravelo::OnTumiboo(Qt::MouseButton b) {
    if (!InState1()) return;
    if (b == Qt::LeftButton) SetSticks(false, (calc.entry.InSide.Tumiboo + 1) % 21);
    if (b == Qt::RightButton) mnuPopUpTumiboo->popup(QCursor::pos());
}

void FrmDravelo::SetSticks(bool riichi, int count) {
    if (!InState1()) return;
    (riichi ? calc.entry.InSide.Reachboo : calc.entry.InSide.Tumiboo) = static_cast<int16_t>(count);
    DispCenter(riichi ? 3 : 4);
}

void FrmDravelo::InputSticks(bool riichi) {
    if (!InState1()) return;
    const auto text = riichi ? ui::InputBox(this, QStringLiteral("立直棒の本数を入力して下さい"),
                                            QStringLiteral("立直棒数の入力"), QString())
                             : ui::InputBox(this, QStringLiteral("ツミ棒の本数を入力して下さい"),
                                            QStringLiteral("ツミ棒数の入力"), QString());
    // A cancelled or empty box changes nothing; typed counts must also lie in 0..20.
    if (!text || text->isEmpty()) return;
    const long n = RoundVal(text->toStdString());
    if (n < 0 || n > 20) {
        ui::Caution(this, riichi ? QStringLiteral("立直棒数は20本以下にして下さい")
                                 : QStringLiteral("ツミ棒数は20本以下にして下さい"));
        return;
    }
    SetSticks(riichi, static_cast<int>(n));
}

void FrmDravelo::OnFurikomi(Qt::MouseButton b) {
    if (!InState1()) return;
    // Furikomi cycles 1, 2, 3: value 3 gives 1.
    if (b == Qt::LeftButton) SetFurikomi(calc.entry.InSide.Furikomi % 3 + 1);
    if (b == Qt::RightButton) mnuPopUpFurikomi->popup(QCursor::pos());
}

void FrmDravelo::SetFurikomi(int f) {
    if (!InState1()) return;
    calc.entry.InSide.Furikomi = static_cast<int16_t>(f);
    DispCenter(5);
}

void FrmDravelo::ShowWarnForPush(PushResult r) {
    switch (r) {
        case PushResult::Incomplete:
            ui::Caution(this, QStringLiteral("手牌が完成していません！！"));
            break;
        case PushResult::DoraLimit:
            ui::Caution(this, QStringLiteral("立直なしの場合はドラを４個以下にして下さい"));
            break;
        case PushResult::NoWin:
            ui::Caution(this, QStringLiteral("アガれません！！"));
            break;
        // The other results need no message.
        default:
            break;
    }
}

// A release returns to entry: log browsing ends and everything is redrawn from the entry. For a
// refused result the window is redrawn first, so the warning appears over the updated display.
void FrmDravelo::PushAgari(int kind) {
    const PushResult r = calc.PushAgari(kind);
    if (r == PushResult::Released) {
        EndOskel();
        DispInSide(0);
        DispInst(0);
        DispInit();
        return;
    }
    if (r == PushResult::Choosing) {
        RefreshState();
        return;
    }
    RefreshState();
    ShowWarnForPush(r);
}

void FrmDravelo::OnSquChange() {
    if (calc.CalState != kStateResult) return;
    // Flips between the two result views; any value other than 1 becomes 1.
    calc.SquMode = calc.SquMode == 1 ? 2 : 1;
    SetSquVbl();
    SetBtnEbl();
    SetMenuEbl();
    DispSqu();
}

void FrmDravelo::DataReset() {
    EndOskel();
    calc.Reset();
    DataComment.clear();
    // A reset also restarts the data numbering at 1.
    ini.DataNo = 1;
    DispInst(0);
    DispInit();
}

bool FrmDravelo::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        const auto b = static_cast<QMouseEvent*>(e)->button();
        if (watched == lblReachboo) OnReachboo(b);
        if (watched == lblTumiboo) OnTumiboo(b);
        if (watched == lblFurikomi) OnFurikomi(b);
        // Presses on the three labels are consumed; other widgets get normal handling.
        return watched == lblReachboo || watched == lblTumiboo || watched == lblFurikomi;
    }
    // The window sees keys before its controls.
    if (e->type() == QEvent::KeyPress && QApplication::activeModalWidget() == nullptr &&
        QApplication::activePopupWidget() == nullptr && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        // Key order: question-set keys, then win-log keys, then Esc. Esc is always consumed but
        // resets only outside the choose state and outside question sets.
        if (QuesKey(static_cast<QKeyEvent*>(e)->key())) return true;
        if (OskelKey(static_cast<QKeyEvent*>(e))) return true;
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            if (calc.CalState != kStateChoose && calc.QuesMode == 0) DataReset();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

void FrmDravelo::closeEvent(QCloseEvent* e) {
    // During a question set the user's own entry is kept, not the question.
    ini.LastDat = calc.QuesMode != 0 ? ques.EntrySave : PackHandRec(calc, DataComment);
    // A log's win that only its game's rules make a win is kept as an entry.
    if (oskel.Shown() && ini.LastDat.State == kStateResult && !WinsWithoutLogRules(calc)) {
        ini.LastDat.State = kStateEntry;
    }
    // Settings are written before the question, so they are saved even when the close is
    // cancelled.
    WriteSettings();
    if (!ui::AskOkCancel(this, QStringLiteral("    麻雀計算「Dravelo」を終了しますか？"))) {
        e->ignore();
        return;
    }
    e->accept();
}

void FrmDravelo::WriteSettings() {
    // The current environment is copied into ini before the file is written.
    ini.Env = calc.env;
    WriteIniFile(textfile::FilePath(kIniFile), ini);
}

}  // namespace dravelo
