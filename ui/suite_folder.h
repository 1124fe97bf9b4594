// The three programs are one suite and meet in one working folder: started from the desktop
// menu (or from a folder they cannot write), they all work in $XDG_DATA_HOME/mahjong-suite.
// The first release gave each program a folder of its own; those are moved in once.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ui {

inline constexpr char kSuiteFolderName[] = "mahjong-suite";

// The per-program folders of the first release, the games first: their own logs keep
// their names when the calculator's folder holds a copy of one.
inline constexpr const char* kProgramFolderNames[] = {"quorint", "saplomu", "dravelo"};

// $XDG_DATA_HOME, or ~/.local/share when that is unset or not absolute; empty when there
// is no home either.
std::filesystem::path DataHome();

// What moving the old folders did: the files that had to take another name because the
// suite folder already held one of theirs (paths relative to the suite folder), and the
// entries that could not be moved (they stay where they were).
struct FolderMove {
    std::vector<std::string> renamed;
    std::vector<std::string> failed;
};

// Moves every entry of dataHome/<program> into `suite` (made if missing), merging
// sub-folders, never overwriting: a file whose name is taken is kept beside it as
// "<stem>.<program><ext>" (with a number when that is taken too). An emptied old folder
// is removed; a symlinked one is left alone.
FolderMove MoveProgramFolders(const std::filesystem::path& dataHome,
                              const std::filesystem::path& suite);

// True when a file can be made in `dir` (checked by making and removing one, so that
// read-only mounts and the super-user's view are both right).
bool FolderWritable(const std::filesystem::path& dir);

}  // namespace ui
