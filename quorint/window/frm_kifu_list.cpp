/*
 * Lists the kept game records and opens them in the replay dialog. The constructor fills the tree
 * from the own record folder first and the watch folder second, pushing each entry into entries_
 * in the same order, so a top-level row index is also an index into entries_. OpenChosen and
 * OpenOther both end in OpenFile, which loads through LoadKifu and shows FrmKifuView modally only
 * when no error came back.
 */
#include "frm_kifu_list.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "frm_kifu_view.h"
#include "kifu_folder.h"
#include "kifu_replay.h"
#include "quorint/dialogs/dialog_text.h"
#include "textfile/file_ops.h"
#include "ui/messages.h"
#include "winlog/watch_folder.h"

namespace quorint {

std::string LoadKifu(const std::filesystem::path& path, std::optional<KifuReplay>& replay) {
    KifuRead read = ReadKifuFile(path);
    // A read error returns before any replay exists, leaving replay empty.
    if (!read.error.empty()) return read.error;
    replay.emplace(std::move(read.game));
    // The replay is built to find errors in playing the record through; on one it is reset, so the
    // caller holds a replay only when the returned error is empty.
    if (replay->Error().empty()) return "";
    const std::string error = replay->Error();
    replay.reset();
    return error;
}

FrmKifuList::FrmKifuList(QWidget* parent, const std::filesystem::path& dir, std::string player,
                         int piColor)
    : QDialog(parent), player_(std::move(player)), piColor_(piColor) {
    setWindowTitle("牌譜再生");
    list_ = new QTreeWidget(this);
    list_->setColumnCount(4);
    list_->setHeaderLabels({"日時", "対局者（最終持ち点）", "半荘", ""});
    list_->setRootIsDecorated(false);
    list_->setMinimumSize(640, 360);
    for (const bool watch : {false, true}) {
        const auto folder = watch ? dir / winlog::kWatchFolder / kKifuFolder : dir / kKifuFolder;
        for (KifuListEntry& e : ListKifu(folder)) {
            QString who;
            // Names and scores are built only for readable entries; an unreadable one shows its
            // reason and an empty hanchan column instead.
            for (int s = 0; s < 4 && e.Error.empty(); ++s) {
                who +=
                    (s > 0 ? "　" : "") + Q(e.Names[s]) + "(" + QString::number(e.Scores[s]) + ")";
            }
            auto* item = new QTreeWidgetItem(
                {Q(e.Date), e.Error.empty() ? who : Q("読めません: " + e.Error),
                 e.Error.empty() ? QString::number(e.Hanchan) : QString(), watch ? "観戦" : ""});
            list_->addTopLevelItem(item);
            // entries_ must stay in step with the tree's rows, since OpenChosen looks entries up
            // by row.
            entries_.push_back(std::move(e));
        }
    }
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { OpenChosen(); });

    auto* play = new QPushButton("再生(&P)", this);
    play->setDefault(true);
    // With no records the play button stays off, while opening another file still works.
    play->setEnabled(!entries_.empty());
    connect(play, &QPushButton::clicked, this, [this] { OpenChosen(); });
    auto* other = new QPushButton("ファイルを開く(&O)...", this);
    connect(other, &QPushButton::clicked, this, [this] { OpenOther(); });
    auto* close = new QPushButton("閉じる", this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(play);
    buttons->addWidget(other);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* all = new QVBoxLayout(this);
    all->addWidget(list_);
    all->addLayout(buttons);
}

bool FrmKifuList::OpenFile(const std::filesystem::path& path) {
    std::optional<KifuReplay> replay;
    const std::string error = LoadKifu(path, replay);
    if (!error.empty()) {
        ui::Warn(this, "牌譜を再生できません。\n" + QString::fromStdString(path.string()) + "\n\n" +
                           Q(error));
        return false;
    }
    // The checked replay is moved into the view, and exec() blocks until the replay dialog closes.
    FrmKifuView view(this, std::move(*replay), Q(path.filename().string()), player_, piColor_);
    view.exec();
    return true;
}

void FrmKifuList::OpenChosen() {
    const int row = list_->indexOfTopLevelItem(list_->currentItem());
    // No current item gives row -1, which returns here without opening anything.
    if (row < 0 || row >= static_cast<int>(entries_.size())) return;
    OpenFile(entries_[row].Path);
}

void FrmKifuList::OpenOther() {
    const QString file = QFileDialog::getOpenFileName(this, "牌譜ファイルを開く", QString(),
                                                      "牌譜 (*.json *.txt);;すべてのファイル (*)");
    // A cancelled file dialog returns an empty name.
    if (file.isEmpty()) return;
    OpenFile(textfile::FilePath(file.toStdString()));
}

}  // namespace quorint
