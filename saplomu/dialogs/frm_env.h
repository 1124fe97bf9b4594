// frmEnv (環境設定): COM tsumo only and the instruction hint.
//
// Open: FrmEnv dlg(mainWindow, game.rule, game.env, game.GameMode == GameStage::None, iniPath);
//       dlg.exec();
// 閉じる stores both check boxes into `env` and writes the settings file. COM tsumo
// only can be changed outside a game only; the hint setting at any time (it applies
// from the next hint).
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
};

}  // namespace saplomu
