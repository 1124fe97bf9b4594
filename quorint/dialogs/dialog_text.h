// The engine's UTF-8 texts and numbers as the windows show them.
#pragma once

#include <QString>
#include <string_view>

#include "siai_rec.h"

namespace quorint {

inline QString Q(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
// Full-width digits; signed: "＋", "－" or "±０".
inline QString Full(long value, bool sign = false) {
    return Q(FullNum(value, sign));
}

}  // namespace quorint
