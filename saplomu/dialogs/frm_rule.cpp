#include "frm_rule.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "saplomu/engine/settings_file.h"
#include "saplomu/engine/tile_pool.h"
#include "ui/messages.h"

namespace saplomu {
namespace {

// One frame of option buttons, the one at `selected` checked.
QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption, const char* optName,
                     const QStringList& options, QRadioButton** opts, int selected) {
    auto* fra = new QGroupBox(caption, parent);
    fra->setObjectName(QString::fromLatin1(name));
    auto* lay = new QVBoxLayout(fra);
    for (int i = 0; i < options.size(); ++i) {
        opts[i] = new QRadioButton(options[i], fra);
        opts[i]->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(optName)).arg(i));
        lay->addWidget(opts[i]);
    }
    opts[selected >= 0 && selected < options.size() ? selected : 0]->setChecked(true);
    return fra;
}

template <size_t N>
int16_t Selected(QRadioButton* const (&opts)[N]) {
    for (size_t i = 0; i < N; ++i) {
        if (opts[i]->isChecked()) return static_cast<int16_t>(i);
    }
    return 0;
}

}  // namespace

FrmRule::FrmRule(QWidget* parent, RuleDat& rule, const EnvDat& env, bool editable,
                 std::filesystem::path iniFile)
    : ui::FixedDialog(parent, QStringLiteral("ルール設定")),
      rule_(rule),
      env_(env),
      iniFile_(std::move(iniFile)),
      editable_(editable) {
    setObjectName(QStringLiteral("frmRule"));
    auto* lay = new QGridLayout(this);
    QGroupBox* frames[] = {
        MakeFrame(this, "fraRenchan", QStringLiteral("連チャン条件"), "optRenchan",
                  {QStringLiteral("親のアガリ"), QStringLiteral("親の聴牌"),
                   QStringLiteral("子のアガリなし")},
                  optRenchan, rule.Renchan),
        MakeFrame(
            this, "fraMotiten", QStringLiteral("持ち点"), "optMotiten",
            {QStringLiteral("三万点"), QStringLiteral("二万七千点"), QStringLiteral("二万五千点")},
            optMotiten, rule.Motiten),
        MakeFrame(this, "fraKanDora", QStringLiteral("槓ドラ"), "optKanDora",
                  {QStringLiteral("なし"), QStringLiteral("あり")}, optKanDora, rule.KanDora),
        MakeFrame(this, "fraSpeYaku", QStringLiteral("特殊役"), "optSpeYaku",
                  {QStringLiteral("なし"), QStringLiteral("あり")}, optSpeYaku, rule.SpYaku),
    };
    for (int i = 0; i < 4; ++i) {
        frames[i]->setEnabled(editable);
        lay->addWidget(frames[i], i / 2, i % 2);
    }
    auto* cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);
    cmdClose->setAutoDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, &FrmRule::Close);
    lay->addWidget(cmdClose, 2, 0, 1, 2, Qt::AlignHCenter);
    setFixedSize(sizeHint());
}

void FrmRule::Close() {
    if (!editable_) {
        accept();
        return;
    }
    RuleDat chosen = rule_;
    chosen.Renchan = Selected(optRenchan);
    chosen.Motiten = Selected(optMotiten);
    chosen.KanDora = Selected(optKanDora);
    chosen.SpYaku = Selected(optSpeYaku);
    if (CalTumoSum(env_.UsePi, chosen.KanDora == 1) <= 0) {
        ui::Warn(this, QStringLiteral("枚数が足りません"));
        return;
    }
    rule_ = chosen;
    WriteIniFile(iniFile_, rule_, env_);  // a failure is told by the write warning
    accept();
}

}  // namespace saplomu
