// frmYaku: the explanation of each yaku, yakuman and dora with an example hand and the
// glossary terms its text uses; after a win, only what the win scored.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <vector>

#include "click_label.h"
#include "core/dim.h"
#include "dravelo/model/calculator.h"
#include "ui/fixed_dialog.h"
#include "yaku_texts.h"

namespace dravelo {

class FrmYaku : public ui::FixedDialog {
    Q_OBJECT
  public:
    FrmYaku(QWidget* parent, const Calculator& c);

  private:
    void ListKind(int kind);
    void SetList(const std::vector<const ExplainText*>& entries);
    void ShowEntry(int row);
    void ShowGoi(int index);

    QComboBox* cmbYakuKind = nullptr;
    QListWidget* lstYaku = nullptr;
    ClickLabel* lblYaku = nullptr;
    core::Dim<PicLabel*, 14> imgTPi{};
    QComboBox* cmbGoi = nullptr;
    ClickLabel* lblGoi = nullptr;

    std::vector<const ExplainText*> entries_;
    std::vector<const GlossaryTerm*> goi_;
};

}  // namespace dravelo
