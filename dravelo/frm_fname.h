// frmFName: choosing or typing the name of a data file.
#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <string>

#include "ui/fixed_dialog.h"

namespace dravelo {

class FrmFName : public ui::FixedDialog {
    Q_OBJECT
  public:
    // titleWord: "入力ファイル", "出力ファイル" or "問題ファイル".
    FrmFName(QWidget* parent, const QString& titleWord, const std::string& current);
    // The chosen name; "" after キャンセル.
    std::string name() const { return name_; }

  private:
    void Decide();
    std::string name_;
    QListWidget* lstFileName = nullptr;
    QLineEdit* txtFileName = nullptr;
};

}  // namespace dravelo
