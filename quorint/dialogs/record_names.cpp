/*
 * Collects the player names that have a record file by scanning the record folder under the given
 * directory for files named with the record prefix, a name and ".csv".
 */
#include "record_names.h"

#include <algorithm>
#include <system_error>

#include "player_name.h"
#include "record_files.h"
#include "textfile/file_ops.h"

namespace quorint {

std::vector<std::string> RecordPlayerNames(const std::filesystem::path& dir) {
    static constexpr std::string_view kPrefix = "成績", kSuffix = ".csv";
    std::vector<std::string> names;
    std::error_code ec;
    // Errors go into ec instead of being thrown; a missing or unreadable folder stops the loop and
    // gives an empty list.
    std::filesystem::directory_iterator it(dir / textfile::FilePath(kRecordFolder), ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::u8string file8 = it->path().filename().u8string();
        const std::string file(file8.begin(), file8.end());
        // The <= rejects a file made only of the prefix and suffix, whose name would be empty.
        if (file.size() <= kPrefix.size() + kSuffix.size() || !file.starts_with(kPrefix) ||
            !file.ends_with(kSuffix))
            continue;
        std::string name =
            file.substr(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size());
        if (PlayerNameValid(name)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace quorint
