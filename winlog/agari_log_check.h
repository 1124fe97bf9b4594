// Whether a log record describes a win the calculator can load: every field in range,
// tile codes only at real tiles, no fifth copy of a tile, a complete hand.
#pragma once

#include "winlog/agari_log_rec.h"

namespace winlog {

inline constexpr int kMaxLogSticks = 20;  // the calculator's entry holds 0-20 sticks

bool IsValidAgariLogRec(const AgariLogRec& rec, LogSource source);

}  // namespace winlog
