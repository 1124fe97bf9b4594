/*
 * Shows the settings for generated questions: three frames of three radio options and four check
 * boxes, all filled from a copy of the given QuesEnvDat. The options are read back as indices 0-2
 * and the check boxes as 0 or 1. They are written into that copy only by the 閉じる button, so
 * closing the dialog any other way returns the copy unchanged. When locked, every frame and check
 * box is disabled, but the button stays enabled and stores the values that were shown.
 */
#include "frm_ques_auto_env.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace dravelo {
namespace {

// A frame of three options, the one at `value` checked (the last when out of range).
QGroupBox* OptionFrame(QWidget* parent, const QString& name, const QString& title,
                       const char* optName, const QStringList& captions, int value,
                       QRadioButton* (&opts)[3]) {
    auto* fra = new QGroupBox(title, parent);
    fra->setObjectName(name);
    auto* lay = new QVBoxLayout(fra);
    for (int i = 0; i < 3; ++i) {
        opts[i] = new QRadioButton(captions[i], fra);
        // Each option is named from optName and its index, so "optKoOya" with i = 1 gives
        // "optKoOya_1".
        opts[i]->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(optName)).arg(i));
        lay->addWidget(opts[i]);
    }
    // A value outside 0..2, such as -1 or 7, checks the third option. This is the same index that
    // Checked falls back to, so such a value comes back as 2.
    opts[value >= 0 && value < 3 ? value : 2]->setChecked(true);
    return fra;
}

// Returns the index of the first checked option. It returns 2 when none is checked, matching the
// fallback in OptionFrame.
int Checked(QRadioButton* const (&opts)[3]) {
    for (int i = 0; i < 3; ++i) {
        if (opts[i]->isChecked()) return i;
    }
    return 2;
}

}  // namespace

FrmQuesAutoEnv::FrmQuesAutoEnv(QWidget* parent, const QuesEnvDat& env, bool locked)
    : ui::FixedDialog(parent, QStringLiteral("自動作成問題集の設定")), env_(env) {
    setObjectName(QStringLiteral("frmQuesAutoEnv"));
    auto* lay = new QGridLayout(this);
    QWidget* frames[] = {
        OptionFrame(this, QStringLiteral("fraAgariKind"), QStringLiteral("アガリ種類"),
                    "optAgariKind",
                    {QStringLiteral("ロン"), QStringLiteral("ツモ"), QStringLiteral("両方")},
                    env.AgariKind, optAgariKind),
        OptionFrame(this, QStringLiteral("fraKoOya"), QStringLiteral("子／親"), "optKoOya",
                    {QStringLiteral("子"), QStringLiteral("親"), QStringLiteral("両方")}, env.Oya,
                    optKoOya),
        OptionFrame(this, QStringLiteral("fraHanSum"), QStringLiteral("アガリ飜数"), "optHanSum",
                    {QStringLiteral("四飜以下（易）"), QStringLiteral("四飜以下（難）"),
                     QStringLiteral("指定なし")},
                    env.HanMode, optHanSum)};
    for (int i = 0; i < 3; ++i) lay->addWidget(frames[i], 0, i);
    // A check box starts checked for any nonzero stored value, so 1, -1 and 5 all show as on and
    // are all stored back as 1.
    const auto check = [this](const char* name, const QString& caption, int16_t on) {
        auto* c = new QCheckBox(caption, this);
        c->setObjectName(QLatin1String(name));
        c->setChecked(on != 0);
        return c;
    };
    chkReach = check("chkReach", QStringLiteral("立直（一発）"), env.Reach);
    chkTkYaku = check("chkTkYaku", QStringLiteral("状況"), env.TkYaku);
    chkDora = check("chkDora", QStringLiteral("ドラ"), env.Dora);
    chkTumiboo = check("chkTumiboo", QStringLiteral("ツミ棒"), env.Tumiboo);
    auto* checks = new QHBoxLayout;
    for (QCheckBox* c : {chkReach, chkTkYaku, chkDora, chkTumiboo}) checks->addWidget(c);
    lay->addLayout(checks, 1, 0, 1, 3);
    // Only the frames and check boxes are disabled; the close button is added after this and stays
    // usable while locked.
    for (QWidget* w : frames) w->setEnabled(!locked);
    for (QCheckBox* c : {chkReach, chkTkYaku, chkDora, chkTumiboo}) c->setEnabled(!locked);
    auto* close = AddCloseButton();
    close->setMinimumWidth(100);
    lay->addWidget(close, 2, 0, 1, 3, Qt::AlignHCenter);
    connect(close, &QPushButton::clicked, this, [this] {
        // Store runs before accept so that env(), read by the caller after the dialog returns,
        // already holds the shown choices.
        Store();
        accept();
    });
}

// Overwrites only the three option fields and the four flags of env_; any other field keeps the
// value copied in by the constructor.
void FrmQuesAutoEnv::Store() {
    env_.AgariKind = static_cast<int16_t>(Checked(optAgariKind));
    env_.Oya = static_cast<int16_t>(Checked(optKoOya));
    env_.HanMode = static_cast<int16_t>(Checked(optHanSum));
    env_.Reach = chkReach->isChecked() ? 1 : 0;
    env_.TkYaku = chkTkYaku->isChecked() ? 1 : 0;
    env_.Dora = chkDora->isChecked() ? 1 : 0;
    env_.Tumiboo = chkTumiboo->isChecked() ? 1 : 0;
}

}  // namespace dravelo
