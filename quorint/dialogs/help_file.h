// The game's help, "quorint.hlp" (HTML), shipped beside the program.
// The menu items "目次(&C)..." and "ｷｰﾜｰﾄﾞ(&I)..." call
// `quorint::ShowHelp(mainWindow, ui::HelpPage::Contents)` and
// `quorint::ShowHelp(mainWindow, ui::HelpPage::KeywordSearch)`.
#pragma once

#include <QString>

#include "ui/help_viewer.h"

namespace quorint {

// Where the help is: beside the executable (build tree, run/), else in the installed
// share/quorint/ folder next to bin/.
QString HelpFilePath();
void ShowHelp(QWidget* parent, ui::HelpPage page);

}  // namespace quorint
