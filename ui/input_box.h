// A one-line text question with a prompt, OK and キャンセル.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>

namespace ui {

// The typed text on OK (possibly empty); nothing on キャンセル or when the box is closed.
// `maxLength` > 0 limits what can be typed to that many characters.
std::optional<QString> InputBox(QWidget* parent, const QString& prompt, const QString& title,
                                const QString& preset, int maxLength = 0);

}  // namespace ui
