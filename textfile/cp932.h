// Conversion between UTF-8 (the programs' texts) and CP932 (the files' code page),
// through glibc iconv under the name "CP932": "SHIFT_JIS" would lose ①, －, ～
// and turn a backslash into a yen sign.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace textfile {

// Empty when the text is not valid UTF-8 or holds a character CP932 cannot encode.
std::optional<std::string> Utf8ToCp932(std::string_view utf8);
// Empty when the bytes are not valid CP932.
std::optional<std::string> Cp932ToUtf8(std::string_view cp932);

// The characters of a UTF-8 text; empty when the text is not valid UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(char32_t c);

// The form a character takes after a trip through a file: the character CP932 reads
// back for it (U+301C 〜 becomes U+FF5E ～, U+2212 − becomes U+FF0D －), or empty when
// CP932 cannot hold it faithfully (also a non-ASCII character that would turn into an
// ASCII one, such as ¥ into a backslash).
std::optional<char32_t> Cp932Form(char32_t c);

// A "double-byte" character: CP932 stores it in two bytes and reads it back unchanged.
// Half-width katakana and ASCII are single-byte.
bool IsDoubleByte(char32_t c);

}  // namespace textfile
