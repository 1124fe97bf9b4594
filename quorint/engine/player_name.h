// The names dialog's rule for a player name.
#pragma once

#include <string_view>

namespace quorint {

// 1-3 characters; single-byte ones only A-Z and a-z, every other character one
// that CP932 stores in two bytes (so the record files can hold the name).
bool PlayerNameValid(std::string_view utf8);

}  // namespace quorint
