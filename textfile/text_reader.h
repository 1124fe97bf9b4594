// Reads a text file back value by value, the way it was written: values separated by
// commas or line ends, texts in double quotes (which may hold commas). A missing,
// short, damaged or hostile file yields "no value", so callers keep their defaults.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "textfile/file_ops.h"

namespace textfile {

// One value as found in the file.
struct Field {
    std::string raw;  // CP932 bytes; quotes and surrounding blanks removed
    bool quoted = false;
    bool damaged = false;  // a quote left open at the line end, or junk after it

    // A bare integer that fits T; no value otherwise (texts, fractions, junk).
    template <class T = int32_t>
    std::optional<T> Num() const {
        const auto v = Int64();
        if (!v || !std::in_range<T>(*v)) return std::nullopt;
        return static_cast<T>(*v);
    }
    // The text in UTF-8, quoted or not; no value for bad CP932 bytes or a control
    // character.
    std::optional<std::string> Str() const;

  private:
    std::optional<int64_t> Int64() const;
};

using Line = std::vector<Field>;

// More values than any line of the programs holds; a longer line comes back cut to
// kMaxLineFields + 1 values, so it never matches an expected count.
inline constexpr size_t kMaxLineFields = 256;

class TextReader {
  public:
    explicit TextReader(std::string bytes) : bytes_(std::move(bytes)) {}
    // Starts again on other bytes, reusing the buffer (a reader parsing line after line).
    void Reset(std::string_view bytes) {
        bytes_.assign(bytes);
        pos_ = 0;
        midLine_ = false;
    }
    // No reader when the file is missing, unreadable or over the size limit.
    static std::optional<TextReader> Open(const std::filesystem::path& path,
                                          size_t maxBytes = kMaxFileBytes);

    // The next value; each call consumes one value whether or not it fits, so a
    // damaged value does not shift the ones after it. Blank lines hold no value.
    template <class T = int32_t>
    std::optional<T> ReadNum() {
        const auto f = NextValue();
        return f ? f->Num<T>() : std::nullopt;
    }
    std::optional<std::string> ReadStr();

    // The values of the next non-blank line. The rest of a line already partly read
    // by value is skipped first. No value at the end of the file.
    std::optional<Line> ReadLine();

    // True when no value is left.
    bool AtEnd();

  private:
    std::optional<Field> NextValue();
    Field ParseField();
    void SkipBlankLines();
    bool AtLineEnd() const;
    void SkipLineEnd();

    std::string bytes_;
    size_t pos_ = 0;
    bool midLine_ = false;  // the last value ended with a comma: another one follows
};

}  // namespace textfile
