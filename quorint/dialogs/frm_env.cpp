/*
 * Edits a copy of the game's settings. FrmEnv fills its frames and check boxes from game.Set, and
 * its close button writes the choices into that copy before accepting. RunFrmEnv then compares the
 * copy with game.Set and, when something may have changed, copies it back and writes the ini file.
 * RecManage and PiColor are taken only when the dialog opened editable and the game still allows
 * editing when it closes.
 */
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
    // Whether these frames accept changes is fixed from the game when the window opens.
    fraManage->setEnabled(editable_);
    fraPiColor->setEnabled(editable_);
    auto* fraAids = new QGroupBox(QStringLiteral("表示"), this);
    fraAids->setObjectName(QStringLiteral("fraAids"));
    auto* al = new QVBoxLayout(fraAids);
    // Only a stored 1 shows as checked, and closing stores 1 or 0.
    auto aid = [&](const char* name, const QString& caption, int16_t value) {
        auto* chk = new QCheckBox(caption, fraAids);
        chk->setObjectName(QLatin1String(name));
        chk->setChecked(value == 1);
        al->addWidget(chk);
        return chk;
    };
    chkShowWaits = aid("chkShowWaits", QStringLiteral("待ち表示"), set_.ShowWaits);
    chkShowFuriten = aid("chkShowFuriten", QStringLiteral("フリテン表示"), set_.ShowFuriten);
    chkShowDora = aid("chkShowDora", QStringLiteral("ドラ表示"), set_.ShowDora);
    auto* cmdClose = AddCloseButton();
    // As the default button, it also closes and stores on Enter.
    cmdClose->setDefault(true);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(fraManage);
    lay->addWidget(fraPiColor);
    lay->addWidget(fraAids);
    lay->addWidget(cmdClose, 0, Qt::AlignHCenter);
    setMinimumWidth(200);
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        // Skipped when the frames are disabled, so a value they cannot show, such as 2, is kept as
        // stored.
        if (editable_) {
            set_.RecManage = static_cast<int16_t>(fraManage->Selected());
            set_.PiColor = static_cast<int16_t>(fraPiColor->Selected());
        }
        set_.ShowWaits = chkShowWaits->isChecked() ? 1 : 0;
        set_.ShowFuriten = chkShowFuriten->isChecked() ? 1 : 0;
        set_.ShowDora = chkShowDora->isChecked() ? 1 : 0;
        accept();
    });
    FixSizeToLayout();
}

void RunFrmEnv(QWidget* parent, Game& game) {
    FrmEnv dlg(parent, game);
    // Any other close, such as Esc, leaves the game's settings untouched.
    if (dlg.exec() != QDialog::Accepted) return;
    const Settings& d = dlg.settings();
    const bool aids = d.ShowWaits != game.Set.ShowWaits || d.ShowFuriten != game.Set.ShowFuriten ||
                      d.ShowDora != game.Set.ShowDora;
    // Both the dialog's state when it opened and the game's state now must allow editing.
    const bool rest = dlg.Editable() && SettingsEditable(game);
    if (!aids && !rest) return;
    game.Set.ShowWaits = d.ShowWaits;
    game.Set.ShowFuriten = d.ShowFuriten;
    game.Set.ShowDora = d.ShowDora;
    if (rest) {
        game.Set.RecManage = d.RecManage;
        game.Set.PiColor = d.PiColor;
    }
    game.Files.WriteIniFile(game.Set);  // a failure is told by the write warning
}

}  // namespace quorint
