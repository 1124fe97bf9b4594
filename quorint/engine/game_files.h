// The files a game reads and writes, under one folder: the settings, the win log,
// the per-hand record and the 成績 records. Play goes on after a write failure; each is
// counted and told to textfile's failure handler.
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

    std::filesystem::path PathOf(const char* name) const;

    // At start: creates "quorintdat" when missing, removes the game's own temporary
    // files left by a kill, then reads the settings; anything missing, damaged or out of
    // range gives the defaults.
    void ReadIniFile(Settings& s) const;
    // Watch mode: every record and log from now on goes into the watch subfolder (made
    // when missing; a failure to make it is a write failure). The settings stay as read.
    void UseWatchFolder();
    // Replaces the settings (one that could not be read is kept as "quorint.bak.ini").
    void WriteIniFile(const Settings& s);

    // A new game: the per-hand record and the win log start anew (old ones kept as
    // backups). One that could not be started gets no lines in this game: they would
    // stand under the previous game's header.
    void StartGame(const Settings& s);
    void AppendHand(const HandRecordLine& line);
    void AppendWinLog(const winlog::AgariLogRec& rec);
    std::filesystem::path WinLogPath() const;
    void SaveRecord(const Settings& s, const RecordLine& line);

  private:
    void Count(bool ok) { WriteFailures += !ok; }
    bool handRecordStarted_ = false;
    bool winLogStarted_ = false;
};

}  // namespace quorint
