// frmFile: the ten slots of the current data file, for loading or saving the entry.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <string>

#include "click_label.h"
#include "core/dim.h"
#include "ui/fixed_dialog.h"

namespace dravelo {

class FrmDravelo;

class FrmFile : public ui::FixedDialog {
    Q_OBJECT
  public:
    // fileMode 1 input, 2 output.
    FrmFile(FrmDravelo* main, int fileMode);

  private:
    void ReadAndShow();
    void ShowSlots();
    void SelectSlot(int slot);
    void FileSel();
    void Exe();
    void Cancel();

    FrmDravelo* main_;
    int fileMode_;
    int selected_ = 1;
    std::string savedName_;
    int savedNo_ = 1;
    core::Dim<ClickLabel*, 10> lblComment{};
    core::Dim<QLabel*, 10> lblAgari{};
    QPushButton* cmdExe = nullptr;
};

}  // namespace dravelo
