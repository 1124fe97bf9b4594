// "牌譜再生": the kept game records (the player's own and watch mode's) with date, names
// and final scores, or a tenhou.net/6 JSON file from elsewhere; the chosen one opens in
// the replay. A record that cannot be replayed is named with the reason, never opened.
#pragma once

#include <QDialog>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "kifu_list.h"
#include "kifu_replay.h"

class QTreeWidget;

namespace quorint {

class FrmKifuList : public QDialog {
  public:
    // dir: the working folder (its "quorintlog" and "watch/quorintlog" are listed).
    FrmKifuList(QWidget* parent, const std::filesystem::path& dir, std::string player, int piColor);

    QTreeWidget* List() const { return list_; }
    // Opens a record in the replay; false (after telling the user why) when it cannot.
    bool OpenFile(const std::filesystem::path& path);

  private:
    void OpenChosen();
    void OpenOther();

    std::vector<KifuListEntry> entries_;
    std::string player_;
    int piColor_;
    QTreeWidget* list_;
};

// Reads a record and plays it through once; the error for the user, or "" with the replay.
std::string LoadKifu(const std::filesystem::path& path, std::optional<KifuReplay>& replay);

}  // namespace quorint
