// Reads a text file line by line, each line bounded and none kept after it is returned,
// so a file of any length is read completely in little memory: a player's record file
// grows for years. For files read as records, one line each; files read value by value
// (settings, data files) use TextReader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "textfile/text_reader.h"

namespace textfile {

// Far longer than any line the programs write.
inline constexpr size_t kMaxLineBytes = 64 * 1024;

class LineReader {
  public:
    // Opens a regular file without waiting (a FIFO planted under the name is refused).
    // Reading starts at the byte offset `from` (the start of a line LineStart gave).
    explicit LineReader(const std::filesystem::path& path, uint64_t from = 0);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // False when the file is missing, unreadable or not a regular file.
    bool IsOpen() const { return fd_ >= 0; }

    // The values of the next non-blank line, parsed as TextReader::ReadLine does (a line
    // ends at CR, LF or CR LF). A line longer than kMaxLineBytes comes back as a single
    // damaged value, so it matches no record. No value at the end of the file or after
    // a read error.
    std::optional<Line> ReadLine();
    // The byte offsets in the file where the line last returned starts, and just past it.
    uint64_t LineStart() const { return lineStart_; }
    uint64_t LineEnd() const { return lineEnd_; }

  private:
    bool Fill();

    int fd_ = -1;
    std::string buf_;
    size_t pos_ = 0;         // start of the next line in buf_
    uint64_t bufStart_ = 0;  // the file offset of buf_[0]
    uint64_t lineStart_ = 0, lineEnd_ = 0;
    bool overlong_ = false;  // the open line passed the bound; its start was dropped
    bool atEnd_ = false;     // the file is read to its end, or a read failed
    TextReader parser_{std::string()};
};

}  // namespace textfile
