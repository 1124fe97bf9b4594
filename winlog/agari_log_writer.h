// The games' side of the win log. A game starts a new log when a new game starts and
// appends one record per settled win; failures are silent to the user (the game goes
// on), but reported here.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "winlog/agari_log_rec.h"

namespace winlog {

inline constexpr std::string_view kQuorintLogName = "Quorintアガリ.csv";
inline constexpr std::string_view kSaplomuLogName = "Saplomuアガリ.csv";

// The log of a game in a folder (empty: the working folder).
std::filesystem::path AgariLogPath(LogSource source, const std::filesystem::path& folder = {});

// Start a new log: an existing log becomes the backup (".bak" before the extension,
// replacing an older backup), then the header line is written. When the old log cannot
// be kept as the backup it is left as it is and false is returned.
// Quorint header: the four names in player-index order (1 the user) and 食いタン 0/1.
bool StartQuorintLog(const std::filesystem::path& file, const Dim<std::string, 4>& plyName,
                     int kuitanFlg);
// Saplomu header: the special-yaku rule 0/1.
bool StartSaplomuLog(const std::filesystem::path& file, int spYakuFlg);

// Appends one record line with a single write.
bool AppendAgariLog(const std::filesystem::path& file, const AgariLogRec& rec);

}  // namespace winlog
