// The 成績 record files and the per-hand record "局単位の記録.csv".
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/dim.h"
#include "textfile/text_reader.h"

namespace quorint {

// One line of a 成績 file: "H" for a hanchan, "G" for a game.
struct RecordLine {
    std::string Mode;
    std::string Date;  // "yy/mm/dd"
    int16_t Rank = 0;
    int32_t Places = 0;
    core::Dim<int16_t, 4> Points;  // by entrant
    std::string Best;
};

inline constexpr const char* kRecordFolder = "quorintdat";
inline constexpr const char* kHandRecordFile = "局単位の記録.csv";

// "quorintdat/成績共通.csv" or "quorintdat/成績" + name + ".csv", under dir.
std::filesystem::path RecordFilePath(const std::filesystem::path& dir, int recManage,
                                     const std::string& userName);
// Today as "yy/mm/dd".
std::string TodayText();

// Appends one line; a failure is silent and reported by the return value only.
bool AppendRecordLine(const std::filesystem::path& path, const RecordLine& line);
// One line of a record file when it is valid (nine values, mode H or G, a "yy/mm/dd"
// date, numbers in range).
std::optional<RecordLine> ParseRecordLine(const textfile::Line& line);
// The valid lines of a record file (nine values, mode H or G, a "yy/mm/dd" date,
// numbers in range); others are skipped. Read line by line, with no limit on the
// file's size.
std::vector<RecordLine> ReadRecordFile(const std::filesystem::path& path);

struct HandRecordLine {
    std::string SiaiText;          // "１半荘"
    std::string BaKyoku;           // "東二局"
    std::string Tumiboo;           // "０本場"
    std::string Reachboo;          // "１本"
    std::string ReachMark;         // "{-R--}"
    core::Dim<int32_t, 4> Change;  // by entrant
    std::string Winner;
    std::string Furikomi;
    std::string Kind;  // "ロン", "ツモ", "流局"
    std::string Value;
};

// Starts the per-hand record anew (the old one is kept as a backup) with its header.
// False when the old one could not be kept as the backup (it is then left as it was) or the
// header could not be written: the game must not append to it.
bool StartHandRecord(const std::filesystem::path& path, const core::Dim<std::string, 4>& names);
bool AppendHandRecord(const std::filesystem::path& path, const HandRecordLine& line);

}  // namespace quorint
