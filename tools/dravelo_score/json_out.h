// Appending JSON values to an output buffer without temporary strings.
#pragma once

#include <charconv>
#include <string>
#include <string_view>

namespace score_tool {

// A JSON string literal of valid UTF-8 text.
void AppendQuoted(std::string& out, std::string_view s);

inline void AppendInt(std::string& out, long v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

// ,"key":value — key is a literal of plain ASCII.
inline void AppendField(std::string& out, std::string_view key, long v) {
    out += ",\"";
    out += key;
    out += "\":";
    AppendInt(out, v);
}
inline void AppendField(std::string& out, std::string_view key, std::string_view text) {
    out += ",\"";
    out += key;
    out += "\":";
    AppendQuoted(out, text);
}

}  // namespace score_tool
