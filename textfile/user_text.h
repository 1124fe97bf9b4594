// Texts typed by the user (comments, player names, pattern names) before they are
// kept or written: a file value must stay one quoted value on one line.
#pragma once

#include <string>
#include <string_view>

namespace textfile {

// Shown in place of a character that the files cannot hold.
inline constexpr std::string_view kReplacementChar = "？";

// `"` becomes `”`; CR, LF and other control characters are dropped; every other
// character takes the form it will have after a trip through a CP932 file, or
// kReplacementChar when it has none (invalid UTF-8 bytes included).
std::string SanitizeUserText(std::string_view utf8);

// The number of characters of a UTF-8 text (invalid bytes count one each).
size_t CharCount(std::string_view utf8);

}  // namespace textfile
