#include "textfile/line_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace textfile {
namespace {

constexpr size_t kChunk = 64 * 1024;
// A line's bytes before its LF: the text and its CR.
constexpr size_t kMaxRawBytes = kMaxLineBytes + 1;

}  // namespace

std::optional<LineSource> LineSource::Open(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    return LineSource(fd);
}

LineSource::LineSource(LineSource&& other) noexcept
    : fd_(other.fd_), buf_(std::move(other.buf_)), pos_(other.pos_), eof_(other.eof_) {
    other.fd_ = -1;
}

LineSource::~LineSource() {
    if (fd_ >= 0) ::close(fd_);
}

// Moves the unread rest to the front and appends one chunk. False when nothing came.
bool LineSource::Fill() {
    if (eof_) return false;
    buf_.erase(0, pos_);
    pos_ = 0;
    const size_t old = buf_.size();
    buf_.resize(old + kChunk);
    for (;;) {
        const ssize_t n = ::read(fd_, buf_.data() + old, kChunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            eof_ = true;
            buf_.resize(old);
            return false;
        }
        buf_.resize(old + static_cast<size_t>(n));
        return true;
    }
}

bool LineSource::Next(std::string& line) {
    bool tooLong = false;
    for (;;) {
        const char* start = buf_.data() + pos_;
        const size_t left = buf_.size() - pos_;
        const void* nl = std::memchr(start, '\n', left);
        size_t len = nl ? static_cast<size_t>(static_cast<const char*>(nl) - start) : left;
        if (!nl && !eof_ && len <= kMaxRawBytes) {
            Fill();
            continue;
        }
        if (!nl && len > kMaxRawBytes) {
            // Drop what we have of an overlong line and read on to its end.
            tooLong = true;
            pos_ = buf_.size();
            if (Fill()) continue;
            return false;
        }
        if (!nl && len == 0) return false;  // end of file
        pos_ += len + (nl ? 1 : 0);
        if (len > 0 && start[len - 1] == '\r') --len;
        if (tooLong || len > kMaxLineBytes) {
            tooLong = false;
            continue;
        }
        line.assign(start, len);
        return true;
    }
}

}  // namespace textfile
