/*
 * Picks the newer of a source's win log in the folder and in its watch subfolder.
 */
#include "last_game_log.h"

#include <system_error>

#include "winlog/agari_log_writer.h"
#include "winlog/watch_folder.h"

namespace dravelo {

std::filesystem::path LastGameLogPath(winlog::LogSource source,
                                      const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const fs::path own = winlog::AgariLogPath(source, folder);
    const fs::path watched = winlog::AgariLogPath(source, folder / winlog::kWatchFolder);
    std::error_code ec;
    const fs::file_time_type watchedTime = fs::last_write_time(watched, ec);
    // No watched log returns the own path; a missing or older own log yields the watched one.
    if (ec) return own;
    const fs::file_time_type ownTime = fs::last_write_time(own, ec);
    return ec || watchedTime > ownTime ? watched : own;
}

}  // namespace dravelo
