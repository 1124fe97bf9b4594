/*
 * A dialog for picking a data file name from the existing ones or typing a new one. The list
 * preselects the current name, or its first row when that name is absent, and copies it into the
 * text field. Clicking an item also copies its text there. 決定 accepts only a name that
 * IsValidDataName passes, and name() is cleared on キャンセル.
 */
#include "frm_fname.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "dravelo/model/data_file.h"
#include "ui/messages.h"

namespace dravelo {

FrmFName::FrmFName(QWidget* parent, const QString& titleWord, const std::string& current)
    : ui::FixedDialog(parent, titleWord + QStringLiteral("の選択")) {
    setObjectName(QStringLiteral("frmFName"));
    auto* lay = new QGridLayout(this);
    lay->addWidget(new QLabel(QStringLiteral("データファイル一覧"), this), 0, 0);
    lstFileName = new QListWidget(this);
    lstFileName->setObjectName(QStringLiteral("lstFileName"));
    lstFileName->setMinimumSize(220, 200);
    lay->addWidget(lstFileName, 1, 0, 3, 1);
    lay->addWidget(new QLabel(QStringLiteral("データファイル名"), this), 0, 1);
    txtFileName = new QLineEdit(this);
    txtFileName->setObjectName(QStringLiteral("txtFileName"));
    txtFileName->setMinimumWidth(200);
    lay->addWidget(txtFileName, 1, 1, Qt::AlignTop);
    auto* exe = new QPushButton(QStringLiteral("決定"), this);
    exe->setObjectName(QStringLiteral("cmdExe"));
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("cmdCansel"));
    SetCancelButton(cancel);
    lay->addWidget(exe, 2, 1, Qt::AlignBottom);
    lay->addWidget(cancel, 3, 1, Qt::AlignTop);

    int selected = 0;
    for (const std::string& n : ListDataNames()) {
        // The count is read before adding, so it equals the row of the item about to be added.
        if (n == current) selected = lstFileName->count();
        lstFileName->addItem(QString::fromStdString(n));
    }
    // With no files listed, the field starts empty and nothing is selected.
    if (lstFileName->count() > 0) {
        lstFileName->setCurrentRow(selected);
        txtFileName->setText(lstFileName->item(selected)->text());
    }
    connect(lstFileName, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* it) { txtFileName->setText(it->text()); });
    connect(exe, &QPushButton::clicked, this, &FrmFName::Decide);
    connect(cancel, &QPushButton::clicked, this, [this] {
        name_.clear();
        done(Rejected);
    });
}

void FrmFName::Decide() {
    const std::string text = txtFileName->text().toStdString();
    // An invalid name shows a caution and keeps the dialog open.
    if (!IsValidDataName(text)) {
        ui::Caution(this, QStringLiteral("ファイル名を正しく入力してください。\n"
                                         "（半角英数字または全角／１５文字以内）"));
        return;
    }
    name_ = text;
    done(Accepted);
}

}  // namespace dravelo
