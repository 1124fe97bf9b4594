#include "frm_env.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "settings_lock.h"

namespace quorint {
FrmEnv::FrmEnv(QWidget* parent, const Game& game)
    : ui::FixedDialog(parent, QStringLiteral("環境設定")),
      set_(game.Set),
      editable_(SettingsEditable(game)) {
    setObjectName(QStringLiteral("frmEnv"));
    // Any stored value but 1 shows as the first choice.
    fraManage = new ui::OptionFrame(this, QStringLiteral("Manage"), QStringLiteral("成績ファイル"),
                                    {QStringLiteral("名前毎"), QStringLiteral("共通")},
                                    set_.RecManage == 1 ? 1 : 0);
    fraPiColor = new ui::OptionFrame(this, QStringLiteral("PiColor"), QStringLiteral("牌の色"),
                                     {QStringLiteral("標準色"), QStringLiteral("青色")},
                                     set_.PiColor == 1 ? 1 : 0);
    fraManage->setEnabled(editable_);
    fraPiColor->setEnabled(editable_);
    auto* cmdClose = AddCloseButton();
    cmdClose->setDefault(true);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(fraManage);
    lay->addWidget(fraPiColor);
    lay->addWidget(cmdClose, 0, Qt::AlignHCenter);
    setMinimumWidth(200);
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        if (editable_) {
            set_.RecManage = static_cast<int16_t>(fraManage->Selected());
            set_.PiColor = static_cast<int16_t>(fraPiColor->Selected());
        }
        accept();
    });
    FixSizeToLayout();
}

void RunFrmEnv(QWidget* parent, Game& game) {
    FrmEnv dlg(parent, game);
    if (dlg.exec() != QDialog::Accepted || !dlg.Editable() || !SettingsEditable(game)) return;
    game.Set.RecManage = dlg.settings().RecManage;
    game.Set.PiColor = dlg.settings().PiColor;
    game.Files.WriteIniFile(game.Set);  // a failure is told by the write warning
}

}  // namespace quorint
