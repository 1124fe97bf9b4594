// frmEnv (環境設定): record-file mode and tile colour.
// Open: `quorint::RunFrmEnv(mainWindow, game)` shows it modally; when no game runs
// "閉じる" stores `RecManage` and `PiColor` in `game.Set` and writes "quorint.ini"
// (the caller repaints the table for a new tile colour); during a game both frames are
// disabled and closing changes and writes nothing. The class alone reads the game.
#pragma once

#include "game.h"
#include "ui/fixed_dialog.h"
#include "ui/option_frame.h"

namespace quorint {

class FrmEnv : public ui::FixedDialog {
    Q_OBJECT
  public:
    FrmEnv(QWidget* parent, const Game& game);
    const Settings& settings() const { return set_; }
    bool Editable() const { return editable_; }

  private:
    Settings set_;
    bool editable_;
    ui::OptionFrame* fraManage = nullptr;
    ui::OptionFrame* fraPiColor = nullptr;
};

void RunFrmEnv(QWidget* parent, Game& game);

}  // namespace quorint
