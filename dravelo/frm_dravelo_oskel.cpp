// Browsing the games' win logs from the main window.
#include "dravelo/model/oskel_entry.h"
#include "frm_dravelo.h"
#include "frm_oskel.h"
#include "ui/messages.h"

namespace dravelo {

// Runs the log browser modally. If it still shows an entry afterwards, that entry is applied to
// calc; otherwise browsing ends and its rules are cleared. The window is redrawn either way.
void FrmDravelo::OpenOskel(winlog::LogSource source) {
    FrmOskel f(this, oskel, source);
    f.exec();
    if (oskel.Shown()) {
        oskel.Apply(calc);
    } else {
        EndOskel();
    }
    DispInit();
}

void FrmDravelo::EndOskel() {
    oskel.End();
    EndOskelRules(calc);
}

// Acts only while browsing, outside a question set, and on keys without Ctrl, Alt or Meta: Z and X
// step back and forward, A and S jump to the first and last entry. A step that cannot move beeps,
// but the entry is still reapplied and redrawn. Returns true when the key was used.
bool FrmDravelo::OskelKey(const QKeyEvent* e) {
    if (!oskel.Shown() || calc.QuesMode != 0) return false;
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    OskelView::Step step;
    switch (e->key()) {
        case Qt::Key_Z:
            step = OskelView::Step::Prev;
            break;
        case Qt::Key_X:
            step = OskelView::Step::Next;
            break;
        case Qt::Key_A:
            step = OskelView::Step::First;
            break;
        case Qt::Key_S:
            step = OskelView::Step::Last;
            break;
        default:
            return false;
    }
    if (!oskel.StepTo(step)) ui::Beep();
    oskel.Apply(calc);
    DispInit();
    return true;
}

}  // namespace dravelo
