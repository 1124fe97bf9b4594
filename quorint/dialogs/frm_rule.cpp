/*
 * Builds the rule dialog from the kFrames table, with one option frame per rule. The frames are
 * filled from a copy of game.Set.RuleOpt and are disabled unless SettingsEditable allowed changes
 * when the dialog opened. The close button copies the selections into that copy only when
 * editable. RunFrmRule then copies them into game.Set and writes the ini file.
 */
#include "frm_rule.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "settings_lock.h"

namespace quorint {
namespace {

// Options lists the choices in stored-value order. Vertical stacks them in a column, for the rules
// with longer option texts.
struct RuleFrame {
    const char* Name;     // control name after "fra" / "opt"
    const char* Caption;  // the frame's caption
    std::initializer_list<const char*> Options;
    bool Vertical;
};

// In RuleOpt order; the option index is the stored value.
const RuleFrame kFrames[10] = {
    {"Kuitan", "食いタン", {"なし", "あり"}, false},
    {"Sakiduke", "先付け", {"なし", "あり"}, false},
    {"Sibari2", "二飜縛り", {"なし", "あり"}, false},
    {"Nagasimangan", "流し満貫", {"なし", "あり"}, false},
    {"Siisanputoo", "十三不搭", {"なし", "あり"}, false},
    {"Renchan",
     "連チャン条件",
     {"親のアガリ", "親の聴牌", "子のアガリなし", "東場(親の聴牌)　　　　南場(子のアガリなし)"},
     true},
    {"Syaanyuu", "西入", {"なし", "あり"}, false},
    {"Kanuradora", "槓裏ドラ", {"なし", "あり"}, false},
    {"Motiten", "持ち点", {"三万点", "二万七千点", "二万五千点"}, true},
    {"Tobi", "飛び", {"なし", "あり"}, false},
};

}  // namespace

FrmRule::FrmRule(QWidget* parent, const Game& game)
    : ui::FixedDialog(parent, QStringLiteral("ルール設定")),
      set_(game.Set),
      editable_(SettingsEditable(game)) {
    setObjectName(QStringLiteral("frmRule"));
    // Two-way rules on the left, the longer ones on the right, each column packed upward.
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    // Rule r uses kFrames[r - 1], so RuleOpt indices 1-10 follow the table's order.
    for (int r = 1; r <= 10; ++r) {
        const RuleFrame& f = kFrames[r - 1];
        QStringList options;
        for (const char* text : f.Options) options << QString::fromUtf8(text);
        fra[r] =
            new ui::OptionFrame(this, QLatin1String(f.Name), QString::fromUtf8(f.Caption), options,
                                set_.RuleOpt[r], f.Vertical ? Qt::Vertical : Qt::Horizontal);
        fra[r]->setEnabled(editable_);
        // The two vertical frames and the rules indexed by kRuleSyaanyuu, kRuleKanUra and
        // kRuleTobi go right; every other rule goes left.
        if (f.Vertical || r == kRuleSyaanyuu || r == kRuleKanUra || r == kRuleTobi) {
            right->addWidget(fra[r]);
        } else {
            left->addWidget(fra[r]);
        }
    }
    left->addStretch();
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    // Only the right column gets a stretch factor, so any extra width goes to the wider frames.
    columns->addLayout(right, 1);
    auto* cmdClose = AddCloseButton();
    cmdClose->setDefault(true);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(columns);
    lay->addWidget(cmdClose, 0, Qt::AlignHCenter);
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        if (editable_) {
            for (int r = 1; r <= 10; ++r)
                set_.RuleOpt[r] = static_cast<int16_t>(fra[r]->Selected());
        }
        accept();
    });
    FixSizeToLayout();
}

void RunFrmRule(QWidget* parent, Game& game) {
    FrmRule dlg(parent, game);
    // SettingsEditable is checked again at close as well as the dialog's own flag. Rules are
    // therefore stored only if changes were allowed both when the dialog opened and when it
    // closed.
    if (dlg.exec() != QDialog::Accepted || !dlg.Editable() || !SettingsEditable(game)) return;
    game.Set.RuleOpt = dlg.settings().RuleOpt;
    game.Files.WriteIniFile(game.Set);  // a failure is told by the write warning
}

}  // namespace quorint
