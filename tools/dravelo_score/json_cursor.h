// Reads one line of JSON in a single pass, without building a tree: the caller walks an
// object's fields and takes each value as the type it expects. Strict JSON grammar.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace score_tool {

class JsonCursor {
  public:
    explicit JsonCursor(std::string_view text) : s_(text) {}

    // The next non-blank character, or '\0' at the end.
    char Peek();
    // Consumes c after blanks; false (with an error) when something else is there.
    bool Expect(char c);
    // True when only blanks are left.
    bool AtEnd();

    // A string value or key. The view points into the text when it holds no escapes,
    // else into the cursor's own buffer, valid until the next string is read.
    bool String(std::string_view& out);
    // A number by the JSON grammar; out is its text.
    bool Number(std::string_view& out);
    // Skips any value, checking it.
    bool SkipValue() { return Skip(0); }
    // true, false or null.
    bool Literal(std::string_view word);

    size_t Pos() const { return p_; }
    std::string_view Text() const { return s_; }
    const std::string& Error() const { return error_; }
    bool Fail(const char* what);

  private:
    bool Skip(int depth);
    void Blanks();
    bool Hex4(unsigned& cp);

    std::string_view s_;
    size_t p_ = 0;
    std::string buf_;
    std::string error_;
};

// A number's text as an integer: whole values up to a million in magnitude ("2", "-3",
// "2.0", "1e2"); false for anything else.
bool IntegerValue(std::string_view number, int& out);

// The JSON text of a value with the blanks outside its strings left out.
void AppendCompact(std::string& out, std::string_view json);

}  // namespace score_tool
