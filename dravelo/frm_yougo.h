// frmYougo: the fu terms (page 1) or the meld terms (page 2) with their explanations.
#pragma once

#include <QLabel>
#include <QListWidget>

#include "ui/fixed_dialog.h"

namespace dravelo {

class FrmYougo : public ui::FixedDialog {
    Q_OBJECT
  public:
    FrmYougo(QWidget* parent, int page);

  private:
    QListWidget* lstYougo = nullptr;
    QLabel* lblYougo = nullptr;
};

// A text's "／" as line breaks; with `yen`, "￥" then stands for a literal "／".
QString ExplainLines(std::string_view text, bool yen);

}  // namespace dravelo
