// frmEnv (環境設定): record-file mode, tile colour and the learning aids (待ち表示,
// フリテン表示, ドラ表示).
// Open: `quorint::RunFrmEnv(mainWindow, game)` shows it modally; when no game runs
// "閉じる" stores `RecManage` and `PiColor` in `game.Set` and writes "quorint.ini"
// (the caller repaints the table for a new tile colour); during a game both frames are
// disabled. The learning aids may change at any time; closing stores them and writes the
// file when they changed. The class alone reads the game.
#pragma once

#include <QCheckBox>
#include <QGroupBox>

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
    QCheckBox* chkShowWaits = nullptr;
    QCheckBox* chkShowFuriten = nullptr;
    QCheckBox* chkShowDora = nullptr;
};

void RunFrmEnv(QWidget* parent, Game& game);

}  // namespace quorint
