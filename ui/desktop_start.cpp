/*
 * Chooses the folder a program works in at start and tells the user about it. TakeDesktopOption
 * strips --desktop from argv before the toolkit parses the arguments. EnterWorkingFolder then runs
 * ChooseWorkingFolder, which may create the suite folder, move older per-program folders into it
 * and change the current directory, and reports the outcome once, on stderr in watch mode or in
 * message boxes otherwise. HelpAsked only scans the arguments and changes nothing.
 */
#include "desktop_start.h"

#include <QString>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "messages.h"
#include "suite_folder.h"

namespace ui {
namespace fs = std::filesystem;

// Compacts argv in place, keeping argv[0] and the other arguments in order; e.g. {prog, --desktop,
// -x} becomes {prog, -x} with argc 2, and the terminating null is written again after the last
// kept argument.
bool TakeDesktopOption(int& argc, char** argv) {
    bool found = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--desktop") == 0)
            found = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return found;
}

fs::path SuiteFolder() {
    const fs::path home = DataHome();
    return home.empty() ? fs::path() : home / kSuiteFolderName;
}

// With no --desktop and a writable current folder it returns at once with Reason::Current and an
// empty folder; nothing is created or moved.
StartFolder ChooseWorkingFolder(bool desktop) {
    StartFolder start;
    if (desktop)
        start.reason = StartFolder::Reason::Desktop;
    else if (!FolderWritable("."))
        start.reason = StartFolder::Reason::CurrentNotWritable;
    else
        return start;
    start.folder = SuiteFolder();
    // An empty SuiteFolder means DataHome found no home, so the program stays in the current
    // folder with this error set.
    if (start.folder.empty()) {
        start.error = "no home folder (HOME and XDG_DATA_HOME are unset)";
        return start;
    }
    std::error_code ec;
    fs::create_directories(start.folder, ec);
    // Old folders are moved and the directory changed only once the suite folder exists; a failed
    // create or change of directory leaves its message in ec.
    if (!ec) {
        FolderMove moved = MoveProgramFolders(DataHome(), start.folder);
        start.renamed = std::move(moved.renamed);
        start.notMoved = std::move(moved.failed);
        fs::current_path(start.folder, ec);
    }
    if (ec) start.error = start.folder.string() + ": " + ec.message();
    return start;
}

namespace {

QString Lines(const std::vector<std::string>& items) {
    QString text;
    for (const std::string& s : items) text += QStringLiteral("\n") + QString::fromStdString(s);
    return text;
}

void Print(const char* program, const std::string& line) {
    std::fprintf(stderr, "%s: %s\n", program, line.c_str());
}

void TellOnStderr(const StartFolder& start, const char* program) {
    // The move is mentioned only when there was no error, since with an error the program is still
    // in the current folder.
    if (start.reason == StartFolder::Reason::CurrentNotWritable && start.error.empty())
        Print(program, "the current folder cannot be written; working in " + start.folder.string());
    for (const std::string& name : start.renamed)
        Print(program, "an older file was kept beside one of the same name as " + name);
    for (const std::string& entry : start.notMoved) Print(program, "could not move " + entry);
    if (!start.error.empty()) Print(program, "cannot use the data folder " + start.error);
}

// An error replaces the not-writable notice because the program did not move; the renamed and
// not-moved lists are shown either way.
void TellInBoxes(const StartFolder& start) {
    if (!start.error.empty()) {
        Warn(nullptr, QStringLiteral("データフォルダを使えません。現在のフォルダを使います。\n") +
                          QString::fromStdString(start.error));
    } else if (start.reason == StartFolder::Reason::CurrentNotWritable) {
        Notice(nullptr, QStringLiteral("現在のフォルダには書き込めません。\n"
                                       "設定と記録は次のフォルダに保存します。\n") +
                            QString::fromStdString(start.folder.string()));
    }
    if (!start.renamed.empty()) {
        Notice(nullptr, QStringLiteral("以前のフォルダのファイルを次のフォルダに移しました。\n") +
                            QString::fromStdString(start.folder.string()) +
                            QStringLiteral("\n同じ名前のファイルがあったため、"
                                           "次のファイルは別の名前で残しています。") +
                            Lines(start.renamed));
    }
    if (!start.notMoved.empty())
        Warn(nullptr, QStringLiteral("以前のフォルダから移せなかったものがあります。") +
                          Lines(start.notMoved));
}

}  // namespace

bool EnterWorkingFolder(bool desktop, bool watchMode, const char* program) {
    const StartFolder start = ChooseWorkingFolder(desktop);
    // Watch mode shows no boxes and fails the start on a folder error; with a window the program
    // carries on in the current folder after the warning.
    if (watchMode) {
        TellOnStderr(start, program);
        return start.error.empty();
    }
    TellInBoxes(start);
    return true;
}

bool HelpAsked(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
    return false;
}

}  // namespace ui
