#include "textfile/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace textfile {
namespace fs = std::filesystem;
namespace {

// Writes everything, resuming after a short write or an interrupt.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// What a new file gets from open(2): 0666 less the process's umask. The umask is read
// from /proc; setting it to read it back would briefly open new files to everybody in
// other threads, so that is only the fallback.
mode_t NewFileMode() {
    if (std::FILE* f = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, f) != nullptr) {
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        }
        std::fclose(f);
        if (found) return 0666 & ~static_cast<mode_t>(mask);
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { Close(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }
    bool Close() {
        const bool ok = fd_ < 0 || ::close(fd_) == 0;
        fd_ = -1;
        return ok;
    }

  private:
    int fd_;
};

void SyncFolder(const fs::path& folder) {
    Fd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.ok()) ::fsync(dir.get());  // best effort: the rename itself is what counts
}

}  // namespace

fs::path FilePath(std::string_view utf8) {
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

std::optional<std::string> ReadFileBytes(const fs::path& path, size_t maxBytes) {
    // Non-blocking so that a FIFO planted under the name cannot hang the program.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.ok()) return std::nullopt;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) return std::nullopt;
    // Read at most one byte beyond the limit: the file may grow while we read.
    std::string bytes(static_cast<size_t>(st.st_size) + 1, '\0');
    size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (bytes.size() > maxBytes) return std::nullopt;
            bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
        }
        const ssize_t n = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    if (done > maxBytes) return std::nullopt;
    bytes.resize(done);
    return bytes;
}

bool ReplaceFile(const fs::path& path, std::string_view bytes) {
    const fs::path folder = path.parent_path();
    std::string tmpName = (folder / (path.filename().native() + ".tmpXXXXXX")).native();
    Fd fd(::mkstemp(tmpName.data()));
    if (!fd.ok()) return false;
    // Keep the permissions of the file being replaced; a new file gets the usual ones
    // (mkstemp alone would leave 0600).
    struct stat st {};
    const mode_t mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : NewFileMode();
    const bool written = ::fchmod(fd.get(), mode) == 0 && WriteAll(fd.get(), bytes) &&
                         ::fsync(fd.get()) == 0 && fd.Close();
    if (!written || ::rename(tmpName.c_str(), path.c_str()) != 0) {
        ::unlink(tmpName.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool AppendToFile(const fs::path& path, std::string_view bytes) {
    Fd fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
    if (!fd.ok()) return false;
    return WriteAll(fd.get(), bytes) && fd.Close();
}

fs::path BackupPathOf(const fs::path& path) {
    fs::path backup = path;
    backup.replace_filename(path.stem().native() + ".bak" + path.extension().native());
    return backup;
}

bool MoveToBackup(const fs::path& path, const fs::path& backup) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
    return ::rename(path.c_str(), backup.c_str()) == 0;
}

}  // namespace textfile
