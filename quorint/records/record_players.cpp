/*
 * Lists the player names taken from record file names in a folder, and builds a file path back
 * from a name. RecordPlayerFile reverses the name extraction done in RecordPlayers.
 */
#include "record_players.h"

#include <algorithm>
#include <string_view>
#include <system_error>

#include "textfile/file_ops.h"

namespace quorint {
namespace {

constexpr std::string_view kPrefix = "成績";
constexpr std::string_view kSuffix = ".csv";

}  // namespace

std::vector<std::string> RecordPlayers(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // Any error, including a missing folder, ends the loop and keeps the names found so far.
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::u8string u8 = it->path().filename().u8string();
        // The UTF-8 bytes are copied unchanged, so the prefix and suffix are compared byte for
        // byte.
        const std::string file(u8.begin(), u8.end());
        // The strict size check skips "成績.csv", whose name part would be empty.
        if (file.size() <= kPrefix.size() + kSuffix.size() || !file.starts_with(kPrefix) ||
            !file.ends_with(kSuffix)) {
            continue;
        }
        names.push_back(file.substr(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size()));
    }
    // Sorts by byte value, not by any locale order.
    std::sort(names.begin(), names.end());
    return names;
}

std::filesystem::path RecordPlayerFile(const std::filesystem::path& folder,
                                       const std::string& name) {
    return folder / textfile::FilePath(std::string(kPrefix) + name + std::string(kSuffix));
}

}  // namespace quorint
