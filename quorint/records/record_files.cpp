#include "record_files.h"

#include <algorithm>
#include <ctime>
#include <system_error>

#include "textfile/file_ops.h"
#include "textfile/line_reader.h"
#include "textfile/text_writer.h"

namespace quorint {

std::filesystem::path RecordFilePath(const std::filesystem::path& dir, int recManage,
                                     const std::string& userName) {
    const std::string file = recManage == 1 ? "成績共通.csv" : "成績" + userName + ".csv";
    return dir / textfile::FilePath(kRecordFolder) / textfile::FilePath(file);
}

std::string TodayText() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%y/%m/%d", &tm);
    return buf;
}

bool AppendRecordLine(const std::filesystem::path& path, const RecordLine& line) {
    textfile::TextWriter w;
    w.Str(line.Mode).Str(line.Date).Num(line.Rank).Num(line.Places);
    for (int e = 1; e <= 4; ++e) w.Num(line.Points[e]);
    w.Str(line.Best).EndLine();
    return w.Append(path);
}

std::vector<RecordLine> ReadRecordFile(const std::filesystem::path& path) {
    std::vector<RecordLine> out;
    // Room for every line the file can hold, up to years of play, saves the copying and
    // page faults of growing by doubling; a larger file grows past it as usual.
    constexpr uintmax_t kShortestLine = 32, kReserveMax = 200000;
    std::error_code ec;
    const uintmax_t bytes = std::filesystem::file_size(path, ec);
    if (!ec) out.reserve(static_cast<size_t>(std::min(bytes / kShortestLine, kReserveMax)));
    textfile::LineReader reader(path);
    while (auto line = reader.ReadLine()) {
        if (line->size() != 9) continue;
        const auto& f = *line;
        RecordLine r;
        auto mode = f[0].Str();
        auto date = f[1].Str();
        auto rank = f[2].Num<int16_t>();
        auto places = f[3].Num<int32_t>();
        auto best = f[8].Str();
        if (!mode || (*mode != "H" && *mode != "G") || !date || !rank || *rank < 1 || *rank > 4 ||
            !places || *places < 0 || *places > 44444 || !best) {
            continue;
        }
        bool ok = true;
        for (int e = 1; e <= 4 && ok; ++e) {
            const auto p = f[3 + e].Num<int16_t>();
            ok = p.has_value();
            if (ok) r.Points[e] = *p;
        }
        if (!ok) continue;
        r.Mode = *mode;
        r.Date = *date;
        r.Rank = *rank;
        r.Places = *places;
        r.Best = *best;
        out.push_back(std::move(r));
    }
    return out;
}

bool StartHandRecord(const std::filesystem::path& path, const core::Dim<std::string, 4>& names) {
    // An old record that cannot be moved aside is left whole, not written into.
    if (!textfile::MoveToBackup(path, textfile::BackupPathOf(path))) return false;
    textfile::TextWriter w;
    w.Str("半荘No").Str("場局").Str("ツミ棒").Str("立直棒").Str("立直実行");
    for (int e = 1; e <= 4; ++e) w.Str("【" + names[e] + "】");
    w.Str("アガリ者").Str("振込み者").Str("アガリ種類").Str("飜数").EndLine();
    return w.Save(path);
}

bool AppendHandRecord(const std::filesystem::path& path, const HandRecordLine& line) {
    textfile::TextWriter w;
    w.Str(line.SiaiText).Str(line.BaKyoku).Str(line.Tumiboo).Str(line.Reachboo).Str(line.ReachMark);
    for (int e = 1; e <= 4; ++e) w.Num(line.Change[e]);
    w.Str(line.Winner).Str(line.Furikomi).Str(line.Kind).Str(line.Value).EndLine();
    return w.Append(path);
}

}  // namespace quorint
