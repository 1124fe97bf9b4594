/*
 * Builds the environment settings dialog from env as five check boxes, each ticked when its flag
 * is 1. Nothing reaches env until 閉じる, whose handler copies all five boxes back as 1 or 0, writes
 * the settings file with rule and env, and accepts; closing any other way leaves env as it was.
 */
#include "frm_env.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "saplomu/engine/settings_file.h"

namespace saplomu {

FrmEnv::FrmEnv(QWidget* parent, const RuleDat& rule, EnvDat& env, bool outsideGame,
               std::filesystem::path iniFile)
    : ui::FixedDialog(parent, QStringLiteral("環境設定")) {
    setObjectName(QStringLiteral("frmEnv"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(20, 16, 20, 12);
    chkTumoOnly = new QCheckBox(QStringLiteral("ＣＯＭツモのみ"), this);
    chkTumoOnly->setObjectName(QStringLiteral("chkTumoOnly"));
    chkTumoOnly->setChecked(env.TumoOnly == 1);
    // Outside a game only; during one the box shows the setting but cannot be changed.
    chkTumoOnly->setEnabled(outsideGame);
    chkInst = new QCheckBox(QStringLiteral("インストラクト"), this);
    chkInst->setObjectName(QStringLiteral("chkInst"));
    chkInst->setChecked(env.Inst == 1);
    lay->addWidget(chkTumoOnly);
    lay->addWidget(chkInst);
    auto aid = [&](const char* name, const QString& caption, int16_t value) {
        auto* chk = new QCheckBox(caption, this);
        chk->setObjectName(QLatin1String(name));
        chk->setChecked(value == 1);
        lay->addWidget(chk);
        return chk;
    };
    chkShowWaits = aid("chkShowWaits", QStringLiteral("待ち表示"), env.ShowWaits);
    chkShowFuriten = aid("chkShowFuriten", QStringLiteral("フリテン表示"), env.ShowFuriten);
    chkShowDora = aid("chkShowDora", QStringLiteral("ドラ表示"), env.ShowDora);
    auto* cmdClose = AddCloseButton();
    cmdClose->setDefault(true);
    lay->addSpacing(8);
    lay->addWidget(cmdClose, 0, Qt::AlignHCenter);
    // rule and env are held by reference, so both must outlive the dialog; the file path is moved
    // into the handler.
    connect(cmdClose, &QPushButton::clicked, this,
            [this, &rule, &env, iniFile = std::move(iniFile)] {
                env.TumoOnly = chkTumoOnly->isChecked() ? 1 : 0;
                env.Inst = chkInst->isChecked() ? 1 : 0;
                env.ShowWaits = chkShowWaits->isChecked() ? 1 : 0;
                env.ShowFuriten = chkShowFuriten->isChecked() ? 1 : 0;
                env.ShowDora = chkShowDora->isChecked() ? 1 : 0;
                WriteIniFile(iniFile, rule, env);  // a failure is told by the write warning
                accept();
            });
    setMinimumWidth(220);
    // Fixed at its natural size, but never narrower than 220 px.
    setFixedSize(sizeHint().expandedTo(QSize(220, 0)));
}

}  // namespace saplomu
