/*
 * Reads a regular file chunk by chunk into a buffer that keeps only the line not yet returned, and
 * parses each line with a reused TextReader; bufStart_ grows by every byte erased, so positions in
 * the buffer map to file offsets.
 */
#include "textfile/line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace textfile {
namespace {
constexpr size_t kChunk = 64 * 1024;
}  // namespace

LineReader::LineReader(const std::filesystem::path& path, uint64_t from)
    : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)), bufStart_(from) {
    struct stat st {};
    // A FIFO opens without blocking and is then refused like anything else that is not a regular
    // file; a failed seek to `from` also leaves the reader closed.
    if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) ||
                     ::lseek(fd_, static_cast<off_t>(from), SEEK_SET) < 0)) {
        ::close(fd_);
        fd_ = -1;
    }
}

LineReader::~LineReader() {
    if (fd_ >= 0) ::close(fd_);
}

// Appends the next chunk of the file; false at its end or on an error.
bool LineReader::Fill() {
    if (fd_ < 0 || atEnd_) return false;
    const size_t old = buf_.size();
    buf_.resize(old + kChunk);
    ssize_t n;
    do {
        n = ::read(fd_, buf_.data() + old, kChunk);
    } while (n < 0 && errno == EINTR);
    // A read error ends reading the same way the file's end does.
    buf_.resize(old + static_cast<size_t>(n > 0 ? n : 0));
    atEnd_ = n <= 0;
    return !atEnd_;
}

std::optional<Line> LineReader::ReadLine() {
    for (;;) {
        size_t end = buf_.find_first_of("\r\n", pos_);
        while (end == std::string::npos) {
            // Keep only the open line, and not even that once it passes the bound.
            buf_.erase(0, pos_);
            bufStart_ += pos_;
            pos_ = 0;
            if (buf_.size() > kMaxLineBytes) {
                overlong_ = true;
                bufStart_ += buf_.size();
                buf_.clear();
            }
            // Only the bytes Fill appends need searching, because the kept ones hold no line end.
            const size_t scanned = buf_.size();
            if (!Fill()) {
                if (buf_.empty() && !overlong_) return std::nullopt;
                end = buf_.size();  // a last line without a line end
                break;
            }
            end = buf_.find_first_of("\r\n", scanned);
        }
        const std::string_view text(buf_.data() + pos_, end - pos_);
        lineStart_ = bufStart_ + pos_;
        pos_ = std::min(end + 1, buf_.size());
        lineEnd_ = bufStart_ + pos_;
        const bool overlong = overlong_ || text.size() > kMaxLineBytes;
        overlong_ = false;
        if (overlong) return Line{Field{.raw = {}, .quoted = false, .damaged = true}};
        parser_.Reset(text);
        // For CR LF the LF starts an empty line, which the parser finds blank, so the loop moves
        // on to the next line.
        if (auto line = parser_.ReadLine()) return line;
    }
}

}  // namespace textfile
