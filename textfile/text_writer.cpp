/*
 * Collects the whole file in bytes_ and hands it to the file operations in one piece; lineOpen_
 * tracks whether the current line already has a value, which decides the comma and the closing
 * line end.
 */
#include "textfile/text_writer.h"

#include "textfile/cp932.h"
#include "textfile/file_ops.h"
#include "textfile/user_text.h"

namespace textfile {

void TextWriter::Separate() {
    // Only values after the first in a line get a comma: Num(1), Str("a"), EndLine gives 1,"a" and
    // CR LF.
    if (lineOpen_) bytes_ += ',';
    lineOpen_ = true;
}

TextWriter& TextWriter::Num(int64_t value) {
    Separate();
    bytes_ += std::to_string(value);
    return *this;
}

TextWriter& TextWriter::Str(std::string_view utf8) {
    Separate();
    bytes_ += '"';
    // A sanitised text always converts; the fallback only guards the invariant.
    bytes_ += Utf8ToCp932(SanitizeUserText(utf8)).value_or("");
    bytes_ += '"';
    return *this;
}

TextWriter& TextWriter::EndLine() {
    bytes_ += "\r\n";
    lineOpen_ = false;
    return *this;
}

bool TextWriter::Save(const std::filesystem::path& path) {
    if (lineOpen_) EndLine();
    return ReplaceFile(path, bytes_);
}

bool TextWriter::SaveKeeping(const std::filesystem::path& path,
                             const std::filesystem::path& backup) {
    if (lineOpen_) EndLine();
    return ReplaceFileKeeping(path, bytes_, backup);
}

bool TextWriter::Append(const std::filesystem::path& path) {
    // AppendToFile takes whole lines, so an open line is closed first.
    if (lineOpen_) EndLine();
    return AppendToFile(path, bytes_);
}

}  // namespace textfile
