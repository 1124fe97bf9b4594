/*
 * Lets the user pick the sequence anchor (lowest or middle tile) and whether last data is kept.
 * The dialog works on its own copy of the environment. Only 閉じる copies the radio and check choices
 * into that copy, so env() returns the unchanged copy after any other close.
 */
#include "frm_env.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace dravelo {

FrmEnv::FrmEnv(QWidget* parent, const CalEnv& env)
    : ui::FixedDialog(parent, QStringLiteral("環境設定")), env_(env) {
    setObjectName(QStringLiteral("frmEnv"));
    auto* lay = new QVBoxLayout(this);
    auto* fra = new QGroupBox(QStringLiteral("順子の指定"), this);
    fra->setObjectName(QStringLiteral("fraSyuntuSel"));
    auto* fl = new QVBoxLayout(fra);
    optSyuntuSel[0] = new QRadioButton(QStringLiteral("最小牌"), fra);
    optSyuntuSel[1] = new QRadioButton(QStringLiteral("中央牌"), fra);
    for (int i = 0; i < 2; ++i) {
        optSyuntuSel[i]->setObjectName(QStringLiteral("optSyuntuSel_%1").arg(i));
        fl->addWidget(optSyuntuSel[i]);
    }
    // Any SyuntuSel other than 1 checks the first button.
    optSyuntuSel[env.SyuntuSel == 1 ? 1 : 0]->setChecked(true);
    lay->addWidget(fra);
    chkPastDat = new QCheckBox(QStringLiteral("前回データ保持"), this);
    chkPastDat->setObjectName(QStringLiteral("chkPastDat"));
    chkPastDat->setChecked(env.PastDat != 0);
    lay->addWidget(chkPastDat);
    auto* close = AddCloseButton();
    lay->addWidget(close, 0, Qt::AlignHCenter);
    connect(close, &QPushButton::clicked, this, [this] {
        env_.SyuntuSel = optSyuntuSel[1]->isChecked() ? 1 : 0;
        env_.PastDat = chkPastDat->isChecked() ? 1 : 0;
        accept();
    });
    setMinimumWidth(240);
}

}  // namespace dravelo
