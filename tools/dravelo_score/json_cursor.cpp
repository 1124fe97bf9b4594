/*
 * Implements JsonCursor, a pull reader that walks JSON text in place through p_ instead of
 * building a tree. Peek and Blanks skip whitespace, Expect, Literal, Number and String each
 * consume one token, and Skip passes over a whole value. Number follows the JSON grammar strictly,
 * and String returns a view into the source when it holds no escapes, or into buf_ otherwise. Fail
 * records only the first error with its offset. IntegerValue expects number text as Number
 * delimits it; AppendCompact strips blanks outside strings.
 */
#include "json_cursor.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "textfile/utf8.h"

namespace score_tool {
namespace {

constexpr int kMaxDepth = 32;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

bool JsonCursor::Fail(const char* what) {
    if (error_.empty()) error_ = std::string(what) + " at offset " + std::to_string(p_);
    return false;
}

void JsonCursor::Blanks() {
    while (p_ < s_.size() && IsBlank(s_[p_])) ++p_;
}

char JsonCursor::Peek() {
    Blanks();
    // Returns '\0' at the end of the text, after skipping blanks.
    return p_ < s_.size() ? s_[p_] : '\0';
}

bool JsonCursor::Expect(char c) {
    if (Peek() != c) {
        // The message names the expected character, e.g. expected ':'.
        const char msg[] = {'e', 'x', 'p', 'e', 'c', 't', 'e', 'd', ' ', '\'', c, '\'', '\0'};
        return Fail(msg);
    }
    ++p_;
    return true;
}

bool JsonCursor::AtEnd() {
    Blanks();
    return p_ == s_.size();
}

bool JsonCursor::Literal(std::string_view word) {
    Blanks();
    if (s_.substr(p_, word.size()) != word) return Fail("unknown literal");
    p_ += word.size();
    return true;
}

bool JsonCursor::Number(std::string_view& out) {
    Blanks();
    const size_t start = p_;
    const auto digits = [this] {
        const size_t from = p_;
        while (p_ < s_.size() && IsDigit(s_[p_])) ++p_;
        return p_ > from;
    };
    if (p_ < s_.size() && s_[p_] == '-') ++p_;
    // A leading zero stands alone; the trailing check below rejects any digits after it.
    if (p_ < s_.size() && s_[p_] == '0') {
        ++p_;
    } else if (!digits()) {
        // With no digits after an optional minus, a bare '-' is a bad number while any other
        // character is not a number at all.
        return Fail(p_ == start ? "unexpected character" : "bad number");
    }
    if (p_ < s_.size() && s_[p_] == '.') {
        ++p_;
        if (!digits()) return Fail("bad number");
    }
    if (p_ < s_.size() && (s_[p_] == 'e' || s_[p_] == 'E')) {
        ++p_;
        if (p_ < s_.size() && (s_[p_] == '+' || s_[p_] == '-')) ++p_;
        if (!digits()) return Fail("bad number");
    }
    // "01" or "1x": a number must end where the grammar ends.
    if (p_ < s_.size() && (IsDigit(s_[p_]) || s_[p_] == '.' || s_[p_] == '+' ||
                           std::isalpha(static_cast<unsigned char>(s_[p_])))) {
        return Fail("bad number");
    }
    out = s_.substr(start, p_ - start);
    return true;
}

bool JsonCursor::Hex4(unsigned& cp) {
    if (p_ + 4 > s_.size()) return Fail("short \\u escape");
    cp = 0;
    for (int i = 0; i < 4; ++i) {
        const char h = s_[p_++];
        cp <<= 4;
        if (h >= '0' && h <= '9')
            cp |= static_cast<unsigned>(h - '0');
        else if (h >= 'a' && h <= 'f')
            cp |= static_cast<unsigned>(h - 'a' + 10);
        else if (h >= 'A' && h <= 'F')
            cp |= static_cast<unsigned>(h - 'A' + 10);
        else
            return Fail("bad \\u escape");
    }
    return true;
}

bool JsonCursor::String(std::string_view& out) {
    if (Peek() != '"') return Fail("expected a string");
    const size_t start = ++p_;
    // Fast path: no escapes, the text itself is the value.
    while (p_ < s_.size() && s_[p_] != '"' && s_[p_] != '\\') {
        if (static_cast<unsigned char>(s_[p_]) < 0x20) return Fail("control character in string");
        ++p_;
    }
    if (p_ >= s_.size()) return Fail("unterminated string");
    if (s_[p_] == '"') {
        // The fast path's view points into the source text, so it lives as long as that text.
        out = s_.substr(start, p_++ - start);
        return true;
    }
    // Escapes need rewriting: the clean prefix is copied into buf_ and the rest is decoded after
    // it.
    buf_.assign(s_.substr(start, p_ - start));
    while (p_ < s_.size()) {
        const char c = s_[p_++];
        if (c == '"') {
            // out views buf_, so it holds only until the next String call that reaches this slow
            // path.
            out = buf_;
            return true;
        }
        if (static_cast<unsigned char>(c) < 0x20) return Fail("control character in string");
        if (c != '\\') {
            buf_ += c;
            continue;
        }
        if (p_ >= s_.size()) break;
        const char e = s_[p_++];
        switch (e) {
            case '"':
            case '\\':
            case '/':
                buf_ += e;
                break;
            case 'b':
                buf_ += '\b';
                break;
            case 'f':
                buf_ += '\f';
                break;
            case 'n':
                buf_ += '\n';
                break;
            case 'r':
                buf_ += '\r';
                break;
            case 't':
                buf_ += '\t';
                break;
            case 'u': {
                unsigned cp = 0;
                if (!Hex4(cp)) return false;
                if (cp >= 0xDC00 && cp <= 0xDFFF) return Fail("lone surrogate in \\u escape");
                if (cp >= 0xD800 && cp < 0xDC00) {
                    unsigned low = 0;
                    if (s_.substr(p_, 2) != "\\u") return Fail("lone surrogate in \\u escape");
                    p_ += 2;
                    if (!Hex4(low)) return false;
                    if (low < 0xDC00 || low > 0xDFFF) return Fail("bad surrogate pair");
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                }
                textfile::AppendUtf8(buf_, cp);
                break;
            }
            default:
                return Fail("bad escape");
        }
    }
    return Fail("unterminated string");
}

bool JsonCursor::Skip(int depth) {
    // Values inside more than 32 containers fail, bounding the recursion.
    if (depth > kMaxDepth) return Fail("nesting too deep");
    std::string_view ignored;
    switch (Peek()) {
        case '"':
            return String(ignored);
        case 't':
            return Literal("true");
        case 'f':
            return Literal("false");
        case 'n':
            return Literal("null");
        case '\0':
            return Fail("unexpected end");
        case '[':
            ++p_;
            // An empty container closes at once; otherwise values and commas alternate, so [1,]
            // fails when Skip meets ']' as a number.
            if (Peek() == ']') return Expect(']');
            for (;;) {
                if (!Skip(depth + 1)) return false;
                if (Peek() == ']') return Expect(']');
                if (!Expect(',')) return false;
            }
        case '{':
            ++p_;
            if (Peek() == '}') return Expect('}');
            for (;;) {
                // Keys go through String, so they must be quoted and follow the same escape rules.
                if (!String(ignored) || !Expect(':') || !Skip(depth + 1)) return false;
                if (Peek() == '}') return Expect('}');
                if (!Expect(',')) return false;
            }
        default:
            // Anything else must parse as a number, which also reports stray characters.
            return Number(ignored);
    }
}

bool IntegerValue(std::string_view number, int& out) {
    const bool plain = number.find_first_of(".eE") == std::string_view::npos;
    if (plain) {
        // Plain text is summed digit by digit, stopping once past 1000000 so long never overflows;
        // e.g. "-42" gives 42, then -42.
        const bool neg = number[0] == '-';
        long v = 0;
        for (size_t i = neg ? 1 : 0; i < number.size(); ++i) {
            v = v * 10 + (number[i] - '0');
            if (v > 1000000) return false;
        }
        out = static_cast<int>(neg ? -v : v);
        return true;
    }
    // Fractions and exponents go through strtod and must name a whole number within ±1e6: "1e3"
    // gives 1000, while "1.5" and "2e7" fail.
    const double d = std::strtod(std::string(number).c_str(), nullptr);
    if (d != std::floor(d) || std::fabs(d) > 1e6) return false;
    out = static_cast<int>(d);
    return true;
}

void AppendCompact(std::string& out, std::string_view json) {
    // Strips blanks outside strings only, e.g. { "a" : "x y" } becomes {"a":"x y"}.
    bool inString = false;
    for (size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            out += c;
            // An escape copies its next byte too, so \" inside a string does not end it.
            if (c == '\\' && i + 1 < json.size()) {
                out += json[++i];
            } else if (c == '"') {
                inString = false;
            }
        } else if (!IsBlank(c)) {
            out += c;
            inString = c == '"';
        }
    }
}

}  // namespace score_tool
