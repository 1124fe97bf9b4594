// Modal windows open centred on the program's main window.
#pragma once

#include <QWidget>

namespace ui {

// Moves the dialog so its centre is on the main window's centre, kept on its screen.
void CentreOn(QWidget* dialog, QWidget* mainWindow);

// The top-level window that owns `widget` through its parents (the main window for any
// of its dialogs); with no widget, the application's first visible main window, if any.
QWidget* MainWindowOf(QWidget* widget);

}  // namespace ui
