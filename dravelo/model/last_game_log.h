// The win log of the last game played. A game writes its log in the working folder, or
// in watch mode in the watch subfolder beside it; the calculator loads whichever of the
// two was written last.
#pragma once

#include <filesystem>

#include "winlog/agari_log_rec.h"

namespace dravelo {

// The newer (by modification time) of <folder>/<log> and <folder>/watch/<log>; the
// player's own when neither is newer or only it exists (empty folder: the working folder).
std::filesystem::path LastGameLogPath(winlog::LogSource source,
                                      const std::filesystem::path& folder = {});

}  // namespace dravelo
