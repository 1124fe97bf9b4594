// Programs keep their files in the current folder. Started from the desktop menu (the
// desktop entries pass --desktop), a program first moves into a folder of its own under
// the user's data directory, so the menu and a terminal in that folder see the same
// settings and records.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ui {

// True when the arguments hold --desktop; it is taken out so the toolkit never sees it.
bool TakeDesktopOption(int& argc, char** argv);

// $XDG_DATA_HOME/<name>, or ~/.local/share/<name> when that is unset or not absolute;
// empty when there is no home either.
std::filesystem::path DesktopDataFolder(std::string_view name);

// Creates the folder if needed and makes it the current folder. On failure the current
// folder stays and `error` says why.
bool EnterDesktopDataFolder(std::string_view name, std::string& error);

// The same for a program with its QApplication: a failure is shown in a warning box and
// the program goes on in the current folder.
void EnterDesktopDataFolderOrWarn(std::string_view name);

// True when the arguments ask for --help (or -h).
bool HelpAsked(int argc, char** argv);

}  // namespace ui
