/*
 * Reads a game's win log for the calculator. The first line fills the names and the rule flag.
 * Each later line becomes a record only if it parses and passes IsValidAgariLogRec; bad lines are
 * counted in SkipCnt and the read goes on. A faulty header never rejects the log; it just leaves
 * the defaults.
 */
#include "winlog/agari_log_reader.h"

#include "textfile/line_reader.h"
#include "winlog/agari_log_check.h"
#include "winlog/agari_log_fields.h"

namespace winlog {
namespace {

int16_t ReadFlag(const textfile::Field& f) {
    const auto v = f.Num<int16_t>();
    // A missing, non-numeric or out-of-range flag, such as 2, reads as 0.
    return v && (*v == 0 || *v == 1) ? *v : 0;
}

void ReadHeader(const textfile::Line& line, LogSource source, AgariLog& log) {
    if (source == LogSource::Saplomu) {
        // A Saplomu header with any other number of values is ignored, leaving RuleFlg 0.
        if (line.size() == 1) log.RuleFlg = ReadFlag(line[0]);
        return;
    }
    // A Quorint header of the wrong length leaves both the names and the flag at their defaults.
    if (line.size() != 5) return;
    for (int i = 1; i <= 4; ++i) {
        if (line[i - 1].quoted) log.PlyName[i] = line[i - 1].Str().value_or("");
    }
    log.RuleFlg = ReadFlag(line[4]);
}

std::optional<AgariLogRec> ReadRec(const textfile::Line& line, LogSource source) {
    if (line.size() != kAgariLogNums + 1) return std::nullopt;
    AgariLogNums nums{};
    for (int i = 0; i < kAgariLogNums; ++i) {
        const auto v = line[i].Num<int16_t>();
        if (!v) return std::nullopt;
        nums[i] = *v;
    }
    // A label must be quoted: a line cut short after its last comma ends in an empty
    // bare value instead.
    const textfile::Field& label = line[kAgariLogNums];
    auto midasi = label.quoted ? label.Str() : std::nullopt;
    if (!midasi) return std::nullopt;
    AgariLogRec rec = UnpackAgariLogRec(nums, std::move(*midasi));
    if (!IsValidAgariLogRec(rec, source)) return std::nullopt;
    return rec;
}

}  // namespace

AgariLog ReadAgariLog(LogSource source, const std::filesystem::path& file) {
    AgariLog log;
    if (source == LogSource::Saplomu) {
        log.PlyName[1] = "あなた";
        log.PlyName[2] = "ＣＯＭ";
    }
    textfile::LineReader reader(file);
    if (const auto header = reader.ReadLine()) ReadHeader(*header, source, log);
    // Only valid records count toward the limit, so skipped lines never stop the read early;
    // reading stops at kMaxAgariLogRecs records or the end of the file.
    while (log.Recs.size() < kMaxAgariLogRecs) {
        const auto line = reader.ReadLine();
        if (!line) break;
        if (auto rec = ReadRec(*line, source)) {
            log.Recs.push_back(std::move(*rec));
        } else {
            ++log.SkipCnt;
        }
    }
    return log;
}

}  // namespace winlog
