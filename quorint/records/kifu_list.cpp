/*
 * Builds the entries of the record chooser from the record files of a folder, newest first. Each
 * entry gets the time taken from its file name, the players and the number of hanchan. It also
 * gets the last hanchan's final scores, which come from replaying its last hand through
 * KifuReplay::FinalScores. A file that cannot be read, or that holds no hanchan, keeps only its
 * path, date and error.
 */
#include "kifu_list.h"

#include <algorithm>

#include "kifu_folder.h"
#include "kifu_log.h"
#include "kifu_replay.h"

namespace quorint {

std::vector<KifuListEntry> ListKifu(const std::filesystem::path& folder) {
    std::vector<KifuListEntry> list;
    const auto files = KifuFiles(folder);
    for (auto it = files.rbegin(); it != files.rend(); ++it) {
        KifuListEntry e;
        e.Path = *it;
        const std::string s = it->stem().string();  // YYYYMMDD-HHMMSS[-n]
        e.Date = s.substr(0, 4) + "/" + s.substr(4, 2) + "/" + s.substr(6, 2) + " " +
                 s.substr(9, 2) + ":" + s.substr(11, 2) + ":" + s.substr(13, 2);
        const KifuRead read = ReadKifuFile(*it);
        e.Error = read.error;
        if (e.Error.empty() && read.game.Hanchan.empty()) e.Error = "局のデータがありません";
        if (e.Error.empty()) {
            const KifuHanchan& first = read.game.Hanchan.front();
            const KifuHanchan& last = read.game.Hanchan.back();
            e.Names = first.Names;
            e.Hanchan = static_cast<int>(read.game.Hanchan.size());
            const auto scores = KifuReplay::FinalScores(last);
            for (int s = 0; s < 4; ++s) {
                // Scores follow the first hanchan's seat order: each first-hanchan name is looked
                // up in the last hanchan, e.g. if the last hanchan seats that name at 2, scores[2]
                // is used; a name not found falls back to the same seat index.
                const auto at = std::find(last.Names.begin(), last.Names.end(), first.Names[s]);
                e.Scores[s] = at == last.Names.end() ? scores[s] : scores[at - last.Names.begin()];
            }
        }
        list.push_back(std::move(e));
    }
    return list;
}

}  // namespace quorint
