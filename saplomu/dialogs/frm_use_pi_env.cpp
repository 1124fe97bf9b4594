/*
 * Edits which tiles are used: one check box per tile code in four groups, plus kan dora, group
 * presets, built-in practice patterns and named user patterns. Every change of a box goes through
 * CalTumoSum, which writes the boxes straight into env.UsePi and rule.KanDora and puts the
 * resulting draw count in the title, so the caller's data follows the boxes live. The updating_
 * flag holds that back while many boxes are set at once, and LoadChecks recomputes once after. 閉じる
 * refuses a count of zero or less and writes the settings file only when editable.
 */
#include "frm_use_pi_env.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "board_look.h"
#include "core/num_to_str.h"
#include "saplomu/engine/settings_file.h"
#include "saplomu/engine/tile_pool.h"
#include "saplomu/engine/user_patterns.h"
#include "tile_check.h"
#include "ui/input_box.h"
#include "ui/messages.h"

namespace saplomu {
namespace {

struct Group {
    const char* frame;
    const char* name;  // object names: fraJi / chkJi_1 / cmbJi
    int first;         // PiCode of the group's first kind
    int count;
};
// Codes run 1-7, 11-19, 21-29 and 31-39, with gaps between groups.
constexpr Group kGroups[4] = {{"字牌", "Ji", 1, 7},
                              {"萬子牌", "Wanzu", 11, 9},
                              {"筒子牌", "Pinzu", 21, 9},
                              {"索子牌", "Souzu", 31, 9}};

const QStringList kHonourItems = {"全部", "四風牌", "三元牌", "なし", "反転"};
const QStringList kSuitItems = {"全部", "老頭牌", "中張牌", "なし", "反転"};
const QString kHonourCaptions = QStringLiteral("東南西北白発中");
const QString kNumerals = QStringLiteral("一二三四五六七八九");
const QString kSuitChars = QStringLiteral("萬筒索");

}  // namespace

FrmUsePiEnv::FrmUsePiEnv(QWidget* parent, RuleDat& rule, EnvDat& env, bool editable,
                         std::filesystem::path iniFile)
    : ui::FixedDialog(parent, QString()),
      rule_(rule),
      env_(env),
      iniFile_(std::move(iniFile)),
      editable_(editable) {
    setObjectName(QStringLiteral("frmUsePiEnv"));
    auto* lay = new QVBoxLayout(this);
    for (int g = 0; g < 4; ++g) {
        const Group& gr = kGroups[g];
        auto* fra = new QGroupBox(QString::fromUtf8(gr.frame), this);
        fra->setObjectName(QStringLiteral("fra") + gr.name);
        auto* row = new QHBoxLayout(fra);
        for (int i = 0; i < gr.count; ++i) {
            const int code = gr.first + i;
            // Honours take their own character; suits take a numeral and the group's suit, e.g.
            // group 2 with i = 4 gives 五筒.
            const QString caption =
                g == 0 ? QString(kHonourCaptions[i]) : QString(kNumerals[i]) + kSuitChars[g - 1];
            // MakeTileCheck stores the new box in chk_[code], indexed by tile code, which the next
            // lines use.
            row->addWidget(MakeTileCheck(static_cast<PiCode>(code), caption, chk_[code], fra));
            // E.g. chkPinzu_5 for the fifth pinzu box.
            chk_[code]->setObjectName(QStringLiteral("chk%1_%2").arg(gr.name).arg(i + 1));
            connect(chk_[code], &QCheckBox::toggled, this, &FrmUsePiEnv::CalTumoSum);
        }
        row->addStretch();
        cmbGroup_[g] = new QComboBox(fra);
        cmbGroup_[g]->setObjectName(QStringLiteral("cmb") + gr.name);
        row->addWidget(cmbGroup_[g], 0, Qt::AlignBottom);
        // activated fires only on a user's choice, so setting index -1 in DeselectGroups applies
        // no preset.
        connect(cmbGroup_[g], &QComboBox::activated, this,
                [this, g](int index) { CmbPiClick(index, g); });
        lay->addWidget(fra);
    }

    auto* bottom = new QGridLayout;
    chkKanDora = new QCheckBox(QStringLiteral("槓ドラ"), this);
    chkKanDora->setObjectName(QStringLiteral("chkKanDora"));
    connect(chkKanDora, &QCheckBox::toggled, this, &FrmUsePiEnv::CalTumoSum);
    bottom->addWidget(chkKanDora, 0, 0);
    bottom->addWidget(new QLabel(QStringLiteral("練習パターン"), this), 0, 1, Qt::AlignRight);
    cmbPracitce = new QComboBox(this);
    cmbPracitce->setObjectName(QStringLiteral("cmbPracitce"));
    bottom->addWidget(cmbPracitce, 0, 2);
    connect(cmbPracitce, &QComboBox::activated, this, [this](int index) {
        UsePiFlags f;
        // A pattern that does not parse leaves the boxes as they are.
        if (index < 0 || !ParsePattern(kPracticePatterns[index].pattern, f)) return;
        DeselectGroups();
        LoadChecks(f);
    });
    cmdChkClear = new QPushButton(QStringLiteral("ＣＨＫクリア"), this);
    cmdChkClear->setObjectName(QStringLiteral("cmdChkClear"));
    bottom->addWidget(cmdChkClear, 0, 4);
    connect(cmdChkClear, &QPushButton::clicked, this, [this] {
        DeselectGroups();
        // Loads default-constructed flags into every box.
        LoadChecks(UsePiFlags{});
    });
    bottom->addWidget(new QLabel(QStringLiteral("ユーザー定義"), this), 1, 1, Qt::AlignRight);
    cmbUser = new QComboBox(this);
    cmbUser->setObjectName(QStringLiteral("cmbUser"));
    // Wide enough for the longest name the engine keeps.
    cmbUser->setMinimumContentsLength(static_cast<int>(kPatternNameMax) * 2);
    bottom->addWidget(cmbUser, 1, 2);
    connect(cmbUser, &QComboBox::activated, this, [this](int index) {
        UsePiFlags f;
        // The bound check keeps the combo from reaching past the stored user patterns.
        if (index < 0 || index >= UserPatternCount(env_) || !ParsePattern(env_.UserPtn[index], f))
            return;
        DeselectGroups();
        LoadChecks(f);
    });
    auto* userButtons = new QHBoxLayout;
    cmdUserNew = new QPushButton(QStringLiteral("登録"), this);
    cmdUserNew->setObjectName(QStringLiteral("cmdUserNew"));
    cmdUserDel = new QPushButton(QStringLiteral("削除"), this);
    cmdUserDel->setObjectName(QStringLiteral("cmdUserDel"));
    userButtons->addWidget(cmdUserNew);
    userButtons->addWidget(cmdUserDel);
    bottom->addLayout(userButtons, 1, 3);
    connect(cmdUserNew, &QPushButton::clicked, this, &FrmUsePiEnv::UserNew);
    connect(cmdUserDel, &QPushButton::clicked, this, &FrmUsePiEnv::UserDel);
    auto* cmdClose = AddCloseButton();
    bottom->addWidget(cmdClose, 1, 4);
    connect(cmdClose, &QPushButton::clicked, this, &FrmUsePiEnv::Close);
    bottom->setColumnStretch(3, 1);
    lay->addLayout(bottom);

    // The form's load: lists and captions, then the flags with updates suppressed.
    SetcmbItem();
    // Without the flag, each setChecked would run CalTumoSum and copy the partly loaded boxes back
    // over env.UsePi and rule.KanDora before the rest were set.
    updating_ = true;
    DeselectGroups();
    for (PiCode c : core::kAllTiles) chk_[c]->setChecked(env_.UsePi[c] == 1);
    chkKanDora->setChecked(rule_.KanDora == 1);
    // No practice or user pattern shows as chosen on open.
    cmbUser->setCurrentIndex(-1);
    cmbPracitce->setCurrentIndex(-1);
    updating_ = false;
    // One recompute sets draws_ and the title.
    CalTumoSum();
    FixSizeToLayout();

    if (!editable) {
        // Check boxes count as buttons, so every box, combo and button but 閉じる is disabled.
        for (QWidget* w : findChildren<QWidget*>()) {
            if (w != cmdClose && (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)))
                w->setEnabled(false);
        }
    }
}

void FrmUsePiEnv::SetcmbItem() {
    // Group 0 (honours) gets the honour presets and the suits the suit presets; the chosen index
    // is what ApplyGroupPreset receives.
    for (int g = 0; g < 4; ++g) cmbGroup_[g]->addItems(g == 0 ? kHonourItems : kSuitItems);
    for (const PracticePattern& p : kPracticePatterns) cmbPracitce->addItem(Q(p.name));
    SetCmbUserItem();
}

void FrmUsePiEnv::SetCmbUserItem() {
    // Rebuilt in full from env; item i stands for slot i + 1, as UserNew and UserDel count.
    cmbUser->clear();
    for (int i = 0; i < UserPatternCount(env_); ++i) {
        cmbUser->addItem(Q(UserPatternName(env_.UserPtn[i])));
    }
}

void FrmUsePiEnv::LoadChecks(const UsePiFlags& usePi) {
    updating_ = true;
    for (PiCode c : core::kAllTiles) chk_[c]->setChecked(usePi[c] == 1);
    updating_ = false;
    CalTumoSum();
}

void FrmUsePiEnv::CalTumoSum() {
    // Skipped while boxes are loaded in bulk; LoadChecks and the form's load call it once after.
    if (updating_) return;
    rule_.KanDora = chkKanDora->isChecked() ? 1 : 0;
    for (PiCode c : core::kAllTiles) env_.UsePi[c] = chk_[c]->isChecked() ? 1 : 0;
    // The qualified name calls the engine's free function, not this slot.
    draws_ = saplomu::CalTumoSum(env_.UsePi, rule_.KanDora == 1);
    setWindowTitle(QStringLiteral("使用する牌（ツモ牌数") +
                   Q(core::NumToStr(draws_, 4, core::Program::TwoPlayer)) + QStringLiteral("枚）"));
}

void FrmUsePiEnv::CmbPiClick(int index, int group) {
    // The preset applies to a copy of the current flags, so other groups keep their boxes.
    UsePiFlags f = env_.UsePi;
    ApplyGroupPreset(f, group, index);
    LoadChecks(f);
}

void FrmUsePiEnv::DeselectGroups() {
    for (QComboBox* c : cmbGroup_) c->setCurrentIndex(-1);
}

void FrmUsePiEnv::UserNew() {
    const int sel = cmbUser->currentIndex();
    const QString initial = sel >= 0 ? cmbUser->itemText(sel) : QString();
    const std::optional<QString> typed = ui::InputBox(
        this, QStringLiteral("データ名称を入力して下さい"), QStringLiteral("ユーザー定義データ"),
        initial, static_cast<int>(kPatternNameMax));
    // Cancel leaves everything as it was.
    if (!typed) return;
    int slot = 0;
    const std::string name = TrimPatternName(typed->toStdString());
    // The call fills slot, 1-based: where the pattern was stored, or where the same name already
    // sits.
    switch (RegisterUserPattern(env_, name, env_.UsePi, slot)) {
        case RegisterResult::NoName:
            return;
        case RegisterResult::Exists:
            if (!ui::AskYesNo(this, QStringLiteral("\"%1\"\n\nは既に登録済みです。再登録しますか？")
                                        .arg(Q(name)))) {
                return;
            }
            // Overwrites that slot with the current flags only after a yes.
            StoreUserPattern(env_, slot, name, env_.UsePi);
            break;
        case RegisterResult::Full:
            ui::Caution(this, QStringLiteral("ユーザー定義データ数は最大２０個までです！！"));
            return;
        case RegisterResult::Stored:
            break;
    }
    SetCmbUserItem();
    // Selects the new or overwritten entry, item slot - 1.
    cmbUser->setCurrentIndex(slot - 1);
}

void FrmUsePiEnv::UserDel() {
    const int sel = cmbUser->currentIndex();
    if (sel < 0) return;
    if (!ui::AskYesNo(
            this,
            QStringLiteral("\"%1\"\n\nを削除してもよろしいですか？").arg(cmbUser->itemText(sel)))) {
        return;
    }
    // Item sel is slot sel + 1.
    DeleteUserPattern(env_, sel + 1);
    SetCmbUserItem();
    cmbUser->setCurrentIndex(-1);
}

void FrmUsePiEnv::Close() {
    // Checked on every close, editable or not; the boxes already sit in env and rule whether or
    // not the file is written.
    if (draws_ <= 0) {
        ui::Warn(this, QStringLiteral("枚数が足りません"));
        return;
    }
    if (editable_) WriteIniFile(iniFile_, rule_, env_);  // a failure is told by the write warning
    accept();
}

}  // namespace saplomu
