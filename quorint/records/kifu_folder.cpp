/*
 * Manages the folder of game records by file name alone. NewKifuPath builds a free name from the
 * local time, adding a numeric suffix on a clash. IsKifuName accepts exactly that pattern.
 * KifuFiles lists the matching regular files oldest first, and PruneKifu uses that order to delete
 * the oldest beyond a limit while sparing the running record.
 */
#include "kifu_folder.h"

#include <algorithm>
#include <system_error>

namespace quorint {

std::filesystem::path NewKifuPath(const std::filesystem::path& folder, std::time_t now) {
    std::tm tm{};
    localtime_r(&now, &tm);
    char base[32];
    std::strftime(base, sizeof base, "%Y%m%d-%H%M%S", &tm);
    std::error_code ec;
    for (int n = 1;; ++n) {
        const std::string name =
            std::string(base) + (n == 1 ? "" : "-" + std::to_string(n)) + ".json";
        const auto p = folder / name;
        // symlink_status makes even a dangling link count as a taken name.
        if (!std::filesystem::exists(std::filesystem::symlink_status(p, ec))) return p;
    }
}

bool IsKifuName(const std::string& name) {
    // YYYYMMDD-HHMMSS[-n].json
    if (name.size() < 20 || name.size() > 30 || name.substr(name.size() - 5) != ".json") {
        return false;
    }
    const std::string stem = name.substr(0, name.size() - 5);
    for (size_t i = 0; i < stem.size(); ++i) {
        const char c = stem[i];
        if (i == 8 || (i == 15 && stem.size() > 15)) {
            if (c != '-') return false;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    // A 16-character stem would be a dash with no number. The 30-character limit leaves at most
    // nine suffix digits, which std::stoi in KifuFiles reads within int.
    return stem.size() == 15 || stem.size() > 16;
}

std::vector<std::filesystem::path> KifuFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // Any directory error, a missing folder included, ends the listing with what was read so far.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (IsKifuName(name) && it->is_regular_file(ec)) files.push_back(it->path());
    }
    // Same second: "-2" after the plain name, "-10" after "-9".
    auto key = [](const std::filesystem::path& p) {
        const std::string s = p.stem().string();
        const int n = s.size() > 15 ? std::stoi(s.substr(16)) : 1;
        return std::make_pair(s.substr(0, 15), n);
    };
    std::sort(files.begin(), files.end(),
              [&](const auto& a, const auto& b) { return key(a) < key(b); });
    return files;
}

void PruneKifu(const std::filesystem::path& folder, const std::filesystem::path& running,
               int keep) {
    std::vector<std::filesystem::path> files = KifuFiles(folder);
    std::error_code ec;
    // E.g. 103 files with keep 100 give three removals. The running record is skipped and a failed
    // removal is not counted, so the next oldest is taken instead.
    size_t excess = files.size() > static_cast<size_t>(keep) ? files.size() - keep : 0;
    for (const auto& f : files) {
        if (excess == 0) break;
        if (f.filename() == running.filename()) continue;
        if (std::filesystem::remove(f, ec)) --excess;
    }
}

}  // namespace quorint
