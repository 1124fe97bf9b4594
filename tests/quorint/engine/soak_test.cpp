// Whole games headless with the computer thinking for every seat: after every action
// the table must account for all 136 tiles and every point, and every record line
// must be written and read back.
#include <gtest/gtest.h>

#include <filesystem>

#include "auto_player.h"
#include "record_files.h"
#include "table_fixture.h"
#include "tests/support/temp_folder.h"
#include "textfile/file_ops.h"
#include "textfile/text_reader.h"
#include "winlog/agari_log_reader.h"
#include "winlog/agari_log_writer.h"

namespace quorint::test {
namespace {

struct SoakCounts {
    long actions = 0, hands = 0, wins = 0, logWins = 0, hanchan = 0, games = 0;
};

// Plays games of the given sizes and checks the table after every action.
SoakCounts Soak(uint64_t seed, const char* rules, std::initializer_list<int> games,
                const std::filesystem::path& dir) {
    SoakCounts n;
    TestScreen screen;
    Game g(screen, seed);
    g.Files.Dir = dir;
    for (int i = 1; i <= 10; ++i) g.Set.RuleOpt[i] = static_cast<int16_t>(rules[i - 1] - '0');
    g.Set.PlyName[1] = "テスト";
    g.Set.PlyName[2] = "一郎";
    g.Set.PlyName[3] = "二郎";
    g.Set.PlyName[4] = "三郎";
    std::string failure;
    g.Observer = [&](const Game& gm) {
        ++n.actions;
        if (!failure.empty()) return;
        failure = gm.CheckTable();
    };
    g.HandObserver = [&](const Game& gm) {
        ++n.hands;
        if (gm.Agari.AgariHNo > 0) {
            ++n.wins;
            n.logWins += gm.Agari.AgariKind != 3;
        }
    };
    AutoPlayer user(g);
    for (int size : games) {
        g.Set.SiaiSum = static_cast<int16_t>(size);
        g.StartGame();
        user.PlayGame();
        EXPECT_FALSE(g.GameRunning());
        EXPECT_EQ(g.SiaiNo, size);
        n.hanchan += size;
        ++n.games;
        if (!failure.empty()) break;
    }
    EXPECT_EQ(failure, "") << "seed " << seed;
    EXPECT_TRUE(screen.thinkErrors.empty()) << screen.thinkErrors.front();
    for (const std::string& text : screen.notices) {
        EXPECT_EQ(text.find("捨て牌エラー"), std::string::npos);
    }
    EXPECT_EQ(g.Files.WriteFailures, 0);
    return n;
}

// Lines of a CP932 file read back value by value: a header of headerFields values,
// then lines of fields values.
long LinesOf(const std::filesystem::path& p, size_t headerFields, size_t fields) {
    auto r = textfile::TextReader::Open(p);
    if (!r) return -1;
    long lines = 0;
    while (auto l = r->ReadLine()) {
        EXPECT_EQ(l->size(), lines == 0 ? headerFields : fields);
        ++lines;
    }
    return lines;
}

class SoakTest : public ::testing::Test {
  protected:
    testsupport::TempFolder folder_;
    const std::filesystem::path dir_ = folder_.path();
};

TEST_F(SoakTest, DefaultRulesTwoHundredHanchan) {
    long hands = 0, hanchan = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        const SoakCounts n = Soak(seed, "0011111120", {5}, dir_);
        hands += n.hands;
        hanchan += n.hanchan;
        // The last game's files: a header and one line per hand, per logged win.
        EXPECT_EQ(LinesOf(dir_ / textfile::FilePath(kHandRecordFile), 13, 13), n.hands + 1);
        // Every win line is read back as a valid record by the calculator's reader.
        const winlog::AgariLog log = winlog::ReadAgariLog(
            winlog::LogSource::Quorint, winlog::AgariLogPath(winlog::LogSource::Quorint, dir_));
        EXPECT_EQ(static_cast<long>(log.Recs.size()), n.logWins);
        EXPECT_EQ(log.SkipCnt, 0);
        EXPECT_EQ(log.PlyName[1], "テスト");
        if (HasFailure()) return;
    }
    EXPECT_EQ(hanchan, 200);
    EXPECT_GT(hands, 200 * 6);
    // Five H lines and one G line per game, all read back.
    const auto recs = ReadRecordFile(RecordFilePath(dir_, 0, "テスト"));
    EXPECT_EQ(recs.size(), 40u * 6);
}

TEST_F(SoakTest, EveryRuleVariantStaysConsistent) {
    // 食いタン, 先付け, no 二飜縛り, no 流し満貫, 連チャン 0/2/3, 飛び, 30000 points.
    const char* variants[] = {"1100010011", "0111120101", "1011131021", "0000000000"};
    uint64_t seed = 100;
    for (const char* rules : variants) {
        for (int k = 0; k < 5; ++k) Soak(++seed, rules, {1, 2}, dir_);
        if (HasFailure()) return;
    }
}

TEST_F(SoakTest, SameSeedSameGame) {
    auto play = [&](uint64_t seed) {
        TestScreen screen;
        Game g(screen, seed);
        g.Files.Enabled = false;
        for (int i = 1; i <= 4; ++i) g.Set.PlyName[i] = "名" + std::to_string(i);
        g.Set.SiaiSum = 2;
        std::vector<int32_t> trace;
        g.HandObserver = [&](const Game& gm) {
            for (int s = 1; s <= 4; ++s) trace.push_back(gm.Ply[s].Score);
        };
        AutoPlayer user(g);
        g.StartGame();
        user.PlayGame();
        return trace;
    };
    const auto a = play(77), b = play(77), c = play(78);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

}  // namespace
}  // namespace quorint::test
