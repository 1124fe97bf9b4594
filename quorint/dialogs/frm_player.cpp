/*
 * Builds the player-name dialog that starts a game and, through RunFrmPlayer, copies its result
 * into the game. The constructor works on a copy of game.Set. CloseClicked validates the four
 * names and writes the names, hanchan count and speed into that copy before accepting. Only
 * RunFrmPlayer, on acceptance, copies the settings back into game.Set and writes the ini file.
 */
#include "frm_player.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "dialog_text.h"
#include "player_name.h"
#include "record_names.h"
#include "ui/messages.h"

namespace quorint {

FrmPlayer::FrmPlayer(QWidget* parent, const Game& game)
    : ui::FixedDialog(parent, QStringLiteral("プレイヤー名の入力")), set_(game.Set) {
    setObjectName(QStringLiteral("frmPlayer"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    static const char* const kLabels[5] = {"", "あなたの名前", "対戦相手１の名前",
                                           "対戦相手２の名前", "対戦相手３の名前"};
    for (int i = 1; i <= 4; ++i) {
        grid->addWidget(new QLabel(QString::fromUtf8(kLabels[i]), this), i - 1, 0);
        txtPlyName[i] = new QLineEdit(Q(set_.PlyName[i]), this);
        txtPlyName[i]->setObjectName(QStringLiteral("txtPlyName_%1").arg(i));
        txtPlyName[i]->setFixedWidth(110);
        grid->addWidget(txtPlyName[i], i - 1, 1);
    }
    // 名前毎: the user's name is picked from (or added to) the names with a record file.
    cmbPly1Name = new QComboBox(this);
    cmbPly1Name->setObjectName(QStringLiteral("cmbPly1Name"));
    // Editable with NoInsert, so a newly typed name is read through currentText but never added to
    // the list.
    cmbPly1Name->setEditable(true);
    cmbPly1Name->setInsertPolicy(QComboBox::NoInsert);
    cmbPly1Name->setFixedWidth(110);
    for (const std::string& name : RecordPlayerNames(game.Files.Dir)) cmbPly1Name->addItem(Q(name));
    // No entry is preselected and the edit text is cleared, so the user must pick or type a name.
    cmbPly1Name->setCurrentIndex(-1);
    cmbPly1Name->setEditText(QString());
    grid->addWidget(cmbPly1Name, 0, 1);
    // The line edit and the combo share grid cell (0,1), and only one is visible. RecManage 1
    // shows the line edit and any other value shows the combo; CloseClicked reads the name from
    // the same one.
    const bool common = set_.RecManage == 1;
    txtPlyName[1]->setVisible(common);
    cmbPly1Name->setVisible(!common);
    // The user's name comes first, whichever box holds it.
    QWidget* first = common ? static_cast<QWidget*>(txtPlyName[1]) : cmbPly1Name;
    setTabOrder(first, txtPlyName[2]);
    first->setFocus();
    grid->addWidget(new QLabel(QStringLiteral("（全角３文字まで）"), this), 0, 2);

    cmbSiaiSum = new QComboBox(this);
    cmbSiaiSum->setObjectName(QStringLiteral("cmbSiaiSum"));
    for (const char* s : {"一回", "二回", "三回", "四回", "五回"}) {
        cmbSiaiSum->addItem(QString::fromUtf8(s));
    }
    // The combo's index is the count minus one, and a stored count outside 1-5 is clamped first.
    // For example, 0 selects 一回 and 9 selects 五回.
    cmbSiaiSum->setCurrentIndex(std::clamp<int>(set_.SiaiSum, 1, 5) - 1);
    cmbGameSpeed = new QComboBox(this);
    cmbGameSpeed->setObjectName(QStringLiteral("cmbGameSpeed"));
    cmbGameSpeed->addItem(QStringLiteral("ふつう"));
    cmbGameSpeed->addItem(QStringLiteral("はやい"));
    // Only 1 selects はやい; any other stored speed shows ふつう. CloseClicked stores the index, so the
    // saved speed is 0 or 1.
    cmbGameSpeed->setCurrentIndex(set_.GameSpeed == 1 ? 1 : 0);
    grid->addWidget(new QLabel(QStringLiteral("半荘回数"), this), 4, 0);
    grid->addWidget(cmbSiaiSum, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("ゲーム速度"), this), 5, 0);
    grid->addWidget(cmbGameSpeed, 5, 1);

    cmdClose = new QPushButton(QStringLiteral("ゲーム開始"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("取り消し"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    SetCancelButton(cmdCancel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    buttons->addWidget(cmdCancel);
    buttons->addStretch();
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(grid);
    lay->addSpacing(8);
    lay->addLayout(buttons);

    connect(cmdClose, &QPushButton::clicked, this, &FrmPlayer::CloseClicked);
    // 取り消し rejects without touching set_, so RunFrmPlayer returns false.
    connect(cmdCancel, &QPushButton::clicked, this, [this] { done(Rejected); });
    FixSizeToLayout();
}

void FrmPlayer::CloseClicked() {
    Dim<std::string, 4> names;
    names[1] =
        (set_.RecManage == 1 ? txtPlyName[1]->text() : cmbPly1Name->currentText()).toStdString();
    for (int i = 2; i <= 4; ++i) names[i] = txtPlyName[i]->text().toStdString();
    // The first invalid name shows one caution and returns early, leaving the dialog open and set_
    // unchanged so the user can correct it.
    for (int i = 1; i <= 4; ++i) {
        if (!PlayerNameValid(names[i])) {
            ui::Caution(this, QStringLiteral(
                                  "名前を入力して下さい（全角３文字まで[半角アルファベットもOK])"));
            return;
        }
    }
    set_.PlyName = names;
    set_.GameSpeed = static_cast<int16_t>(cmbGameSpeed->currentIndex());
    // The combo index 0-4 maps back to a hanchan count of 1-5.
    set_.SiaiSum = static_cast<int16_t>(cmbSiaiSum->currentIndex() + 1);
    accept();
}

bool RunFrmPlayer(QWidget* parent, Game& game) {
    FrmPlayer dlg(parent, game);
    if (dlg.exec() != QDialog::Accepted) return false;
    // Reached only on acceptance, so game.Set changes only after ゲーム開始 has passed validation.
    game.Set = dlg.settings();
    game.Files.WriteIniFile(game.Set);  // a failure is told by the write warning
    return true;
}

}  // namespace quorint
