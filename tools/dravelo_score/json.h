// A small JSON reader and writer for one-line objects: enough for the scorer's protocol.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace score_tool {

struct Json {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    double number = 0;
    std::string text;  // the source text of a number, or a string's value
    std::vector<Json> items;
    std::map<std::string, Json> fields;

    const Json* Find(const std::string& key) const;
};

// Parses one JSON value that must fill the whole text; false with a message otherwise.
bool ParseJson(std::string_view text, Json& out, std::string& error);

// A JSON string literal of UTF-8 text.
std::string Quote(std::string_view s);
// The value as JSON text again (for copying "id" through).
std::string Dump(const Json& v);

}  // namespace score_tool
