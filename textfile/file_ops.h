// Whole-file operations under the programs' files: bounded reading, atomic
// replacement, appending one line, and keeping a backup.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace textfile {

// No file of the programs comes near this; anything larger is not theirs.
inline constexpr size_t kMaxFileBytes = 4 * 1024 * 1024;

// A path from a UTF-8 name (file names are UTF-8 on disk); relative paths are
// taken from the working folder.
std::filesystem::path FilePath(std::string_view utf8);

// The bytes of a regular file; empty when it is missing, unreadable, not a regular
// file or larger than maxBytes.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path,
                                         size_t maxBytes = kMaxFileBytes);

// Replaces the file with these bytes, or leaves the old file untouched: the bytes go
// to a temporary file in the same folder, are synced, and the temporary file is
// renamed over the target. False when that failed.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// Appends the bytes (a whole line) with one write, creating the file when missing.
// False when the file could not be opened or the write failed.
bool AppendToFile(const std::filesystem::path& path, std::string_view bytes);

// "Quorintアガリ.csv" -> "Quorintアガリ.bak.csv": ".bak" before the extension. (A data
// file keeps its backup as "NAME.dat.bak" instead, which the "*.dat" listing skips.)
std::filesystem::path BackupPathOf(const std::filesystem::path& path);

// Renames an existing file to the backup path, replacing an older backup. True when
// there was nothing to keep or the rename succeeded.
bool MoveToBackup(const std::filesystem::path& path, const std::filesystem::path& backup);

}  // namespace textfile
