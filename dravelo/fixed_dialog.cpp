/*
 * A modal dialog with only a title bar, sized to its contents and centred on the main window each
 * time it runs.
 */
#include "fixed_dialog.h"

#include "ui/centre.h"

namespace dravelo {

FixedDialog::FixedDialog(QWidget* parent, const QString& title)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(title);
    setModal(true);
}

int FixedDialog::exec() {
    adjustSize();
    ui::CentreOn(this, ui::MainWindowOf(parentWidget()));
    return QDialog::exec();
}

}  // namespace dravelo
