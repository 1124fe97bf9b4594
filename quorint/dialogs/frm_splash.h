// frmSplash: the start picture shown over the main window when the program starts.
// Open: `quorint::FrmSplash(mainWindow).exec();` A click on the picture or any key
// closes it; it changes nothing.
#pragma once

#include "ui/splash.h"

namespace quorint {

class FrmSplash : public ui::SplashDialog {
    Q_OBJECT
  public:
    explicit FrmSplash(QWidget* parent);
};

}  // namespace quorint
