// Builds a text file value by value: numbers bare (negative with "-"), texts in
// double quotes, the values of a line separated by commas, each line ended by CR LF.
// Texts are given in UTF-8 and stored in CP932.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace textfile {

class TextWriter {
  public:
    // Adds a value to the current line; EndLine closes it.
    TextWriter& Num(int64_t value);
    // The text goes through SanitizeUserText, so a value always stays one value:
    // a quote, a line break or a character outside CP932 cannot break the file.
    TextWriter& Str(std::string_view utf8);
    TextWriter& EndLine();

    // The file so far; an unfinished line is left as it is.
    const std::string& Bytes() const { return bytes_; }

    // Ends an open line, then replaces the file atomically. False when the file
    // could not be written; the old file is then untouched.
    bool Save(const std::filesystem::path& path);
    // The same, keeping the file being replaced as `backup` (see ReplaceFileKeeping).
    bool SaveKeeping(const std::filesystem::path& path, const std::filesystem::path& backup);
    // Ends an open line, then appends everything with one write.
    bool Append(const std::filesystem::path& path);

  private:
    void Separate();
    std::string bytes_;
    bool lineOpen_ = false;
};

}  // namespace textfile
