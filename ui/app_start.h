// What every program does around creating its QApplication.
#pragma once

#include <QApplication>

namespace ui {

// Before the QApplication exists: exact scale factors on HiDPI screens (the pictures are
// drawn for any device pixel ratio).
void PrepareApplication();

// After it exists: a Japanese application font (IPAGothic when installed), Qt's Japanese
// translations, fatal errors of the rules core shown in a box before the program ends,
// and a warning box for each file that could not be written.
void StartApplication(QApplication& app);

// Tells the desktop which program this is: `name` ("Dravelo", "Quorint", "Saplomu") gives
// the desktop entry io.github.mahjongsuite.<name>, and every window gets that entry's icon.
void SetProgramIdentity(const char* name);

}  // namespace ui
