// frmUsePiEnv (使用牌): the 34 tile-usage flags, the kan dora rule, the practice
// patterns and the user's own patterns, with the draws a hand will have in the caption.
//
// Open: FrmUsePiEnv dlg(mainWindow, game.rule, game.env, game.GameMode == GameStage::None,
// iniPath);
//       dlg.exec();
// Outside a game every change goes into `rule.KanDora`, `env.UsePi` and `env.UserPtn`
// at once; 閉じる writes the settings file and accepts, but refuses ("枚数が足りません")
// while the flags leave no draw in a hand. During a game (editable false) everything
// but 閉じる is disabled and nothing changes.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <filesystem>

#include "saplomu/engine/records.h"
#include "saplomu/engine/settings.h"
#include "ui/fixed_dialog.h"

namespace saplomu {

class FrmUsePiEnv : public ui::FixedDialog {
    Q_OBJECT
  public:
    FrmUsePiEnv(QWidget* parent, RuleDat& rule, EnvDat& env, bool editable,
                std::filesystem::path iniFile);

  private:
    void SetcmbItem();
    void SetCmbUserItem();
    void LoadChecks(const Dim<int16_t, 39>& usePi);
    void CalTumoSum();
    void CmbPiClick(int index, int group);
    void DeselectGroups();
    void UserNew();
    void UserDel();
    void Close();

    RuleDat& rule_;
    EnvDat& env_;
    std::filesystem::path iniFile_;
    bool editable_;
    bool updating_ = false;
    int draws_ = 0;
    Dim<QCheckBox*, 39> chk_{};  // by PiCode; null at the codes that are no tiles
    QCheckBox* chkKanDora = nullptr;
    QComboBox* cmbGroup_[4] = {};  // cmbJi, cmbWanzu, cmbPinzu, cmbSouzu
    QComboBox* cmbPracitce = nullptr;
    QComboBox* cmbUser = nullptr;
    QPushButton* cmdUserNew = nullptr;
    QPushButton* cmdUserDel = nullptr;
    QPushButton* cmdChkClear = nullptr;
};

}  // namespace saplomu
