// Programs keep their files in the folder they work in. Started from the desktop menu (the
// desktop entries pass --desktop), or from a terminal in a folder they cannot write, they
// work in the suite's folder under the user's data directory, shared by all three, so the
// calculator sees the games' logs and a terminal there sees what the menu sees.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ui {

// True when the arguments hold --desktop; it is taken out so the toolkit never sees it.
bool TakeDesktopOption(int& argc, char** argv);

// $XDG_DATA_HOME/mahjong-suite (see DataHome); empty when there is no home.
std::filesystem::path SuiteFolder();

// Where a start left the program and what the user is to be told about it, once.
struct StartFolder {
    enum class Reason { Current, Desktop, CurrentNotWritable };
    Reason reason = Reason::Current;
    std::filesystem::path folder;       // the suite folder, unless Reason::Current
    std::vector<std::string> renamed;   // old files kept beside one of the same name
    std::vector<std::string> notMoved;  // old entries left where they were, with why
    std::string error;  // the suite folder could not be used: still in the current one
};

// With --desktop, or when the current folder cannot be written: moves the first release's
// per-program folders in, makes the suite folder and makes it the current folder.
StartFolder ChooseWorkingFolder(bool desktop);

// ChooseWorkingFolder for a program with its QApplication, telling the user once: in boxes,
// or in watch mode (nobody there to close a box) on stderr, prefixed with `program`. False
// when watch mode has no folder it can write: the program then ends with status 1.
bool EnterWorkingFolder(bool desktop, bool watchMode, const char* program);

// True when the arguments ask for --help (or -h).
bool HelpAsked(int argc, char** argv);

}  // namespace ui
