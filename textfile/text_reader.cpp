/*
 * Parses bytes held whole in memory with one cursor. ParseField reads one value and moves past its
 * comma or line end, setting midLine_ when a comma closed it. NextValue, ReadLine and AtEnd skip
 * blank lines only between lines. Field turns the raw CP932 bytes into numbers or UTF-8 text.
 */
#include "textfile/text_reader.h"

#include <charconv>

#include "textfile/cp932.h"

namespace textfile {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

}  // namespace

std::optional<int64_t> Field::Int64() const {
    if (quoted || damaged || raw.empty()) return std::nullopt;
    const char* first = raw.data();
    const char* last = raw.data() + raw.size();
    // from_chars takes no plus sign, so a leading one is skipped; the whole text must parse, so
    // "+12" gives 12 while "1.5" or "12a" give none.
    if (*first == '+') ++first;
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || end != last) return std::nullopt;
    return v;
}

std::optional<std::string> Field::Str() const {
    if (damaged) return std::nullopt;
    // Quoted and bare values alike are converted; a failed conversion gives no value.
    auto text = Cp932ToUtf8(raw);
    if (!text) return std::nullopt;
    // Control characters in the UTF-8 bytes: C0 and DEL are single bytes, C1 is C2 80-9F.
    for (size_t i = 0; i < text->size(); ++i) {
        const auto b = static_cast<unsigned char>((*text)[i]);
        if (b < 0x20 || b == 0x7F) return std::nullopt;
        if (b == 0xC2 && i + 1 < text->size() &&
            static_cast<unsigned char>((*text)[i + 1]) <= 0x9F) {
            return std::nullopt;
        }
    }
    return text;
}

std::optional<TextReader> TextReader::Open(const std::filesystem::path& path, size_t maxBytes) {
    auto bytes = ReadFileBytes(path, maxBytes);
    if (!bytes) return std::nullopt;
    return TextReader(std::move(*bytes));
}

bool TextReader::AtLineEnd() const {
    return pos_ >= bytes_.size() || IsLineEnd(bytes_[pos_]);
}

void TextReader::SkipLineEnd() {
    if (pos_ < bytes_.size() && bytes_[pos_] == '\r') ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
}

void TextReader::SkipBlankLines() {
    while (pos_ < bytes_.size()) {
        // A line of only blanks and tabs is skipped with its line end; on any other line pos_
        // stays at the line's start, because p is local.
        size_t p = pos_;
        while (p < bytes_.size() && IsBlank(bytes_[p])) ++p;
        if (p < bytes_.size() && !IsLineEnd(bytes_[p])) return;
        pos_ = p;
        SkipLineEnd();
    }
}

// Parses the value at pos_ and moves past its comma, or past the line end that
// closes it. Every call advances or reaches the end, so no loop can stall.
Field TextReader::ParseField() {
    Field f;
    const size_t n = bytes_.size();
    while (pos_ < n && IsBlank(bytes_[pos_])) ++pos_;
    if (pos_ < n && bytes_[pos_] == '"') {
        f.quoted = true;
        // There is no escape: the first quote closes the text, and a line end before any closing
        // quote leaves the value damaged.
        const size_t start = ++pos_;
        while (pos_ < n && bytes_[pos_] != '"' && !IsLineEnd(bytes_[pos_])) ++pos_;
        f.raw.assign(bytes_, start, pos_ - start);
        if (pos_ < n && bytes_[pos_] == '"') {
            ++pos_;
            while (pos_ < n && IsBlank(bytes_[pos_])) ++pos_;
            // Anything but blanks between the closing quote and the comma or line end, as in "a"x,
            // marks the value damaged.
            if (pos_ < n && bytes_[pos_] != ',' && !IsLineEnd(bytes_[pos_])) f.damaged = true;
        } else {
            f.damaged = true;
        }
        while (pos_ < n && bytes_[pos_] != ',' && !IsLineEnd(bytes_[pos_])) ++pos_;
    } else {
        const size_t start = pos_;
        while (pos_ < n && bytes_[pos_] != ',' && !IsLineEnd(bytes_[pos_])) ++pos_;
        // Trailing blanks are cut here; leading ones were skipped above.
        size_t end = pos_;
        while (end > start && IsBlank(bytes_[end - 1])) --end;
        f.raw.assign(bytes_, start, end - start);
    }
    // A trailing comma leaves midLine_ set, so "1," at a line end yields 1 and then an empty
    // value.
    midLine_ = pos_ < n && bytes_[pos_] == ',';
    if (midLine_) {
        ++pos_;
    } else {
        SkipLineEnd();
    }
    return f;
}

std::optional<Field> TextReader::NextValue() {
    if (!midLine_) {
        SkipBlankLines();
        if (pos_ >= bytes_.size()) return std::nullopt;
    }
    return ParseField();
}

std::optional<std::string> TextReader::ReadStr() {
    const auto f = NextValue();
    return f ? f->Str() : std::nullopt;
}

std::optional<Line> TextReader::ReadLine() {
    while (midLine_) ParseField();
    SkipBlankLines();
    if (pos_ >= bytes_.size()) return std::nullopt;
    Line line;
    do {
        Field f = ParseField();
        // Fields past kMaxLineFields + 1 are still parsed, so the cursor moves past them, but they
        // are not kept.
        if (line.size() <= kMaxLineFields) line.push_back(std::move(f));
    } while (midLine_);
    return line;
}

// Not const: skipping blank lines moves the cursor, so later reads start at the next value.
bool TextReader::AtEnd() {
    if (midLine_) return false;
    SkipBlankLines();
    return pos_ >= bytes_.size();
}

}  // namespace textfile
