// The engine's UTF-8 texts and numbers as the windows show them.
#pragma once

#include <QString>
#include <string_view>

#include "siai_rec.h"
#include "ui/utf8.h"

namespace quorint {

using ui::Q;
// Full-width digits; signed: "＋", "－" or "±０".
inline QString Full(long value, bool sign = false) {
    return Q(FullNum(value, sign));
}

}  // namespace quorint
