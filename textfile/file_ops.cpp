#include "textfile/file_ops.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "textfile/sys_write.h"
#include "textfile/write_failure.h"

namespace textfile {
namespace fs = std::filesystem;
namespace {

// Writes everything, resuming after a short write or an interrupt. A write that makes
// no progress is a failure, so the loop always ends.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = detail::SysWrite(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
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
    Fd& operator=(Fd&& other) noexcept {
        Close();
        fd_ = std::exchange(other.fd_, -1);
        return *this;
    }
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

bool Fail(const fs::path& path) {
    ReportWriteFailure(path);
    return false;
}

// "NAME.tmpXXXXXX", the name mkstemp gives a temporary file of NAME.
constexpr std::string_view kTempMark = ".tmp";
constexpr size_t kTempRandom = 6;

std::string TempTemplate(const fs::path& path) {
    return path.native() + std::string(kTempMark) + std::string(kTempRandom, 'X');
}

// The NAME of a temporary file name, or nothing.
std::optional<std::string> TempOwner(const std::string& file) {
    const size_t tail = kTempMark.size() + kTempRandom;
    if (file.size() <= tail) return std::nullopt;
    const size_t mark = file.size() - tail;
    if (file.compare(mark, kTempMark.size(), kTempMark) != 0) return std::nullopt;
    for (size_t i = mark + kTempMark.size(); i < file.size(); ++i) {
        const char c = file[i];
        const bool alnum =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!alnum) return std::nullopt;
    }
    return file.substr(0, mark);
}

// Removes a regular file unless a running save holds its lock.
void RemoveIfStale(const fs::path& file) {
    Fd fd(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!fd.ok() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return;
    ::unlink(file.c_str());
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

bool FileExists(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool ReplaceFile(const fs::path& path, std::string_view bytes) {
    // Keep the permissions of the file being replaced; a new file, or one behind a
    // symlink, gets the umask's default (mkstemp alone would leave 0600).
    struct stat st {};
    mode_t mode = NewFileMode();
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISREG(st.st_mode)) {
            mode = st.st_mode & 07777;
        } else if (!S_ISLNK(st.st_mode)) {
            return Fail(path);
        }
    }
    std::string tmpName = TempTemplate(path);
    Fd fd(::mkstemp(tmpName.data()));
    if (!fd.ok()) return Fail(path);
    // Held until the rename, so that another instance's clean-up leaves this file alone.
    ::flock(fd.get(), LOCK_EX | LOCK_NB);
    const bool written =
        ::fchmod(fd.get(), mode) == 0 && WriteAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    if (!written || ::rename(tmpName.c_str(), path.c_str()) != 0) {
        ::unlink(tmpName.c_str());
        return Fail(path);
    }
    fd.Close();  // the data is synced: nothing is left to fail
    SyncFolder(path.parent_path());
    return true;
}

bool AppendToFile(const fs::path& path, std::string_view bytes) {
    // Non-blocking: a FIFO without a reader fails at once instead of waiting for one.
    // Read access only serves the line-boundary check below; a write-only file goes without.
    constexpr int kFlags = O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC;
    Fd fd(::open(path.c_str(), O_RDWR | kFlags, 0666));
    const bool readable = fd.ok();
    if (!readable && errno == EACCES) fd = Fd(::open(path.c_str(), O_WRONLY | kFlags, 0666));
    struct stat st {};
    if (!fd.ok() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return Fail(path);
    const off_t before = st.st_size;
    char last = '\n';
    if (readable && before > 0 && ::pread(fd.get(), &last, 1, before - 1) != 1) return Fail(path);
    std::string repaired;
    if (last != '\n' && last != '\r') {
        repaired.reserve(bytes.size() + 2);
        repaired.append("\r\n").append(bytes);
        bytes = repaired;
    }
    if (!WriteAll(fd.get(), bytes)) {
        // All or nothing: the next append must start on a line of its own. Should even
        // this fail, that append begins with a line end instead (see above).
        [[maybe_unused]] const int cut = ::ftruncate(fd.get(), before);
        return Fail(path);
    }
    return fd.Close() || Fail(path);
}

fs::path BackupPathOf(const fs::path& path) {
    fs::path backup = path;
    backup.replace_filename(path.stem().native() + ".bak" + path.extension().native());
    return backup;
}

bool MoveToBackup(const fs::path& path, const fs::path& backup) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT || Fail(path);
    return ::rename(path.c_str(), backup.c_str()) == 0 || Fail(path);
}

bool KeepUnreadable(const fs::path& path, const fs::path& backup) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    const bool readable = fd.ok() && ::fstat(fd.get(), &st) == 0 && S_ISREG(st.st_mode) &&
                          static_cast<unsigned long long>(st.st_size) <= kMaxFileBytes;
    return readable || MoveToBackup(path, backup);
}

void RemoveStaleTemps(const fs::path& path) {
    const std::string name = path.filename().native();
    RemoveStaleTempsIn(path.parent_path(), [&name](const std::string& n) { return n == name; });
}

void RemoveStaleTempsIn(const fs::path& folder,
                        const std::function<bool(const std::string& name)>& ours) {
    // The working folder may be large: look at a bounded number of entries.
    constexpr int kMaxEntries = 100000;
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end;
    for (int seen = 0; !ec && it != end && seen < kMaxEntries; it.increment(ec), ++seen) {
        const fs::path& file = it->path();
        const auto owner = TempOwner(file.filename().native());
        if (owner && ours(*owner)) RemoveIfStale(file);
    }
}

}  // namespace textfile
