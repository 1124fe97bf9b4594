/*
 * Wraps QInputDialog as a single call: a text question centred on the main window that returns the
 * text only when accepted.
 */
#include "input_box.h"

#include <QInputDialog>
#include <QLineEdit>

#include "centre.h"

namespace ui {

std::optional<QString> InputBox(QWidget* parent, const QString& prompt, const QString& title,
                                const QString& preset, int maxLength) {
    QWidget* main = MainWindowOf(parent);
    QInputDialog box(main);
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(preset);
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("キャンセル"));
    box.setMinimumWidth(360);
    // findChild returns the dialog's first line edit. The limit is applied only when one is found
    // and maxLength is positive.
    if (auto* edit = box.findChild<QLineEdit*>(); edit && maxLength > 0)
        edit->setMaxLength(maxLength);
    CentreOn(&box, main);
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.textValue();
}

}  // namespace ui
