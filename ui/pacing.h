// The games' pauses: the window keeps repainting, user input made during a pause is
// dropped, never delivered afterwards, and a pause ends at once when the game does.
#pragma once

#include <functional>

namespace ui {

// Waits `seconds` on a monotonic timer in a local event loop that drops user input (from
// the window system, and input the program posts or sends); a dialog opened during the
// pause still takes its own. Zero or less (or not a number) only lets pending events
// through, dropping input. The pause ends early once `stop` says so: it is asked at the
// start and whenever WakePauses() is called.
void WaitSec(double seconds, const std::function<bool()>& stop = {});

// Clicks and keys the pauses have dropped since the program started.
int InputDroppedByPauses();

// Makes the running pauses ask their stop condition now (the window is closing).
void WakePauses();

}  // namespace ui
