// Watch mode (--autoplay) keeps its records and logs in this subfolder of the working folder, apart from the
// player's own, so that watching never changes a player's statistics or the logs of his last game.
#pragma once

namespace winlog {

inline constexpr char kWatchFolder[] = "watch";

}  // namespace winlog
