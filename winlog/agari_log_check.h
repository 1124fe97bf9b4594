// Whether a log record describes a win the calculator can load: every field in range,
// tile codes only at real tiles, no fifth copy of a tile, a complete hand.
#pragma once

#include "winlog/agari_log_rec.h"

namespace winlog {

// Honba and riichi sticks a game can reach (a long renchan run passes the calculator's
// entry limit of 20; the calculator caps what it loads, the log keeps the true count).
inline constexpr int kMaxLogSticks = 999;

bool IsValidAgariLogRec(const AgariLogRec& rec, LogSource source);

}  // namespace winlog
