// Whole-file operations under the programs' files: bounded reading, atomic
// replacement, appending one line, and keeping a backup.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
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

// True when anything is at the path, readable or not: a file, a folder, a FIFO, a
// symlink even when it leads nowhere.
bool FileExists(const std::filesystem::path& path);

// Replaces the file with these bytes, or leaves the old file untouched: the bytes go
// to a temporary file in the same folder, are synced, and the temporary file is
// renamed over the target. A symlink at the path is replaced, never written through;
// a folder, FIFO or device there is refused. False when that failed.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// The same, keeping the file being replaced (when there is one) as `backup`, replacing
// an older backup. The backup is a hard link to the old file, or a copy where the folder
// takes no links, made once the new content is synced and before it is renamed over the
// name: at every moment the name holds the old or the new content. When the backup
// cannot be made nothing is replaced.
bool ReplaceFileKeeping(const std::filesystem::path& path, std::string_view bytes,
                        const std::filesystem::path& backup);

// Appends the bytes (whole lines) with one write, creating the file when missing. All or
// nothing: after a short write the file is cut back to its previous length. A file that
// does not end at a line boundary gets a line end first, so a record is never glued to
// a torn one. Anything but a regular file is refused at once, without waiting for a
// reader. False when the file could not be opened or the write failed.
// A symlink at the path is refused, a dangling one included: its target is never made.
bool AppendToFile(const std::filesystem::path& path, std::string_view bytes);

// "Quorintアガリ.csv" -> "Quorintアガリ.bak.csv": ".bak" before the extension. (A data
// file keeps its backup as "NAME.dat.bak" instead, which the "*.dat" listing skips.)
std::filesystem::path BackupPathOf(const std::filesystem::path& path);

// Before a file the program reads back (settings) is replaced: one that is there but
// could not be read (over the size limit, without read permission, a symlink leading
// nowhere) is kept at the backup path (linked or copied; the file itself stays until it
// is replaced), so it is not lost unread. True when the file is readable, missing or kept.
bool KeepUnreadable(const std::filesystem::path& path, const std::filesystem::path& backup);

// Removes the temporary files that ReplaceFile left for this path when the program was
// killed ("NAME.tmpXXXXXX" beside it), unless a running save still holds one. While the
// file itself is missing, the newest temporary file that holds a whole new content is
// the newest copy there is: it is put back in place instead.
void RemoveStaleTemps(const std::filesystem::path& path);
// The same for every file of a folder whose name passes `ours` (the name without the
// temporary suffix), for files saved under names chosen by the user.
void RemoveStaleTempsIn(const std::filesystem::path& folder,
                        const std::function<bool(const std::string& name)>& ours);

}  // namespace textfile
