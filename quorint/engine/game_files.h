// The files a game reads and writes, under one folder: the settings, the win log,
// the per-hand record and the 成績 records. Write failures are silent.
#pragma once

#include <filesystem>

#include "record_files.h"
#include "rule_opt.h"
#include "winlog/agari_log_rec.h"

namespace quorint {

inline constexpr const char* kIniFile = "quorint.ini";

class GameFiles {
  public:
    std::filesystem::path Dir = ".";
    bool Enabled = true;
    int WriteFailures = 0;
    std::filesystem::path LastFailed;  // the file of the latest failed write

    std::filesystem::path PathOf(const char* name) const;

    // Creates "quorintdat" when missing, then reads the settings; anything missing,
    // damaged or out of range gives the defaults.
    void ReadIniFile(Settings& s) const;
    void WriteIniFile(const Settings& s);

    // A new game: the per-hand record and the win log start anew (old ones kept as backups).
    void StartGame(const Settings& s);
    void AppendHand(const HandRecordLine& line);
    void AppendWinLog(const winlog::AgariLogRec& rec);
    std::filesystem::path WinLogPath() const;
    void SaveRecord(const Settings& s, const RecordLine& line);

  private:
    void Count(bool ok, const std::filesystem::path& file) {
        if (ok) return;
        ++WriteFailures;
        LastFailed = file;
    }
};

}  // namespace quorint
