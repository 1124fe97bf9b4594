// Numbers typed by the user, read as the classic Val does: the leading number of the
// text, 0 when there is none; full-width digits count as digits.
#pragma once

#include <string_view>

namespace dravelo {

double Val(std::string_view utf8);
// Val rounded half to even (2.5 → 2, 3.5 → 4).
long RoundVal(std::string_view utf8);

}  // namespace dravelo
