// frmQuesAutoEnv (自動作成問題集の設定): what the generated questions are made of.
#pragma once

#include <QCheckBox>
#include <QRadioButton>

#include "dravelo/model/dravelo_ini.h"
#include "ui/fixed_dialog.h"

namespace dravelo {

class FrmQuesAutoEnv : public ui::FixedDialog {
    Q_OBJECT
  public:
    // locked: a question set is running and nothing can change.
    FrmQuesAutoEnv(QWidget* parent, const QuesEnvDat& env, bool locked);
    // The choices as stored by "閉じる"; the fu answer mode is kept as given.
    const QuesEnvDat& env() const { return env_; }

  private:
    void Store();

    QuesEnvDat env_;
    QRadioButton* optAgariKind[3] = {};
    QRadioButton* optKoOya[3] = {};
    QRadioButton* optHanSum[3] = {};
    QCheckBox *chkReach = nullptr, *chkTkYaku = nullptr, *chkDora = nullptr, *chkTumiboo = nullptr;
};

}  // namespace dravelo
