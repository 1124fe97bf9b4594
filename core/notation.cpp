/*
 * Converts between the compact tile notation and PiCode values. A tile's code is its suit base
 * plus its digit, so "45m" parses to 14 and 15, and "3z" parses to 3. ParseTiles collects digits
 * until a suit letter and then emits one code per digit. ParseTile wraps it for a single tile, and
 * ToNotation reverses the mapping, grouped by suit. CharAt only serves the error messages.
 */
#include "notation.h"

namespace core {
namespace {

// A base of 0 keeps honours at codes 1-7, and -1 marks any other character.
int SuitBase(char letter) {
    switch (letter) {
        case 'm':
            return 10;
        case 'p':
            return 20;
        case 's':
            return 30;
        case 'z':
            return 0;
        default:
            return -1;
    }
}

// The character at the start of text for a message: a whole UTF-8 sequence, or "\xNN"
// for a byte that does not start one.
std::string CharAt(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // The sequence length follows from the UTF-8 lead byte: below 0x80 one byte, 0xF0 and up four,
    // 0xE0 and up three, 0xC2 and up two. Bytes 0x80-0xC1 cannot start a sequence and get 0.
    const size_t len = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    // A sequence cut off by the end of text, or one with a following byte that is not 10xxxxxx,
    // also falls back to the escape.
    bool whole = len > 0 && len <= text.size();
    for (size_t i = 1; whole && i < len; ++i)
        whole = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    if (whole) return std::string(text.substr(0, len));
    static constexpr char kHex[] = "0123456789abcdef";
    return {'\\', 'x', kHex[lead >> 4], kHex[lead & 0xF]};
}

}  // namespace

// Tiles are appended and out is never cleared, so on failure out may already hold the groups
// before the bad one. Empty text succeeds and adds nothing.
bool ParseTiles(std::string_view text, std::vector<PiCode>& out, std::string& error) {
    std::string digits;
    for (size_t at = 0; at < text.size(); ++at) {
        const char ch = text[at];
        if (ch >= '0' && ch <= '9') {
            digits += ch;
            continue;
        }
        const int base = SuitBase(ch);
        if (base < 0) {
            error = "unknown character '" + CharAt(text.substr(at)) + "' in tiles \"" +
                    std::string(text) + "\"";
            return false;
        }
        if (digits.empty()) {
            error = std::string("suit letter '") + ch + "' without digits in \"" +
                    std::string(text) + "\"";
            return false;
        }
        for (const char d : digits) {
            const int n = d - '0';
            // A digit 0, the notation for red fives, is refused.
            if (n == 0) {
                error = "red fives (0) are not used: \"" + std::string(text) + "\"";
                return false;
            }
            if (base == 0 && n > 7) {
                error = std::string("no honour tile ") + d + "z (honours are 1z-7z)";
                return false;
            }
            out.push_back(static_cast<PiCode>(base + n));
        }
        digits.clear();
    }
    // Text that ends in digits, e.g. "123", has no suit letter for them.
    if (!digits.empty()) {
        error = "digits without a suit letter at the end of \"" + std::string(text) + "\"";
        return false;
    }
    return true;
}

bool ParseTile(std::string_view text, PiCode& out, std::string& error) {
    std::vector<PiCode> tiles;
    if (!ParseTiles(text, tiles, error)) return false;
    if (tiles.size() != 1) {
        error = "expected exactly one tile, got \"" + std::string(text) + "\"";
        return false;
    }
    out = tiles[0];
    return true;
}

std::string ToNotation(const std::vector<PiCode>& tiles) {
    // Suits in the usual written order: m, p, s, then honours.
    static constexpr int kOrder[] = {1, 2, 3, 0};
    std::string s;
    // Each pass keeps the input order within its suit: codes 15, 3, 12 give "52m3z".
    for (const int suit : kOrder) {
        bool any = false;
        for (const PiCode t : tiles) {
            if (Suit(t) != suit) continue;
            s += static_cast<char>('0' + Num(t));
            any = true;
        }
        // The suit index selects the letter: 0 gives 'z', 1 'm', 2 'p', 3 's'.
        if (any) s += "zmps"[suit];
    }
    return s;
}

std::string ToNotation(PiCode tile) {
    return ToNotation(std::vector<PiCode>{tile});
}

std::string_view TileName(PiCode tile) {
    static constexpr std::string_view kHonour[] = {"", "東", "南", "西", "北", "白", "発", "中"};
    static constexpr std::string_view kSuit[4][10] = {
        {},
        {"", "一萬", "二萬", "三萬", "四萬", "五萬", "六萬", "七萬", "八萬", "九萬"},
        {"", "一筒", "二筒", "三筒", "四筒", "五筒", "六筒", "七筒", "八筒", "九筒"},
        {"", "一索", "二索", "三索", "四索", "五索", "六索", "七索", "八索", "九索"},
    };
    if (!IsTile(tile)) return "";
    // Honour codes 1-7 index kHonour directly; suit tiles are looked up by suit row and number.
    if (tile <= 7) return kHonour[tile];
    return kSuit[Suit(tile)][Num(tile)];
}

}  // namespace core
