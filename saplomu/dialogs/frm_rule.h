// frmRule (ルール設定): renchan condition, starting points, kan dora, special yaku.
//
// Open: FrmRule dlg(mainWindow, game.rule, game.env, game.GameMode == 0, iniPath);
//       dlg.exec();
// 閉じる takes the choices into `rule` and writes the settings file, but refuses
// ("枚数が足りません") a kan dora choice that leaves no draw with the tile flags in use.
// During a game (editable false) the rules are only shown and nothing changes.
#pragma once

#include <filesystem>

#include "saplomu/engine/settings.h"
#include "ui/fixed_dialog.h"
#include "ui/option_frame.h"

namespace saplomu {

class FrmRule : public ui::FixedDialog {
    Q_OBJECT
  public:
    FrmRule(QWidget* parent, RuleDat& rule, const EnvDat& env, bool editable,
            std::filesystem::path iniFile);

  private:
    void Close();

    RuleDat& rule_;
    const EnvDat& env_;
    std::filesystem::path iniFile_;
    bool editable_;
    ui::OptionFrame* fraRenchan = nullptr;
    ui::OptionFrame* fraMotiten = nullptr;
    ui::OptionFrame* fraKanDora = nullptr;
    ui::OptionFrame* fraSpeYaku = nullptr;
};

}  // namespace saplomu
