// A player's record of ten years for the record benchmarks: 100,000 lines, games of
// three hanchan (an "H" line per hanchan, then the "G" line), written as the game
// writes them.
#pragma once

#include <filesystem>

namespace bench {

// Writes "成績あなた.csv" into the folder and returns its path.
std::filesystem::path WriteLongRecord(const std::filesystem::path& dir);

}  // namespace bench
