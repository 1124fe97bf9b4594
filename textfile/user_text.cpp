/*
 * Cleans user-typed UTF-8 so it stays one quoted value on one line, stepping through it with
 * NextChar; CharCount steps the same way, so both agree on where each character starts.
 */
#include "textfile/user_text.h"

#include "textfile/cp932.h"

namespace textfile {
namespace {

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Decodes one character at text[i]; a byte that starts no valid character yields
// nothing and a length of one.
std::optional<char32_t> NextChar(std::string_view text, size_t& i) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    // Length comes from the lead byte alone; DecodeUtf8 must then return exactly one character,
    // else one byte is skipped, e.g. a lone 0xE3 at the end of the text.
    const size_t len = b0 < 0x80 ? 1 : b0 < 0xE0 ? 2 : b0 < 0xF0 ? 3 : 4;
    if (i + len <= text.size()) {
        if (const auto chars = DecodeUtf8(text.substr(i, len)); chars && chars->size() == 1) {
            i += len;
            return (*chars)[0];
        }
    }
    ++i;
    return std::nullopt;
}

}  // namespace

std::string SanitizeUserText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto c = NextChar(utf8, i);
        if (!c) {
            out += kReplacementChar;
        } else if (*c == U'"') {
            out += "”";
        } else if (IsControl(*c)) {
            // dropped
        } else if (*c < 0x80) {
            out += static_cast<char>(*c);
        } else if (const auto form = Cp932Form(*c); form && !IsControl(*form)) {
            out += EncodeUtf8(*form);
        } else {
            out += kReplacementChar;
        }
    }
    return out;
}

size_t CharCount(std::string_view utf8) {
    size_t n = 0;
    for (size_t i = 0; i < utf8.size(); ++n) NextChar(utf8, i);
    return n;
}

}  // namespace textfile
