/*
 * Reads one JSON value into a Json tree with a recursive-descent Parser and writes a tree back
 * out. Parser keeps a position p_ into the source view and an error_ that only the first Fail
 * sets. Value dispatches on the first non-blank character to Object, Array, String, Literal or
 * Number, and containers call Value again one depth lower. Parse then demands that only blanks
 * remain. Quote and Dump go the other way, Dump keeping each number's source text.
 */
#include "json.h"

#include <cstdlib>

namespace score_tool {
namespace {

class Parser {
  public:
    explicit Parser(std::string_view s) : s_(s) {}

    bool Parse(Json& out, std::string& error) {
        if (!Value(out, 0)) {
            // Falls back to a generic message when no Fail recorded one.
            error = error_.empty() ? "malformed JSON" : error_;
            return false;
        }
        Skip();
        if (p_ != s_.size()) {
            error = "unexpected text after the JSON value";
            return false;
        }
        return true;
    }

  private:
    // A value inside more than 32 containers is refused, which bounds the recursion.
    static constexpr int kMaxDepth = 32;

    void Skip() {
        while (p_ < s_.size() &&
               (s_[p_] == ' ' || s_[p_] == '\t' || s_[p_] == '\r' || s_[p_] == '\n'))
            ++p_;
    }
    bool Fail(const char* msg) {
        // Only the first failure is kept; callers unwinding from deeper calls cannot overwrite it.
        if (error_.empty()) error_ = std::string(msg) + " at offset " + std::to_string(p_);
        return false;
    }
    bool Literal(std::string_view word) {
        // A short tail such as "tru" at the end compares unequal and fails; text after a full
        // word, as in trueX, is left to the caller to reject.
        if (s_.substr(p_, word.size()) != word) return Fail("unknown literal");
        p_ += word.size();
        return true;
    }
    bool Value(Json& v, int depth) {
        if (depth > kMaxDepth) return Fail("nesting too deep");
        Skip();
        if (p_ >= s_.size()) return Fail("unexpected end");
        const char c = s_[p_];
        if (c == '{') return Object(v, depth);
        if (c == '[') return Array(v, depth);
        if (c == '"') {
            // Type and payload are set before parsing, so a failed value may be left partly
            // filled.
            v.type = Json::Type::String;
            return String(v.text);
        }
        if (c == 't') {
            v.type = Json::Type::Bool;
            v.boolean = true;
            return Literal("true");
        }
        if (c == 'f') {
            // boolean keeps its false default, as every Json here starts fresh.
            v.type = Json::Type::Bool;
            return Literal("false");
        }
        // null leaves the default Null type.
        if (c == 'n') return Literal("null");
        return Number(v);
    }
    bool Number(Json& v) {
        const size_t start = p_;
        if (p_ < s_.size() && s_[p_] == '-') ++p_;
        // Any run of number characters is taken, then strtod must consume all of it: "1-2" stops
        // at '-', and a lone "-" converts nothing, so both fail as bad numbers.
        while (p_ < s_.size() &&
               ((s_[p_] >= '0' && s_[p_] <= '9') || s_[p_] == '.' || s_[p_] == 'e' ||
                s_[p_] == 'E' || s_[p_] == '+' || s_[p_] == '-')) {
            ++p_;
        }
        if (p_ == start) return Fail("unexpected character");
        v.type = Json::Type::Number;
        // The source text is kept so Dump writes the number back unchanged.
        v.text = std::string(s_.substr(start, p_ - start));
        char* end = nullptr;
        v.number = std::strtod(v.text.c_str(), &end);
        if (end != v.text.c_str() + v.text.size()) return Fail("bad number");
        return true;
    }
    // Chooses the byte count by range: below 0x80 one, below 0x800 two, below 0x10000 three, else
    // four.
    static void AppendUtf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    bool Hex4(unsigned& cp) {
        if (p_ + 4 > s_.size()) return Fail("short \\u escape");
        cp = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = s_[p_++];
            // Digits accumulate high nibble first, e.g. "00e9" gives 0xE9; a non-hex digit fails
            // with p_ already past it.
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
    bool String(std::string& out) {
        ++p_;  // opening quote
        out.clear();
        while (p_ < s_.size()) {
            const char c = s_[p_++];
            if (c == '"') return true;
            // Raw control bytes must arrive escaped; bytes 0x80 and above are copied through
            // untouched.
            if (static_cast<unsigned char>(c) < 0x20) return Fail("control character in string");
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last byte leaves the loop and reports an unterminated string.
            if (p_ >= s_.size()) break;
            const char e = s_[p_++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    unsigned cp = 0;
                    if (!Hex4(cp)) return false;
                    if (cp >= 0xD800 && cp < 0xDC00 && s_.substr(p_, 2) == "\\u") {
                        p_ += 2;
                        unsigned lo = 0;
                        if (!Hex4(lo)) return false;
                        if (lo < 0xDC00 || lo > 0xDFFF) return Fail("bad surrogate pair");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                    }
                    AppendUtf8(out, cp);
                    break;
                }
                default:
                    return Fail("bad escape");
            }
        }
        return Fail("unterminated string");
    }
    bool Array(Json& v, int depth) {
        v.type = Json::Type::Array;
        ++p_;
        Skip();
        // An empty array closes at once; otherwise a value is needed after each comma, so "[1,]"
        // fails in Value at the ']'.
        if (p_ < s_.size() && s_[p_] == ']') {
            ++p_;
            return true;
        }
        for (;;) {
            Json item;
            if (!Value(item, depth + 1)) return false;
            v.items.push_back(std::move(item));
            Skip();
            if (p_ < s_.size() && s_[p_] == ',') {
                ++p_;
                continue;
            }
            if (p_ < s_.size() && s_[p_] == ']') {
                ++p_;
                return true;
            }
            return Fail("expected ',' or ']'");
        }
    }
    bool Object(Json& v, int depth) {
        v.type = Json::Type::Object;
        ++p_;
        Skip();
        if (p_ < s_.size() && s_[p_] == '}') {
            ++p_;
            return true;
        }
        for (;;) {
            Skip();
            // After a comma another key is required, so a trailing comma in an object fails here.
            if (p_ >= s_.size() || s_[p_] != '"') return Fail("expected a field name");
            std::string key;
            if (!String(key)) return false;
            Skip();
            if (p_ >= s_.size() || s_[p_] != ':') return Fail("expected ':'");
            ++p_;
            Json item;
            if (!Value(item, depth + 1)) return false;
            // A repeated key overwrites the earlier value; fields keep sorted key order, not
            // source order.
            v.fields[key] = std::move(item);
            Skip();
            if (p_ < s_.size() && s_[p_] == ',') {
                ++p_;
                continue;
            }
            if (p_ < s_.size() && s_[p_] == '}') {
                ++p_;
                return true;
            }
            return Fail("expected ',' or '}'");
        }
    }

    std::string_view s_;
    size_t p_ = 0;
    std::string error_;
};

}  // namespace

const Json* Json::Find(const std::string& key) const {
    const auto it = fields.find(key);
    // nullptr when the key is absent.
    return it == fields.end() ? nullptr : &it->second;
}

bool ParseJson(std::string_view text, Json& out, std::string& error) {
    // Reset first so nothing from an earlier parse survives; on failure out may hold a partial
    // tree.
    out = Json{};
    return Parser(text).Parse(out, error);
}

std::string Quote(std::string_view s) {
    std::string out = "\"";
    for (const char c : s) {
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
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    static const char* hex = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[(c >> 4) & 0xF];
                    out += hex[c & 0xF];
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string Dump(const Json& v) {
    switch (v.type) {
        case Json::Type::Null:
            return "null";
        case Json::Type::Bool:
            return v.boolean ? "true" : "false";
        case Json::Type::Number:
            // Numbers come out as read, e.g. 1.50 stays 1.50.
            return v.text;
        case Json::Type::String:
            return Quote(v.text);
        case Json::Type::Array: {
            std::string s = "[";
            for (size_t i = 0; i < v.items.size(); ++i) s += (i ? "," : "") + Dump(v.items[i]);
            return s + "]";
        }
        case Json::Type::Object: {
            std::string s = "{";
            bool first = true;
            for (const auto& [k, item] : v.fields) {
                // Keys are written in the map's sorted order.
                s += (first ? "" : ",") + Quote(k) + ":" + Dump(item);
                first = false;
            }
            return s + "}";
        }
    }
    // Reached only for a type value outside the enum.
    return "null";
}

}  // namespace score_tool
