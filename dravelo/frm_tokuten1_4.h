// frmTokuten1_4: the points of every han (1-4) and fu (20-80) for both sides.
#pragma once

#include "ref_window.h"

namespace dravelo {

class FrmTokuten1_4 : public RefWindow {
    Q_OBJECT
  public:
    FrmTokuten1_4(QWidget* parent, const RefState& s);
};

}  // namespace dravelo
