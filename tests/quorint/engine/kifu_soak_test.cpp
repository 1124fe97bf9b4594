// Self-play games recorded and replayed: every hand replays to the scores the game had
// at its end and to the changes of the per-hand record, with 136 tiles at every step.
#include <gtest/gtest.h>

#include <map>

#include "auto_player.h"
#include "kifu_folder.h"
#include "kifu_replay.h"
#include "record_files.h"
#include "table_fixture.h"
#include "tests/support/temp_folder.h"
#include "textfile/file_ops.h"
#include "textfile/text_reader.h"

namespace quorint::test {
namespace {

// The changes of each line of the per-hand record, by player name.
std::vector<std::map<std::string, int32_t>> HandRecordChanges(const std::filesystem::path& p) {
    std::vector<std::map<std::string, int32_t>> out;
    auto r = textfile::TextReader::Open(p);
    if (!r) return out;
    std::vector<std::string> names;
    while (auto line = r->ReadLine()) {
        if (names.empty()) {
            // Header: five labels, then the four names as "【name】", then four labels.
            for (int e = 0; e < 4; ++e) {
                const std::string n = line->at(5 + e).Str().value_or("");
                const std::string open = "【", close = "】";
                names.push_back(n.substr(open.size(), n.size() - open.size() - close.size()));
            }
            continue;
        }
        std::map<std::string, int32_t> m;
        for (int e = 0; e < 4; ++e) m[names[e]] = line->at(5 + e).Num<int32_t>().value_or(-1);
        out.push_back(m);
    }
    return out;
}

TEST(KifuSoak, TwoHundredHanchanReplayToTheirScores) {
    testsupport::TempFolder folder;
    long hanchan = 0, handsChecked = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        TestScreen screen;
        Game g(screen, seed);
        g.Files.Dir = folder.path();
        g.Set.PlyName[1] = "テスト";
        g.Set.PlyName[2] = "一郎";
        g.Set.PlyName[3] = "二郎";
        g.Set.PlyName[4] = "三郎";
        g.Set.SiaiSum = 5;
        // The scores at every hand's end, by name.
        std::vector<std::map<std::string, int32_t>> ends;
        g.HandObserver = [&](const Game& gm) {
            std::map<std::string, int32_t> m;
            for (int s = 1; s <= 4; ++s) m[gm.Ply[s].Name] = gm.Ply[s].Score;
            ends.push_back(m);
        };
        AutoPlayer user(g);
        g.StartGame();
        user.PlayGame();
        ASSERT_EQ(g.Files.WriteFailures, 0);
        hanchan += g.SiaiNo;

        const KifuRead read = ReadKifuFile(g.Files.Kifu.Path());
        ASSERT_EQ(read.error, "") << "seed " << seed;
        ASSERT_EQ(read.game.Hanchan.size(), 5u);
        KifuReplay replay(read.game);
        ASSERT_EQ(replay.Error(), "") << "seed " << seed;
        const auto changes = HandRecordChanges(folder / textfile::FilePath(kHandRecordFile));
        ASSERT_EQ(changes.size(), ends.size());
        ASSERT_EQ(static_cast<size_t>(replay.HandCount()), ends.size());
        size_t n = 0;
        for (const KifuHanchan& h : read.game.Hanchan) {
            for (const KifuHand& hand : h.Hands) {
                std::map<std::string, int32_t> end, change;
                const std::string e = PlayKifuHand(h, hand, [&](const ReplayTable& t) {
                    ASSERT_EQ(t.TileCount(), 136);
                    if (!t.Over) return;
                    for (int s = 0; s < 4; ++s) end[h.Names[s]] = t.Seat[s].Score;
                });
                ASSERT_EQ(e, "");
                const auto& r = hand.Result;
                for (int s = 0; s < 4; ++s) {
                    int32_t d = r.Delta[s];
                    for (const KifuWin& w : r.Wins) d += w.Delta[s];
                    change[h.Names[s]] = d;
                }
                EXPECT_EQ(end, ends[n]) << "seed " << seed << " hand " << n;
                EXPECT_EQ(change, changes[n]) << "seed " << seed << " hand " << n;
                ++n;
                if (HasFailure()) return;
            }
        }
        handsChecked += static_cast<long>(n);
    }
    EXPECT_EQ(hanchan, 200);
    EXPECT_GT(handsChecked, 200 * 6);
    // Every game kept, each in its own file.
    EXPECT_EQ(KifuFiles(folder.path() / kKifuFolder).size(), 40u);
}

}  // namespace
}  // namespace quorint::test
