/*
 * Merges the old per-program folders into the suite folder. MoveProgramFolders hands each
 * program's folder that exists and is not a symlink to MoveInto. MoveInto recurses into
 * sub-folders present on both sides and gives clashing entries a name from FreeName. All calls
 * record renamed and failed entries in the one FolderMove. DataHome picks the base folder from the
 * environment, and FolderWritable probes a folder by making a temporary file.
 */
#include "suite_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace ui {
namespace fs = std::filesystem;

namespace {

// "<stem>.<program><ext>", then "<stem>.<program>2<ext>", … : the first free name.
fs::path FreeName(const fs::path& taken, const std::string& program) {
    const std::string stem = taken.stem().string(), ext = taken.extension().string();
    // For a taken "notes.txt" and program "quorint", this tries "notes.quorint.txt", then
    // "notes.quorint2.txt", and so on. Because symlink_status is used, a dangling link counts as
    // taken.
    for (int n = 1;; ++n) {
        const std::string suffix = n == 1 ? program : program + std::to_string(n);
        fs::path candidate = taken.parent_path() / (stem + "." + suffix + ext);
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
    }
}

void MoveInto(const fs::path& from, const fs::path& to, const fs::path& suite,
              const std::string& program, FolderMove& result) {
    std::error_code ec;
    fs::create_directories(to, ec);
    if (ec) {
        result.failed.push_back(from.string() + ": " + ec.message());
        return;
    }
    // Entries are collected before any is moved, so the renames do not disturb the directory
    // iteration.
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(it->path());
    if (ec) {
        result.failed.push_back(from.string() + ": " + ec.message());
        return;
    }
    for (const fs::path& entry : entries) {
        const fs::path target = to / entry.filename();
        const fs::file_status source = fs::symlink_status(entry, ec);
        const fs::file_status existing = fs::symlink_status(target, ec);
        // Only a directory meeting a directory is merged. A file meeting a directory, or any other
        // taken name, goes under a free name instead.
        if (fs::is_directory(source) && fs::is_directory(existing)) {
            MoveInto(entry, target, suite, program, result);
            continue;
        }
        fs::path dest = target;
        if (fs::exists(existing)) {
            dest = FreeName(target, program);
            result.renamed.push_back(fs::relative(dest, suite, ec).string());
        }
        fs::rename(entry, dest, ec);
        if (ec) result.failed.push_back(entry.string() + ": " + ec.message());
    }
    fs::remove(from, ec);  // only when emptied
}

}  // namespace

fs::path DataHome() {
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        const fs::path base(xdg);
        if (base.is_absolute()) return base;
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home || !fs::path(home).is_absolute()) return {};
    return fs::path(home) / ".local" / "share";
}

FolderMove MoveProgramFolders(const fs::path& dataHome, const fs::path& suite) {
    FolderMove result;
    for (const char* program : kProgramFolderNames) {
        const fs::path old = dataHome / program;
        std::error_code ec;
        if (!fs::is_directory(fs::symlink_status(old, ec))) continue;
        MoveInto(old, suite, suite, program, result);
    }
    return result;
}

bool FolderWritable(const fs::path& dir) {
    std::string name = (dir / ".write-check-XXXXXX").string();
    // mkstemp replaces the XXXXXX in place, which is why the name is kept in a mutable string.
    const int fd = mkstemp(name.data());
    if (fd < 0) return false;
    close(fd);
    unlink(name.c_str());
    return true;
}

}  // namespace ui
