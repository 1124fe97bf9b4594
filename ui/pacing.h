// The games' pauses: the window keeps repainting, and user input made during a pause is
// dropped, never delivered afterwards.
#pragma once

namespace ui {

// Waits `seconds` on a monotonic timer in a local event loop that drops user input (from
// the window system, and input the program posts or sends); a dialog opened during the
// pause still takes its own. Zero or less (or not a number) only lets pending events
// through, dropping input.
void WaitSec(double seconds);

}  // namespace ui
