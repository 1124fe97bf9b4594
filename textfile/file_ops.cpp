#include "textfile/file_ops.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <utility>
#include <vector>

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
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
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

// A temporary file is write-only while it is written and gets the file's own mode once
// it holds the whole new content, so a temporary left by a kill tells which it is.
constexpr mode_t kWritingMode = 0200;

// Opens a temporary file for its lock (read access where the mode allows, else write).
Fd OpenTemp(const fs::path& file) {
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    Fd fd(::open(file.c_str(), O_RDONLY | kFlags));
    if (!fd.ok() && errno == EACCES) fd = Fd(::open(file.c_str(), O_WRONLY | kFlags));
    return fd;
}

// A stale temporary file: a regular file that no running save holds. The returned
// descriptor holds the lock, so another instance's clean-up leaves the file alone.
struct StaleTemp {
    fs::path file;
    Fd fd{-1};
    bool whole = false;  // holds a whole new content
    struct timespec mtime {};
};

std::optional<StaleTemp> OpenStale(const fs::path& file) {
    StaleTemp t;
    t.file = file;
    t.fd = OpenTemp(file);
    struct stat st {};
    if (!t.fd.ok() || ::fstat(t.fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    if (::flock(t.fd.get(), LOCK_EX | LOCK_NB) != 0) return std::nullopt;
    t.whole = (st.st_mode & 07777) != kWritingMode;
    t.mtime = st.st_mtim;
    return t;
}

bool Newer(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

// Creates a temporary file beside the path, locked and write-only until it is whole.
Fd MakeTemp(const fs::path& path, std::string& name) {
    name = TempTemplate(path);
    Fd fd(::mkstemp(name.data()));
    if (!fd.ok()) return fd;
    // Held until the rename, so that another instance's clean-up leaves this file alone.
    ::flock(fd.get(), LOCK_EX | LOCK_NB);
    if (::fchmod(fd.get(), kWritingMode) != 0) {
        ::unlink(name.c_str());
        return Fd(-1);
    }
    return fd;
}

// Gives a written temporary file its mode, then syncs it: from then on it is whole.
bool FinishTemp(int fd, mode_t mode) {
    return ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
}

// Copies a regular file to the backup path through a temporary file, for folders that
// take no hard links.
bool CopyToBackup(const fs::path& path, const fs::path& backup) {
    Fd in(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!in.ok() || ::fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::string tmpName;
    Fd out = MakeTemp(path, tmpName);
    if (!out.ok()) return false;
    bool ok = true;
    char buf[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(in.get(), buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        if (!WriteAll(out.get(), std::string_view(buf, static_cast<size_t>(n)))) {
            ok = false;
            break;
        }
    }
    ok = ok && FinishTemp(out.get(), st.st_mode & 07777) &&
         ::rename(tmpName.c_str(), backup.c_str()) == 0;
    if (!ok) ::unlink(tmpName.c_str());
    return ok;
}

// Makes the backup of an existing file without moving the file: a hard link to it, or
// a copy where the folder takes no links. An older backup is replaced.
bool LinkToBackup(const fs::path& path, const fs::path& backup) {
    if (::unlink(backup.c_str()) != 0 && errno != ENOENT) return false;
    // link(2) does not follow a symlink: a symlink is kept as the symlink itself.
    if (::link(path.c_str(), backup.c_str()) == 0) return true;
    return CopyToBackup(path, backup);
}

bool Replace(const fs::path& path, std::string_view bytes, const fs::path* backup) {
    // Keep the permissions of the file being replaced; a new file, or one behind a
    // symlink, gets the umask's default (mkstemp alone would leave 0600).
    struct stat st {};
    mode_t mode = NewFileMode();
    const bool exists = ::lstat(path.c_str(), &st) == 0;
    if (exists) {
        if (S_ISREG(st.st_mode)) {
            mode = st.st_mode & 07777;
        } else if (!S_ISLNK(st.st_mode)) {
            return Fail(path);
        }
    }
    std::string tmpName;
    Fd fd = MakeTemp(path, tmpName);
    if (!fd.ok()) return Fail(path);
    // The order keeps the name holding the old or the new content at every moment: the
    // new content is whole and synced, the backup is made, and only then is it renamed.
    const bool ready = WriteAll(fd.get(), bytes) && FinishTemp(fd.get(), mode) &&
                       (!backup || !exists || LinkToBackup(path, *backup));
    if (!ready || ::rename(tmpName.c_str(), path.c_str()) != 0) {
        ::unlink(tmpName.c_str());
        return Fail(path);
    }
    fd.Close();  // the data is synced: nothing is left to fail
    SyncFolder(path.parent_path());
    return true;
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
    return Replace(path, bytes, nullptr);
}

bool ReplaceFileKeeping(const fs::path& path, std::string_view bytes, const fs::path& backup) {
    return Replace(path, bytes, &backup);
}

bool AppendToFile(const fs::path& path, std::string_view bytes) {
    // Non-blocking: a FIFO without a reader fails at once instead of waiting for one.
    // Read access only serves the line-boundary check below; a write-only file goes without.
    constexpr int kFlags = O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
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

bool KeepUnreadable(const fs::path& path, const fs::path& backup) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    const bool readable = fd.ok() && ::fstat(fd.get(), &st) == 0 && S_ISREG(st.st_mode) &&
                          static_cast<unsigned long long>(st.st_size) <= kMaxFileBytes;
    if (readable || (::lstat(path.c_str(), &st) != 0 && errno == ENOENT)) return true;
    return LinkToBackup(path, backup) || Fail(path);
}

void RemoveStaleTemps(const fs::path& path) {
    const std::string name = path.filename().native();
    RemoveStaleTempsIn(path.parent_path(), [&name](const std::string& n) { return n == name; });
}

void RemoveStaleTempsIn(const fs::path& folder,
                        const std::function<bool(const std::string& name)>& ours) {
    // The working folder may be large: look at a bounded number of entries.
    constexpr int kMaxEntries = 100000;
    const fs::path dir = folder.empty() ? fs::path(".") : folder;
    std::map<std::string, std::vector<StaleTemp>> byOwner;
    std::error_code ec;
    fs::directory_iterator it(dir, ec), end;
    for (int seen = 0; !ec && it != end; it.increment(ec), ++seen) {
        if (seen >= kMaxEntries) break;
        const fs::path& file = it->path();
        const auto owner = TempOwner(file.filename().native());
        if (!owner || !ours(*owner)) continue;
        if (auto t = OpenStale(file)) byOwner[*owner].push_back(std::move(*t));
    }
    for (auto& [owner, temps] : byOwner) {
        const fs::path target = folder / owner;
        // The file it was to replace is missing: the newest whole temporary file is the
        // newest copy there is, and it goes back in place.
        if (!FileExists(target)) {
            StaleTemp* newest = nullptr;
            for (StaleTemp& t : temps) {
                if (t.whole && (!newest || Newer(t.mtime, newest->mtime))) newest = &t;
            }
            if (newest && ::rename(newest->file.c_str(), target.c_str()) == 0) {
                SyncFolder(folder);
                newest->file.clear();
            }
        }
        for (const StaleTemp& t : temps) {
            if (!t.file.empty()) ::unlink(t.file.c_str());
        }
    }
}

}  // namespace textfile
