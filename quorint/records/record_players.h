// The players whose record files lie in the records folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quorint {

// The names of the regular files "成績" + name + ".csv" of the folder (the common file
// gives "共通"), sorted by name; empty when the folder is missing.
std::vector<std::string> RecordPlayers(const std::filesystem::path& folder);

// The record file of a listed name.
std::filesystem::path RecordPlayerFile(const std::filesystem::path& folder,
                                       const std::string& name);

}  // namespace quorint
