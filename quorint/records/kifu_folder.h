// The folder of kept game records: new names by date and time, and the last games kept.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace quorint {

inline constexpr const char* kKifuFolder = "quorintlog";
inline constexpr int kKifuKeep = 100;

// "20261213-083000.json" by local time; a name already taken gets "-2", "-3", ...
std::filesystem::path NewKifuPath(const std::filesystem::path& folder, std::time_t now);
// True for the names NewKifuPath gives.
bool IsKifuName(const std::string& name);
// The records of a folder, oldest first (their names sort by date and time).
std::vector<std::filesystem::path> KifuFiles(const std::filesystem::path& folder);
// Removes the oldest records until keep remain; never removes `running`.
void PruneKifu(const std::filesystem::path& folder, const std::filesystem::path& running,
               int keep = kKifuKeep);

}  // namespace quorint
