/*
 * Reads a typed number the way Val does. Narrow first turns full-width digits, sign, point and
 * space into ASCII. Val then skips blanks, reads an optional sign, the integer digits and an
 * optional fraction, and ignores whatever follows. RoundVal rounds that value to a long.
 */
#include "val.h"

#include <cmath>
#include <string>

namespace dravelo {
namespace {

// Full-width digits, sign, point and space become their ASCII forms.
std::string Narrow(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The length check makes sure all three bytes of the character are there before they are
        // read.
        if (c == 0xEF && i + 2 < s.size()) {
            const unsigned char b1 = static_cast<unsigned char>(s[i + 1]);
            const unsigned char b2 = static_cast<unsigned char>(s[i + 2]);
            // U+FF10-FF19 digits, U+FF0B ＋, U+FF0D －, U+FF0E ．
            if (b1 == 0xBC && b2 >= 0x90 && b2 <= 0x99) {
                out += static_cast<char>('0' + (b2 - 0x90));
                i += 3;
                continue;
            }
            if (b1 == 0xBC && (b2 == 0x8B || b2 == 0x8D || b2 == 0x8E)) {
                out += b2 == 0x8B ? '+' : b2 == 0x8D ? '-' : '.';
                i += 3;
                continue;
            }
        }
        if (c == 0xE3 && i + 2 < s.size() && s[i + 1] == '\x80' && s[i + 2] == '\x80') {
            out += ' ';  // U+3000
            i += 3;
            continue;
        }
        // Every other byte is copied unchanged, so other text stays in place after the number.
        out += static_cast<char>(c);
        ++i;
    }
    return out;
}

}  // namespace

double Val(std::string_view utf8) {
    const std::string s = Narrow(utf8);
    size_t p = 0;
    while (p < s.size() && (s[p] == ' ' || s[p] == '\t')) ++p;
    bool neg = false;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) neg = s[p++] == '-';
    double v = 0;
    bool any = false;
    while (p < s.size() && s[p] >= '0' && s[p] <= '9') {
        v = v * 10 + (s[p++] - '0');
        any = true;
        // Reading stops once the value passes 1e15, and the digits after that point are ignored.
        if (v > 1e15) break;
    }
    if (p < s.size() && s[p] == '.') {
        ++p;
        double scale = 0.1;
        while (p < s.size() && s[p] >= '0' && s[p] <= '9') {
            v += (s[p++] - '0') * scale;
            scale /= 10;
            any = true;
        }
    }
    // Text with no digit, such as "-" or ".", gives 0 rather than a signed zero.
    if (!any) return 0;
    return neg ? -v : v;
}

long RoundVal(std::string_view utf8) {
    // The default rounding mode rounds halves to even.
    return std::lrint(Val(utf8));
}

}  // namespace dravelo
