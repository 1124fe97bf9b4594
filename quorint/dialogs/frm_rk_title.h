// frmRkTitle: the notice of an abortive or exhaustive draw.
// Open: `quorint::FrmRkTitle(mainWindow, rkKind).exec();` with `RkKind` 1-6 of the
// hand just ended; "閉じる" (or accept() from outside) closes it; it changes nothing.
#pragma once

#include "ui/fixed_dialog.h"

namespace quorint {

class FrmRkTitle : public ui::FixedDialog {
    Q_OBJECT
  public:
    FrmRkTitle(QWidget* parent, int rkKind);
};

}  // namespace quorint
