// frmTokutenSiki: how the points of a hand up to 4 han are computed, and in a result
// the computation of the shown win.
#pragma once

#include "ref_window.h"

namespace dravelo {

class FrmTokutenSiki : public RefWindow {
    Q_OBJECT
  public:
    FrmTokutenSiki(QWidget* parent, const RefState& s);
};

}  // namespace dravelo
