// frmTokutenChiitoi: seven pairs (25 fu) from 2 to 4 han for both sides.
#pragma once

#include "ref_window.h"

namespace dravelo {

class FrmTokutenChiitoi : public RefWindow {
    Q_OBJECT
  public:
    FrmTokutenChiitoi(QWidget* parent, const RefState& s);
};

}  // namespace dravelo
