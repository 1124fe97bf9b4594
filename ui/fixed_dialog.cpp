#include "fixed_dialog.h"

#include "centre.h"

namespace ui {

FixedDialog::FixedDialog(QWidget* parent, const QString& title)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(title);
    setModal(true);
}

int FixedDialog::exec() {
    adjustSize();
    CentreOn(this, MainWindowOf(parentWidget()));
    return QDialog::exec();
}

}  // namespace ui
