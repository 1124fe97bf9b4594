// "saplomu.ini": the rules, the options, the usage flags and the user patterns, one
// value per line, 68 lines.
#pragma once

#include <filesystem>

#include "settings.h"

namespace saplomu {

inline constexpr std::string_view kIniFileName = "saplomu.ini";

// At start: removes the temporary files of this file and of the win log beside it that a
// killed run left; then the defaults, then every value that reads back valid. A value out of range
// keeps its default; flags of codes that are no tiles become 0; usage flags that leave no draw in a
// hand, or user patterns that are not well formed, are not taken; pattern names are cleaned as
// typed ones are (TrimPatternName).
void ReadIniFile(const std::filesystem::path& file, RuleDat& rule, EnvDat& env);
// Replaces the whole file (one that could not be read is kept as "saplomu.bak.ini"
// first); false when it could not be written.
bool WriteIniFile(const std::filesystem::path& file, const RuleDat& rule, const EnvDat& env);

}  // namespace saplomu
