// frmRule (ルール設定): renchan condition, starting points, kan dora, special yaku.
//
// Open: FrmRule dlg(mainWindow, game.rule, game.env, game.GameMode == GameStage::None, iniPath);
//       dlg.exec();
// 閉じる takes the choices into `rule` and writes the settings file, but refuses
// ("枚数が足りません") a kan dora choice that leaves no draw with the tile flags in use.
// During a game (editable false) the rules are only shown and nothing changes.
#pragma once

#include <QRadioButton>
#include <filesystem>

#include "saplomu/engine/settings.h"
#include "ui/fixed_dialog.h"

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
    QRadioButton* optRenchan[3] = {};
    QRadioButton* optMotiten[3] = {};
    QRadioButton* optKanDora[2] = {};
    QRadioButton* optSpeYaku[2] = {};
};

}  // namespace saplomu
