// The 45 integers of a log line in their file order.
#pragma once

#include <array>

#include "winlog/agari_log_rec.h"

namespace winlog {

using AgariLogNums = std::array<int16_t, kAgariLogNums>;

AgariLogNums PackAgariLogRec(const AgariLogRec& rec);
AgariLogRec UnpackAgariLogRec(const AgariLogNums& nums, std::string midasi);

}  // namespace winlog
