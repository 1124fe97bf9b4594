// frmSplash: the start picture, borderless, centred on the main window; a click on the
// picture or a key closes it.
#pragma once

#include "ui/splash.h"

namespace saplomu {

class FrmSplash : public ui::SplashDialog {
  public:
    explicit FrmSplash(QWidget* parent);
};

}  // namespace saplomu
