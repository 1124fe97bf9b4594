#include "input_box.h"

#include <QInputDialog>

#include "centre.h"

namespace ui {

std::optional<QString> InputBox(QWidget* parent, const QString& prompt, const QString& title,
                                const QString& preset) {
    QWidget* main = MainWindowOf(parent);
    QInputDialog box(main);
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(preset);
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("キャンセル"));
    box.setMinimumWidth(360);
    CentreOn(&box, main);
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.textValue();
}

}  // namespace ui
