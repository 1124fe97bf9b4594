// The games' pauses: the window keeps repainting, but user input waits until the pause
// is over.
#pragma once

namespace ui {

// Waits `seconds` on a monotonic timer in a local event loop that holds back user input
// (from the window system, and input the program posts or sends) until it returns.
// Zero or less (or not a number) only lets pending paints through.
void WaitSec(double seconds);

}  // namespace ui
