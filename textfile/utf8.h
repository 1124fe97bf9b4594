// UTF-8 checks and encoding, for text that must leave as valid UTF-8 (the scorer's
// answers, the game records) whatever came in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace textfile {

// The offset of the first byte that does not start a well-formed UTF-8 character
// (overlong forms, surrogates and code points above U+10FFFF included), or npos.
size_t FirstInvalidUtf8(std::string_view s);

// Appends one code point (not a surrogate) as UTF-8.
void AppendUtf8(std::string& out, unsigned cp);

}  // namespace textfile
