// frmEnv (環境設定): COM tsumo only, the instruction hint and the learning aids
// (待ち表示, フリテン表示, ドラ表示).
//
// Open: FrmEnv dlg(mainWindow, game.rule, game.env, game.GameMode == GameStage::None, iniPath);
//       dlg.exec();
// 閉じる stores both check boxes into `env` and writes the settings file. COM tsumo
// only can be changed outside a game only; the hint and the learning aids at any time
// (the hint applies from the next hint, the aids at once).
#pragma once

#include <QCheckBox>
#include <filesystem>

#include "saplomu/engine/settings.h"
#include "ui/fixed_dialog.h"

namespace saplomu {

class FrmEnv : public ui::FixedDialog {
    Q_OBJECT
  public:
    FrmEnv(QWidget* parent, const RuleDat& rule, EnvDat& env, bool outsideGame,
           std::filesystem::path iniFile);

  private:
    QCheckBox* chkTumoOnly = nullptr;
    QCheckBox* chkInst = nullptr;
    QCheckBox* chkShowWaits = nullptr;
    QCheckBox* chkShowFuriten = nullptr;
    QCheckBox* chkShowDora = nullptr;
};

}  // namespace saplomu
