/*
 * Shows the four rule choices as option frames, each starting from rule's current value, two by
 * two above 閉じる. Close commits them: a read-only dialog just accepts; an editable one gathers the
 * choices into a copy, refuses it when the kan dora choice leaves no draws with env's tile flags,
 * and otherwise stores the copy into rule, writes the settings file and accepts.
 */
#include "frm_rule.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "saplomu/engine/settings_file.h"
#include "saplomu/engine/tile_pool.h"
#include "ui/messages.h"

namespace saplomu {

FrmRule::FrmRule(QWidget* parent, RuleDat& rule, const EnvDat& env, bool editable,
                 std::filesystem::path iniFile)
    : ui::FixedDialog(parent, QStringLiteral("ルール設定")),
      rule_(rule),
      env_(env),
      iniFile_(std::move(iniFile)),
      editable_(editable) {
    setObjectName(QStringLiteral("frmRule"));
    auto* lay = new QGridLayout(this);
    fraRenchan =
        new ui::OptionFrame(this, QStringLiteral("Renchan"), QStringLiteral("連チャン条件"),
                            {QStringLiteral("親のアガリ"), QStringLiteral("親の聴牌"),
                             QStringLiteral("子のアガリなし")},
                            rule.Renchan);
    fraMotiten = new ui::OptionFrame(
        this, QStringLiteral("Motiten"), QStringLiteral("持ち点"),
        {QStringLiteral("三万点"), QStringLiteral("二万七千点"), QStringLiteral("二万五千点")},
        rule.Motiten);
    fraKanDora =
        new ui::OptionFrame(this, QStringLiteral("KanDora"), QStringLiteral("槓ドラ"),
                            {QStringLiteral("なし"), QStringLiteral("あり")}, rule.KanDora);
    fraSpeYaku = new ui::OptionFrame(this, QStringLiteral("SpeYaku"), QStringLiteral("特殊役"),
                                     {QStringLiteral("なし"), QStringLiteral("あり")}, rule.SpYaku);
    QGroupBox* frames[] = {fraRenchan, fraMotiten, fraKanDora, fraSpeYaku};
    // i / 2 gives the row and i % 2 the column: renchan and starting points on row 0, kan dora and
    // special yaku on row 1.
    for (int i = 0; i < 4; ++i) {
        frames[i]->setEnabled(editable);
        lay->addWidget(frames[i], i / 2, i % 2);
    }
    auto* cmdClose = AddCloseButton();
    cmdClose->setDefault(true);
    cmdClose->setAutoDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, &FrmRule::Close);
    lay->addWidget(cmdClose, 2, 0, 1, 2, Qt::AlignHCenter);
    FixSizeToLayout();
}

void FrmRule::Close() {
    if (!editable_) {
        accept();
        return;
    }
    // Working on a copy leaves rule untouched when the choice is refused and the dialog stays
    // open.
    RuleDat chosen = rule_;
    chosen.Renchan = static_cast<int16_t>(fraRenchan->Selected());
    chosen.Motiten = static_cast<int16_t>(fraMotiten->Selected());
    chosen.KanDora = static_cast<int16_t>(fraKanDora->Selected());
    chosen.SpYaku = static_cast<int16_t>(fraSpeYaku->Selected());
    // Only env's tile flags and the kan dora choice feed the draw count.
    if (CalTumoSum(env_.UsePi, chosen.KanDora == 1) <= 0) {
        ui::Warn(this, QStringLiteral("枚数が足りません"));
        return;
    }
    rule_ = chosen;
    WriteIniFile(iniFile_, rule_, env_);  // a failure is told by the write warning
    accept();
}

}  // namespace saplomu
