/*
 * Writes and reads the 成績 files, one comma-separated line per game or hanchan, and the per-hand
 * record with its header. AppendRecordLine writes nine fields in the order ParseRecordLine reads
 * them, and ReadRecordFile keeps only the lines that parse. StartHandRecord writes the header
 * whose columns AppendHandRecord then fills, so the two must keep the same column order.
 */
#include "record_files.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <string_view>
#include <system_error>

#include "textfile/file_ops.h"
#include "textfile/line_reader.h"
#include "textfile/text_writer.h"

namespace quorint {

std::filesystem::path RecordFilePath(const std::filesystem::path& dir, int recManage,
                                     const std::string& userName) {
    // A recManage of 1 selects the one file shared by all players; any other value selects a file
    // named after the user.
    const std::string file = recManage == 1 ? "成績共通.csv" : "成績" + userName + ".csv";
    return dir / textfile::FilePath(kRecordFolder) / textfile::FilePath(file);
}

std::string TodayText() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    // localtime_r is the POSIX form that fills the caller's tm rather than a shared static one.
    localtime_r(&t, &tm);
    char buf[16];
    // The eight characters and the terminator fit in the 16-byte buffer.
    std::strftime(buf, sizeof buf, "%y/%m/%d", &tm);
    return buf;
}

bool AppendRecordLine(const std::filesystem::path& path, const RecordLine& line) {
    textfile::TextWriter w;
    // The fields are mode, date, rank, places, four points and the best hand: nine fields, the
    // count ParseRecordLine requires.
    w.Str(line.Mode).Str(line.Date).Num(line.Rank).Num(line.Places);
    for (int e = 1; e <= 4; ++e) w.Num(line.Points[e]);
    w.Str(line.Best).EndLine();
    return w.Append(path);
}

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "yy/mm/dd" with a real month and a day 01-31.
bool IsRecordDate(std::string_view d) {
    if (d.size() != 8 || d[2] != '/' || d[5] != '/') return false;
    for (size_t i : {0, 1, 3, 4, 6, 7}) {
        if (!IsDigit(d[i])) return false;
    }
    const int month = (d[3] - '0') * 10 + (d[4] - '0');
    const int day = (d[6] - '0') * 10 + (d[7] - '0');
    // The day is checked only against 1-31, not against the length of the month.
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// Five digits, each a place 1-4 or 0 for an unplayed hanchan.
bool IsPlacesField(int32_t places) {
    // 44444 is the largest value whose five digits are each at most 4; a smaller value passes as
    // if padded with leading zeros, for example 340.
    if (places < 0 || places > 44444) return false;
    for (; places > 0; places /= 10) {
        // Any digit above 4 fails, for example the 5 in 12500.
        if (places % 10 > 4) return false;
    }
    return true;
}

}  // namespace

std::optional<RecordLine> ParseRecordLine(const textfile::Line& f) {
    // The nine fields are mode, date, rank, places, four points and the best hand.
    if (f.size() != 9) return std::nullopt;
    RecordLine r;
    auto mode = f[0].Str();
    auto date = f[1].Str();
    auto rank = f[2].Num<int16_t>();
    auto places = f[3].Num<int32_t>();
    auto best = f[8].Str();
    if (!mode || (*mode != "H" && *mode != "G") || !date || !IsRecordDate(*date) || !rank ||
        *rank < 1 || *rank > 4 || !places || !IsPlacesField(*places) || !best) {
        return std::nullopt;
    }
    for (int e = 1; e <= 4; ++e) {
        // Fields 4 to 7 hold the points of entrants 1 to 4, each of which must fit in 16 bits.
        const auto p = f[3 + e].Num<int16_t>();
        if (!p) return std::nullopt;
        r.Points[e] = *p;
    }
    r.Mode = std::move(*mode);
    r.Date = std::move(*date);
    r.Rank = *rank;
    r.Places = *places;
    r.Best = std::move(*best);
    return r;
}

std::vector<RecordLine> ReadRecordFile(const std::filesystem::path& path) {
    std::vector<RecordLine> out;
    // Room for every line the file can hold, up to years of play, saves the copying and
    // page faults of growing by doubling; a larger file grows past it as usual.
    constexpr uintmax_t kShortestLine = 32, kReserveMax = 200000;
    std::error_code ec;
    const uintmax_t bytes = std::filesystem::file_size(path, ec);
    // A 64,000-byte file reserves room for 2,000 lines; when the size cannot be read, nothing is
    // reserved.
    if (!ec) out.reserve(static_cast<size_t>(std::min(bytes / kShortestLine, kReserveMax)));
    textfile::LineReader reader(path);
    while (auto line = reader.ReadLine()) {
        if (auto r = ParseRecordLine(*line)) out.push_back(std::move(*r));
    }
    return out;
}

bool StartHandRecord(const std::filesystem::path& path, const core::Dim<std::string, 4>& names) {
    textfile::TextWriter w;
    w.Str("半荘No").Str("場局").Str("ツミ棒").Str("立直棒").Str("立直実行");
    // The four player columns sit between the stick columns and the winner, matching where
    // AppendHandRecord writes Change.
    for (int e = 1; e <= 4; ++e) w.Str("【" + names[e] + "】");
    w.Str("アガリ者").Str("振込み者").Str("アガリ種類").Str("飜数").EndLine();
    // An old record that cannot be kept as the backup is left whole, not written into.
    return w.SaveKeeping(path, textfile::BackupPathOf(path));
}

bool AppendHandRecord(const std::filesystem::path& path, const HandRecordLine& line) {
    textfile::TextWriter w;
    w.Str(line.SiaiText).Str(line.BaKyoku).Str(line.Tumiboo).Str(line.Reachboo).Str(line.ReachMark);
    for (int e = 1; e <= 4; ++e) w.Num(line.Change[e]);
    w.Str(line.Winner).Str(line.Furikomi).Str(line.Kind).Str(line.Value).EndLine();
    return w.Append(path);
}

}  // namespace quorint
