// frmDispRecPlayer: the players with a record file; "成績表示" opens the chosen one.
#pragma once

#include <QListWidget>
#include <QPushButton>
#include <filesystem>

#include "ui/fixed_dialog.h"

namespace quorint {

class FrmDispRecPlayer : public ui::FixedDialog {
    Q_OBJECT
  public:
    FrmDispRecPlayer(QWidget* parent, std::filesystem::path folder);

  private:
    void DetRecFile();
    void DispRecord();

    std::filesystem::path folder_;
    QListWidget* lstPly1Name = nullptr;
    QPushButton* cmdDispRecord = nullptr;
};

}  // namespace quorint
