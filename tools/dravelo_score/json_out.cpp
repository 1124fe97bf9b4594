/*
 * Writes text as a JSON string literal, copying each run of bytes that needs no escape with one
 * append and escaping only quotes, backslashes and control bytes.
 */
#include "json_out.h"

namespace score_tool {

void AppendQuoted(std::string& out, std::string_view s) {
    out += '"';
    size_t plain = 0;  // start of the run not yet copied
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // Bytes from 0x20 up, including UTF-8 lead and continuation bytes, stay in the current run
        // unchanged; only an escaped byte ends the run.
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(s.data() + plain, i - plain);
        plain = i + 1;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default: {
                static constexpr char kHex[] = "0123456789abcdef";
                const char esc[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
                out.append(esc, sizeof esc);
            }
        }
    }
    out.append(s.data() + plain, s.size() - plain);
    out += '"';
}

}  // namespace score_tool
