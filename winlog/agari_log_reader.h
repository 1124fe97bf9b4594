// The calculator's side of the win log: the header and every valid record.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "winlog/agari_log_rec.h"

namespace winlog {

// More wins than any game can log; lines beyond are not read.
inline constexpr size_t kMaxAgariLogRecs = 10000;

struct AgariLog {
    // Quorint: the header's names (empty when not a readable quoted text);
    // Saplomu: "あなた", "ＣＯＭ".
    Dim<std::string, 4> PlyName;
    // Quorint: 食いタン 0/1; Saplomu: the special-yaku rule 0/1. 0 when unreadable.
    int16_t RuleFlg = 0;
    std::vector<AgariLogRec> Recs;  // the valid records in file order
    int SkipCnt = 0;                // record lines skipped as invalid
};

// Reads the log of the given game. The first line is the header; every further line is
// a record, read line by line, kept only when it has exactly 46 values (45 bare numbers and a
// quoted label) that make a valid record (IsValidAgariLogRec). A missing or unreadable file gives
// no records.
AgariLog ReadAgariLog(LogSource source, const std::filesystem::path& file);

}  // namespace winlog
