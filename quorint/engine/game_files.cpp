/*
 * GameFiles builds every path under Dir, so UseWatchFolder redirects every later record and log by
 * changing only Dir. ReadIniFile runs first: it makes the record folder, clears stale temporaries
 * and loads the settings. StartGame must come before AppendHand and AppendWinLog, because it sets
 * the started flags they check. Each write is skipped while Enabled is false, and every outcome
 * goes through Count, so WriteFailures sums the failures of all files.
 */
#include "game_files.h"

#include <system_error>

#include "kifu_folder.h"
#include "textfile/file_ops.h"
#include "textfile/text_reader.h"
#include "textfile/text_writer.h"
#include "textfile/write_failure.h"
#include "winlog/agari_log_writer.h"
#include "winlog/watch_folder.h"

namespace quorint {

std::filesystem::path GameFiles::PathOf(const char* name) const {
    return Dir / textfile::FilePath(name);
}

void GameFiles::ReadIniFile(Settings& s) const {
    std::error_code ec;
    // The error_code overload keeps a failure from throwing; a missing folder then shows up only
    // when a later write fails.
    std::filesystem::create_directories(PathOf(kRecordFolder), ec);
    for (const char* name : {kIniFile, kHandRecordFile}) textfile::RemoveStaleTemps(PathOf(name));
    textfile::RemoveStaleTemps(WinLogPath());
    SetDefaultIni(s);
    auto reader = textfile::TextReader::Open(PathOf(kIniFile));
    if (!reader) return;
    // Values are read into a copy, and s is replaced only when the whole set passes SettingsValid;
    // a file with an out-of-range value leaves every default in place.
    Settings r = s;
    for (int i = 1; i <= 10; ++i) {
        // A value that cannot be read leaves that field's default, so a short file fills only its
        // leading fields.
        if (auto v = reader->ReadNum<int16_t>()) r.RuleOpt[i] = *v;
    }
    for (int i = 1; i <= 4; ++i) {
        if (auto v = reader->ReadStr()) r.PlyName[i] = *v;
    }
    // An older file ends before the learning aids: they keep their defaults.
    for (int16_t* f : {&r.SiaiSum, &r.GameSpeed, &r.RecManage, &r.PiColor, &r.ShowWaits,
                       &r.ShowFuriten, &r.ShowDora}) {
        if (auto v = reader->ReadNum<int16_t>()) *f = *v;
    }
    if (SettingsValid(r)) s = r;
}

void GameFiles::UseWatchFolder() {
    // Dir changes in place, so a second call would nest another watch subfolder.
    Dir /= winlog::kWatchFolder;
    std::error_code ec;
    std::filesystem::create_directories(Dir, ec);
    // On failure Dir stays redirected; the failure is counted and reported, and the record folder
    // is not made.
    if (!std::filesystem::is_directory(Dir, ec)) {
        Count(false);
        textfile::ReportWriteFailure(Dir);
        return;
    }
    // The record folder is made (or found missing) as in a played game.
    std::filesystem::create_directories(PathOf(kRecordFolder), ec);
    textfile::RemoveStaleTemps(PathOf(kHandRecordFile));
    textfile::RemoveStaleTemps(WinLogPath());
}

void GameFiles::WriteIniFile(const Settings& s) {
    if (!Enabled) return;
    textfile::TextWriter w;
    for (int i = 1; i <= 10; ++i) w.Num(s.RuleOpt[i]).EndLine();
    for (int i = 1; i <= 4; ++i) w.Str(s.PlyName[i]).EndLine();
    for (int16_t v :
         {s.SiaiSum, s.GameSpeed, s.RecManage, s.PiColor, s.ShowWaits, s.ShowFuriten, s.ShowDora})
        w.Num(v).EndLine();
    const auto path = PathOf(kIniFile);
    // If KeepUnreadable fails, the short-circuit skips Save, and one failure is counted for the
    // pair.
    Count(textfile::KeepUnreadable(path, textfile::BackupPathOf(path)) && w.Save(path));
}

void GameFiles::StartGame(const Settings& s) {
    if (!Enabled) return;
    std::error_code ec;
    std::filesystem::create_directories(PathOf(kRecordFolder), ec);
    // These flags stop later appends from adding lines beneath the previous game's header.
    handRecordStarted_ = StartHandRecord(PathOf(kHandRecordFile), s.PlyName);
    winLogStarted_ = winlog::StartQuorintLog(WinLogPath(), s.PlyName, s.Rule(kRuleKuitan));
    Count(handRecordStarted_);
    Count(winLogStarted_);
    // The replacement itself tells the failure handler.
    Kifu.onWrite = [this](const std::filesystem::path&, bool ok) { Count(ok); };
    if (!Kifu.StartGame(PathOf(kKifuFolder))) {
        textfile::ReportWriteFailure(PathOf(kKifuFolder));
        Count(false);
    }
}

void GameFiles::AppendHand(const HandRecordLine& line) {
    if (!Enabled) return;
    // When the record was not started, the append is skipped but still counted as a failure.
    Count(handRecordStarted_ && AppendHandRecord(PathOf(kHandRecordFile), line));
}

std::filesystem::path GameFiles::WinLogPath() const {
    return winlog::AgariLogPath(winlog::LogSource::Quorint, Dir);
}

void GameFiles::AppendWinLog(const winlog::AgariLogRec& rec) {
    if (!Enabled) return;
    Count(winLogStarted_ && winlog::AppendAgariLog(WinLogPath(), rec));
}

void GameFiles::SaveRecord(const Settings& s, const RecordLine& line) {
    if (!Enabled) return;
    // The target file depends on RecManage and the user's name, so changing either one writes to
    // another file.
    Count(AppendRecordLine(RecordFilePath(Dir, s.RecManage, s.PlyName[1]), line));
}

}  // namespace quorint
