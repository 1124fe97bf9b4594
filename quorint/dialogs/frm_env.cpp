#include "frm_env.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "dialog_size.h"
#include "settings_lock.h"

namespace quorint {
namespace {

QGroupBox* TwoWayFrame(QWidget* parent, const char* name, const QString& caption,
                       const QString& opt0, const QString& opt1, int value,
                       QRadioButton* (&opt)[2]) {
    auto* fra = new QGroupBox(caption, parent);
    fra->setObjectName(QStringLiteral("fra%1").arg(QLatin1String(name)));
    auto* fl = new QVBoxLayout(fra);
    opt[0] = new QRadioButton(opt0, fra);
    opt[1] = new QRadioButton(opt1, fra);
    for (int i = 0; i < 2; ++i) {
        opt[i]->setObjectName(QStringLiteral("opt%1_%2").arg(QLatin1String(name)).arg(i));
        fl->addWidget(opt[i]);
    }
    opt[value == 1 ? 1 : 0]->setChecked(true);
    return fra;
}

}  // namespace

FrmEnv::FrmEnv(QWidget* parent, const Game& game)
    : ui::FixedDialog(parent, QStringLiteral("環境設定")),
      set_(game.Set),
      editable_(SettingsEditable(game)) {
    setObjectName(QStringLiteral("frmEnv"));
    fraManage =
        TwoWayFrame(this, "Manage", QStringLiteral("成績ファイル"), QStringLiteral("名前毎"),
                    QStringLiteral("共通"), set_.RecManage, optManage);
    fraPiColor = TwoWayFrame(this, "PiColor", QStringLiteral("牌の色"), QStringLiteral("標準色"),
                             QStringLiteral("青色"), set_.PiColor, optPiColor);
    fraManage->setEnabled(editable_);
    fraPiColor->setEnabled(editable_);
    auto* fraAids = new QGroupBox(QStringLiteral("表示"), this);
    fraAids->setObjectName(QStringLiteral("fraAids"));
    auto* al = new QVBoxLayout(fraAids);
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
    auto* cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(fraManage);
    lay->addWidget(fraPiColor);
    lay->addWidget(fraAids);
    lay->addWidget(cmdClose, 0, Qt::AlignHCenter);
    setMinimumWidth(200);
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        if (editable_) {
            set_.RecManage = optManage[1]->isChecked() ? 1 : 0;
            set_.PiColor = optPiColor[1]->isChecked() ? 1 : 0;
        }
        set_.ShowWaits = chkShowWaits->isChecked() ? 1 : 0;
        set_.ShowFuriten = chkShowFuriten->isChecked() ? 1 : 0;
        set_.ShowDora = chkShowDora->isChecked() ? 1 : 0;
        accept();
    });
    FixDialogSize(this);
}

void RunFrmEnv(QWidget* parent, Game& game) {
    FrmEnv dlg(parent, game);
    if (dlg.exec() != QDialog::Accepted) return;
    const Settings& d = dlg.settings();
    const bool aids = d.ShowWaits != game.Set.ShowWaits || d.ShowFuriten != game.Set.ShowFuriten ||
                      d.ShowDora != game.Set.ShowDora;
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
