/*
 * Writes the win logs. Each start call builds its header line in a TextWriter and saves it through
 * StartLog, which keeps the previous log as the backup. Each record is packed into its 45 numbers,
 * followed by the label as a text field, and appended as one line.
 */
#include "winlog/agari_log_writer.h"

#include "textfile/file_ops.h"
#include "textfile/text_writer.h"
#include "winlog/agari_log_fields.h"

namespace winlog {
namespace {

bool StartLog(const std::filesystem::path& file, textfile::TextWriter& header) {
    return header.SaveKeeping(file, textfile::BackupPathOf(file));
}

}  // namespace

std::filesystem::path AgariLogPath(LogSource source, const std::filesystem::path& folder) {
    return folder /
           textfile::FilePath(source == LogSource::Quorint ? kQuorintLogName : kSaplomuLogName);
}

bool StartQuorintLog(const std::filesystem::path& file, const Dim<std::string, 4>& plyName,
                     int kuitanFlg) {
    textfile::TextWriter w;
    // The names are written in index order 1 to 4, the order in which the reader puts them back
    // into PlyName.
    for (const auto& name : plyName) w.Str(name);
    w.Num(kuitanFlg).EndLine();
    return StartLog(file, w);
}

bool StartSaplomuLog(const std::filesystem::path& file, int spYakuFlg) {
    textfile::TextWriter w;
    w.Num(spYakuFlg).EndLine();
    return StartLog(file, w);
}

bool AppendAgariLog(const std::filesystem::path& file, const AgariLogRec& rec) {
    textfile::TextWriter w;
    for (const int16_t v : PackAgariLogRec(rec)) w.Num(v);
    w.Str(rec.Midasi).EndLine();
    return w.Append(file);
}

}  // namespace winlog
