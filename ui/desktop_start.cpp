#include "desktop_start.h"

#include <QString>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "messages.h"

namespace ui {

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

std::filesystem::path DesktopDataFolder(std::string_view name) {
    namespace fs = std::filesystem;
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        const fs::path base(xdg);
        if (base.is_absolute()) return base / fs::path(name);
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home || !fs::path(home).is_absolute()) return {};
    return fs::path(home) / ".local" / "share" / fs::path(name);
}

bool EnterDesktopDataFolder(std::string_view name, std::string& error) {
    const std::filesystem::path dir = DesktopDataFolder(name);
    if (dir.empty()) {
        error = "no home folder (HOME and XDG_DATA_HOME are unset)";
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!ec) std::filesystem::current_path(dir, ec);
    if (ec) {
        error = dir.string() + ": " + ec.message();
        return false;
    }
    return true;
}

void EnterDesktopDataFolderOrWarn(std::string_view name) {
    std::string error;
    if (EnterDesktopDataFolder(name, error)) return;
    Warn(nullptr, QStringLiteral("データフォルダを使えません。現在のフォルダを使います。\n") +
                      QString::fromStdString(error));
}

bool HelpAsked(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
    return false;
}

}  // namespace ui
