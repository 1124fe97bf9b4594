/*
 * Lists the players that have a record file in the folder and opens the chosen player's FrmRecord
 * modally. The list is filled once, at construction, and both the button and activating a list
 * item lead to the same display.
 */
#include "frm_disp_rec_player.h"

#include <QLabel>

#include "frm_record.h"
#include "record_players.h"

namespace quorint {

FrmDispRecPlayer::FrmDispRecPlayer(QWidget* parent, std::filesystem::path folder)
    : ui::FixedDialog(parent, QStringLiteral("表示したいプレイヤー指定")),
      folder_(std::move(folder)) {
    setObjectName(QStringLiteral("frmDispRecPlayer"));
    auto* label = new QLabel(QStringLiteral("プレイヤー"), this);
    label->setGeometry(12, 10, 200, 20);
    lstPly1Name = new QListWidget(this);
    lstPly1Name->setObjectName(QStringLiteral("lstPly1Name"));
    lstPly1Name->setGeometry(12, 32, 200, 170);
    cmdDispRecord = new QPushButton(QStringLiteral("成績表示"), this);
    cmdDispRecord->setObjectName(QStringLiteral("cmdDispRecord"));
    cmdDispRecord->setGeometry(224, 32, 100, 30);
    auto* close = AddCloseButton();
    close->setGeometry(224, 172, 100, 30);
    setFixedSize(336, 214);
    connect(cmdDispRecord, &QPushButton::clicked, this, &FrmDispRecPlayer::DispRecord);
    connect(lstPly1Name, &QListWidget::itemActivated, this, &FrmDispRecPlayer::DispRecord);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Runs last, after cmdDispRecord exists, because DetRecFile enables or disables it.
    DetRecFile();
}

void FrmDispRecPlayer::DetRecFile() {
    for (const std::string& name : RecordPlayers(folder_)) {
        lstPly1Name->addItem(QString::fromStdString(name));
    }
    // With no players nothing is selected and the button is disabled.
    if (lstPly1Name->count() > 0) lstPly1Name->setCurrentRow(0);
    cmdDispRecord->setEnabled(lstPly1Name->count() > 0);
}

void FrmDispRecPlayer::DispRecord() {
    const QListWidgetItem* item = lstPly1Name->currentItem();
    if (!item) return;
    const std::string name = item->text().toStdString();
    // The list text is both the name in the window's title and the key that RecordPlayerFile turns
    // into the file path.
    FrmRecord w(this, name, RecordPlayerFile(folder_, name));
    w.exec();
}

}  // namespace quorint
