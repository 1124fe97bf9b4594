// Opens a program's help file at its contents or at its keyword search.
#pragma once

#include <QString>
#include <QWidget>

namespace ui {

enum class HelpPage { Contents, KeywordSearch };

// A text or HTML file opens in a small viewer with a search line (focused, holding
// `keyword`, for the keyword search); any other file goes to the desktop's viewer. A
// missing or unopenable file is reported in a plain message box.
void OpenHelp(QWidget* parent, const QString& file, HelpPage page,
              const QString& keyword = QString());

}  // namespace ui
