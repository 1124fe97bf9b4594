/*
 * Parses a text holding one or more JSON values into JsonValue trees, and writes JSON string
 * literals. A Parser holds the text, a byte position and the first error. All reads top-level
 * values until the text ends. Value dispatches on the first byte to Object, Array, String, Number
 * or Literal, which recurse through Value one level deeper. Every routine reports failure by
 * returning false through Fail, which keeps only the first message. Results are all or nothing:
 * any error discards the values already read.
 */
#include "json_value.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "textfile/utf8.h"

namespace quorint {

// Rejects non-numbers, fractions such as 3.5 and values outside int such as 1e10; 3.0 gives 3.
bool JsonValue::AsInt(int& out) const {
    if (kind != Kind::Number || number != std::floor(number)) return false;
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        return false;
    }
    out = static_cast<int>(number);
    return true;
}

// Linear scan in document order: with a duplicated key the first one wins, and a non-object has no
// members, so it gives nullptr.
const JsonValue* JsonValue::Find(std::string_view key) const {
    for (const auto& m : members) {
        if (m.first == key) return &m.second;
    }
    return nullptr;
}

namespace {

class Parser {
  public:
    explicit Parser(std::string_view t) : t_(t) {}

    JsonParse All() {
        JsonParse r;
        if (t_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        for (;;) {
            SkipSpace();
            if (pos_ >= t_.size()) break;
            JsonValue v;
            if (!Value(v, 0)) {
                r.values.clear();
                // The position is one-based: the byte where parsing stopped.
                r.error = error_ + " (" + std::to_string(pos_ + 1) + "バイト目)";
                return r;
            }
            r.values.push_back(std::move(v));
        }
        // Empty or whitespace-only text is an error, not an empty success.
        if (r.values.empty()) r.error = "データがありません";
        return r;
    }

  private:
    // Keeps the innermost message: a later Fail, or a caller unwinding by returning false, leaves
    // it in place.
    bool Fail(const char* what) {
        if (error_.empty()) error_ = what;
        return false;
    }
    // Skips only JSON's four white-space bytes; any other byte ends the skip.
    void SkipSpace() {
        while (pos_ < t_.size() &&
               (t_[pos_] == ' ' || t_[pos_] == '\t' || t_[pos_] == '\r' || t_[pos_] == '\n')) {
            ++pos_;
        }
    }
    bool Literal(std::string_view word) {
        // On a mismatch the position stays at the start of the word.
        if (t_.substr(pos_, word.size()) != word) return Fail("JSONの書式が正しくありません");
        pos_ += word.size();
        return true;
    }
    bool Value(JsonValue& v, int depth) {
        // Checked before reading anything. The top-level value is depth 0 and each array or object
        // adds one, so a value at depth 17 is refused.
        if (depth > kJsonMaxDepth) return Fail("入れ子が深すぎます");
        SkipSpace();
        if (pos_ >= t_.size()) return Fail("データが途中で終わっています");
        const char c = t_[pos_];
        if (c == '{') return Object(v, depth);
        if (c == '[') return Array(v, depth);
        if (c == '"') {
            v.kind = JsonValue::Kind::String;
            return String(v.text);
        }
        if (c == 't') {
            v.kind = JsonValue::Kind::Bool;
            v.boolean = true;
            return Literal("true");
        }
        if (c == 'f') {
            v.kind = JsonValue::Kind::Bool;
            // boolean keeps its default of false.
            return Literal("false");
        }
        // null leaves v with the default Null kind.
        if (c == 'n') return Literal("null");
        if (c == '-' || (c >= '0' && c <= '9')) return Number(v);
        return Fail("JSONの書式が正しくありません");
    }
    bool Number(JsonValue& v) {
        const size_t start = pos_;
        // Walks the number's parts in order: optional minus, digits, optional fraction, optional
        // exponent. The span is converted only after all of it has been checked.
        if (t_[pos_] == '-') ++pos_;
        auto digits = [&] {
            const size_t s = pos_;
            while (pos_ < t_.size() && t_[pos_] >= '0' && t_[pos_] <= '9') ++pos_;
            return pos_ > s;
        };
        if (!digits()) return Fail("数値が正しくありません");
        if (pos_ < t_.size() && t_[pos_] == '.') {
            ++pos_;
            if (!digits()) return Fail("数値が正しくありません");
        }
        if (pos_ < t_.size() && (t_[pos_] == 'e' || t_[pos_] == 'E')) {
            ++pos_;
            if (pos_ < t_.size() && (t_[pos_] == '+' || t_[pos_] == '-')) ++pos_;
            if (!digits()) return Fail("数値が正しくありません");
        }
        // The 40-byte cap bounds the copy made for strtod, which needs a terminated string that
        // the view does not provide.
        if (pos_ - start > 40) return Fail("数値が長すぎます");
        v.kind = JsonValue::Kind::Number;
        v.number = std::strtod(std::string(t_.substr(start, pos_ - start)).c_str(), nullptr);
        // strtod overflows to infinity on input such as 1e400, and that is refused; underflow to
        // zero is kept.
        if (!std::isfinite(v.number)) return Fail("数値が大きすぎます");
        return true;
    }
    // Reads exactly four hex digits of either case, advancing as it goes; e.g. 00e9 gives 0xE9.
    bool Hex4(unsigned& cp) {
        if (pos_ + 4 > t_.size()) return Fail("文字列が正しくありません");
        cp = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = t_[pos_++];
            cp <<= 4;
            if (h >= '0' && h <= '9') {
                cp |= static_cast<unsigned>(h - '0');
            } else if (h >= 'a' && h <= 'f') {
                cp |= static_cast<unsigned>(h - 'a' + 10);
            } else if (h >= 'A' && h <= 'F') {
                cp |= static_cast<unsigned>(h - 'A' + 10);
            } else {
                return Fail("文字列が正しくありません");
            }
        }
        return true;
    }
    bool String(std::string& out) {
        // Called with pos_ on the opening quote. Bytes at or above 0x20 are copied unchanged, so
        // UTF-8 passes through byte for byte.
        ++pos_;
        for (;;) {
            if (pos_ >= t_.size()) return Fail("文字列が途中で終わっています");
            const char c = t_[pos_++];
            if (c == '"') return true;
            if (static_cast<unsigned char>(c) < 0x20) return Fail("文字列に制御文字があります");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= t_.size()) return Fail("文字列が途中で終わっています");
            const char e = t_[pos_++];
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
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
                    unsigned cp;
                    if (!Hex4(cp)) return false;
                    // A high surrogate must be followed at once by an escaped low surrogate: D83D
                    // then DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A low surrogate on
                    // its own is refused.
                    if (cp >= 0xD800 && cp < 0xDC00) {
                        unsigned lo;
                        if (t_.substr(pos_, 2) != "\\u") return Fail("文字列が正しくありません");
                        pos_ += 2;
                        if (!Hex4(lo) || lo < 0xDC00 || lo > 0xDFFF) {
                            return Fail("文字列が正しくありません");
                        }
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        return Fail("文字列が正しくありません");
                    }
                    textfile::AppendUtf8(out, cp);
                    break;
                }
                default:
                    return Fail("文字列が正しくありません");
            }
        }
    }
    bool Array(JsonValue& v, int depth) {
        v.kind = JsonValue::Kind::Array;
        ++pos_;
        SkipSpace();
        // An empty array closes at once. Otherwise elements alternate with commas, so a trailing
        // comma fails when Value meets the closing bracket.
        if (pos_ < t_.size() && t_[pos_] == ']') {
            ++pos_;
            return true;
        }
        for (;;) {
            // Each element is parsed in place in the vector; a partial element left by a failure
            // is dropped with everything else when All discards the results.
            v.items.emplace_back();
            if (!Value(v.items.back(), depth + 1)) return false;
            SkipSpace();
            if (pos_ >= t_.size()) return Fail("データが途中で終わっています");
            const char c = t_[pos_++];
            if (c == ']') return true;
            if (c != ',') return Fail("JSONの書式が正しくありません");
        }
    }
    bool Object(JsonValue& v, int depth) {
        v.kind = JsonValue::Kind::Object;
        ++pos_;
        SkipSpace();
        if (pos_ < t_.size() && t_[pos_] == '}') {
            ++pos_;
            return true;
        }
        for (;;) {
            SkipSpace();
            // Keys must be strings. Duplicate keys are kept in order, and Find resolves them to
            // the first.
            if (pos_ >= t_.size() || t_[pos_] != '"') return Fail("JSONの書式が正しくありません");
            std::string key;
            if (!String(key)) return false;
            SkipSpace();
            if (pos_ >= t_.size() || t_[pos_] != ':') return Fail("JSONの書式が正しくありません");
            ++pos_;
            v.members.emplace_back(std::move(key), JsonValue{});
            if (!Value(v.members.back().second, depth + 1)) return false;
            SkipSpace();
            if (pos_ >= t_.size()) return Fail("データが途中で終わっています");
            const char c = t_[pos_++];
            if (c == '}') return true;
            if (c != ',') return Fail("JSONの書式が正しくありません");
        }
    }

    // The view must outlive the parser; ParseJsonValues uses the parser only within a single call.
    std::string_view t_;
    size_t pos_ = 0;
    std::string error_;
};

}  // namespace

JsonParse ParseJsonValues(std::string_view text) {
    return Parser(text).All();
}

void AppendJsonString(std::string& out, std::string_view s) {
    static const char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            out += "\\u00";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace quorint
