// The kept game records of a folder, for choosing one to replay.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quorint {

struct KifuListEntry {
    std::filesystem::path Path;
    std::string Date;                  // "2026/12/13 08:30:00" from the file name
    std::array<std::string, 4> Names;  // of the first hanchan, its seat order
    std::array<int32_t, 4> Scores{};   // after the last hand, by the names above
    int Hanchan = 0;
    std::string Error;  // the reason a record cannot be replayed; empty when it can
};

// Newest first.
std::vector<KifuListEntry> ListKifu(const std::filesystem::path& folder);

}  // namespace quorint
