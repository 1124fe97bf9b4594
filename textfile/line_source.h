// Reads a file one line at a time, for files that grow without bound (a player's
// records over years): memory stays at one bounded line, whatever the file size.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace textfile {

// Far beyond any line the programs write; a longer line is not one of theirs.
inline constexpr size_t kMaxLineBytes = 4096;

class LineSource {
  public:
    // No source when the path is missing, unreadable or not a regular file (a FIFO
    // planted under the name cannot hang the program).
    static std::optional<LineSource> Open(const std::filesystem::path& path);

    LineSource(LineSource&& other) noexcept;
    LineSource& operator=(LineSource&&) = delete;
    LineSource(const LineSource&) = delete;
    ~LineSource();

    // The next line's bytes without its CR LF (or lone LF); a line longer than
    // kMaxLineBytes is skipped whole. False at the end of the file or on a read error.
    bool Next(std::string& line);

  private:
    explicit LineSource(int fd) : fd_(fd) {}
    bool Fill();

    int fd_ = -1;
    std::string buf_;
    size_t pos_ = 0;
    bool eof_ = false;
};

}  // namespace textfile
