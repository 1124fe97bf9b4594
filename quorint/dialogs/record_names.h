// The user names that already have a record file ("quorintdat/成績" + name + ".csv"),
// offered by the names dialog. No Qt.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quorint {

// Sorted by name; names that fail the player-name rule are left out.
std::vector<std::string> RecordPlayerNames(const std::filesystem::path& dir);

}  // namespace quorint
