#include "player_name.h"

#include "textfile/cp932.h"

namespace quorint {

bool PlayerNameValid(std::string_view utf8) {
    const auto chars = textfile::DecodeUtf8(utf8);
    if (!chars || chars->empty() || chars->size() > 3) return false;
    for (char32_t c : *chars) {
        const bool letter = (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
        if (!letter && !textfile::IsDoubleByte(c)) return false;
    }
    return true;
}

}  // namespace quorint
