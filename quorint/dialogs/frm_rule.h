// frmRule (ルール設定): the ten rule options.
// Open: `quorint::RunFrmRule(mainWindow, game)` shows it modally; when no game runs
// (`game.Ba.Phase` 0 and no game started) "閉じる" stores the chosen options in
// `game.Set.RuleOpt` and writes "quorint.ini"; during a game the frames are disabled
// and closing changes and writes nothing. The class alone (`FrmRule(parent, game)`,
// exec(), settings()) reads the game and changes nothing.
#pragma once

#include "game.h"
#include "ui/fixed_dialog.h"
#include "ui/option_frame.h"

namespace quorint {

class FrmRule : public ui::FixedDialog {
    Q_OBJECT
  public:
    FrmRule(QWidget* parent, const Game& game);
    // The rules as chosen (the rules in force while a game runs).
    const Settings& settings() const { return set_; }
    bool Editable() const { return editable_; }

  private:
    Settings set_;
    bool editable_;
    Dim<ui::OptionFrame*, 10> fra{};
};

void RunFrmRule(QWidget* parent, Game& game);

}  // namespace quorint
