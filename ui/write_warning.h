// The user is told of lost files: every write failure of textfile/ becomes a
// "☆☆ 警告 ☆☆" box naming the file, once per file in a run of the program. The box is
// queued to the event loop, so the code that failed finishes first and play goes on.
#pragma once

namespace ui {

// Installs the warning as textfile's write-failure handler (StartApplication does).
void InstallWriteWarning();

// For a program playing by itself (watch mode), where no one would close a box: each
// file that could not be written is named once on stderr instead.
void ReportWriteFailuresOnStderr(const char* program);
// True once any write has failed since ReportWriteFailuresOnStderr.
bool AnyWriteFailed();

}  // namespace ui
