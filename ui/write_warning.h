// The user is told of lost files: every write failure of textfile/ becomes a
// "☆☆ 警告 ☆☆" box naming the file, once per file in a run of the program. The box is
// queued to the event loop, so the code that failed finishes first and play goes on.
#pragma once

namespace ui {

// Installs the warning as textfile's write-failure handler (StartApplication does).
void InstallWriteWarning();

}  // namespace ui
