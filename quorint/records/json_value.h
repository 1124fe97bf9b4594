// A small JSON reader and string writer for the game records: enough for the logs the
// community's viewers exchange, bounded so that damaged or hostile input gives an error.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorint {

struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::vector<std::pair<std::string, JsonValue>> members;

    bool IsArray() const { return kind == Kind::Array; }
    bool IsString() const { return kind == Kind::String; }
    bool IsNumber() const { return kind == Kind::Number; }
    bool IsObject() const { return kind == Kind::Object; }
    // True when the value is a whole number within int's range; sets out.
    bool AsInt(int& out) const;
    // The member of an object with this key, or nullptr.
    const JsonValue* Find(std::string_view key) const;
};

struct JsonParse {
    std::vector<JsonValue> values;
    std::string error;  // empty on success
};

// Nesting deeper than this is refused: no log needs more than a few levels.
inline constexpr int kJsonMaxDepth = 16;

// The JSON values of a text, one after another separated by white space (a file may
// hold one log or one per line). A UTF-8 byte order mark at the start is skipped.
JsonParse ParseJsonValues(std::string_view text);

// Appends s as a JSON string literal (UTF-8 kept as it is, controls escaped).
void AppendJsonString(std::string& out, std::string_view s);

}  // namespace quorint
