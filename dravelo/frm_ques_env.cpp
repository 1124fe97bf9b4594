/*
 * Offers two radio choices for how the basic fu of an answer is typed, returned as mode 0 or 1.
 * mode_ keeps the incoming value until 閉じる, which sets it to 1 if the second option is checked and
 * to 0 otherwise. When locked, the choice frame is disabled, so the value read back matches what
 * was shown.
 */
#include "frm_ques_env.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace dravelo {

FrmQuesEnv::FrmQuesEnv(QWidget* parent, int kihonhuMode, bool locked)
    : ui::FixedDialog(parent, QStringLiteral("問題集環境")), mode_(kihonhuMode) {
    setObjectName(QStringLiteral("frmQuesEnv"));
    auto* lay = new QVBoxLayout(this);
    auto* fra = new QGroupBox(QStringLiteral("基本符の入力"), this);
    fra->setObjectName(QStringLiteral("fraKihonhu"));
    auto* fl = new QVBoxLayout(fra);
    optKihonhu[0] = new QRadioButton(QStringLiteral("切り上げ値"), fra);
    optKihonhu[1] = new QRadioButton(QStringLiteral("直値"), fra);
    for (int i = 0; i < 2; ++i) {
        optKihonhu[i]->setObjectName(QStringLiteral("optKihonhu_%1").arg(i));
        fl->addWidget(optKihonhu[i]);
    }
    // Only a mode of exactly 1 checks the second option; 0, -1 or 2 all check the first, and such
    // a mode comes back as 0 after 閉じる.
    optKihonhu[kihonhuMode == 1 ? 1 : 0]->setChecked(true);
    fra->setEnabled(!locked);
    lay->addWidget(fra);
    auto* close = AddCloseButton();
    lay->addWidget(close, 0, Qt::AlignHCenter);
    connect(close, &QPushButton::clicked, this, [this] {
        mode_ = optKihonhu[1]->isChecked() ? 1 : 0;
        accept();
    });
    setMinimumWidth(240);
}

}  // namespace dravelo
