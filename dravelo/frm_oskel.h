// frmOskel: a game's win log listed by label, filtered by hanchan and by winner; the
// chosen win becomes the browsing position of the view.
#pragma once

#include <QComboBox>
#include <QListWidget>

#include "dravelo/model/oskel_view.h"
#include "ui/fixed_dialog.h"

namespace dravelo {

class FrmOskel : public ui::FixedDialog {
    Q_OBJECT
  public:
    // Reads the source's log from the working folder into the view.
    FrmOskel(QWidget* parent, OskelView& view, winlog::LogSource source);

  private:
    void ApplyFilter();
    void Exe();
    void NewData();

    OskelView& view_;
    QComboBox* cmbHanchanNo = nullptr;
    QComboBox* cmbPlyName = nullptr;
    QListWidget* lstAgariMidasi = nullptr;
    bool filling_ = false;
};

}  // namespace dravelo
