// The game's win log when the old one cannot be moved aside or the disk is full: the
// new game's wins must not land under another header, or under none.
#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

#include "checking_view.h"
#include "saplomu/engine/auto_player.h"
#include "textfile/file_ops.h"
#include "textfile/temp_folder.h"
#include "textfile/write_failure.h"
#include "textfile/write_seam.h"
#include "winlog/agari_log_writer.h"

namespace saplomu::testing {
namespace {

using textfile::testing::Slurp;
using textfile::testing::Spit;
using textfile::testing::TempFolder;
namespace fs = std::filesystem;

// Plays one game in the folder; the number of wins it paid.
size_t PlayOneGame(const fs::path& dir) {
    CheckingView view;
    Game g(view, 7);
    view.Attach(&g);
    g.workDir = dir;
    AutoPlayer user(g);
    EXPECT_TRUE(user.PlayGame());
    return view.wins.size();
}

class WinLogFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        textfile::SetWriteFailureHandler([this](const fs::path& p) { told.push_back(p); });
    }
    void TearDown() override {
        textfile::SetWriteFailureHandler({});
        textfile::SetWriteCallForTest(nullptr);
    }
    TempFolder dir;
    fs::path log = winlog::AgariLogPath(winlog::LogSource::Saplomu, dir.path());
    std::vector<fs::path> told;
};

TEST_F(WinLogFileTest, AnOldLogThatCannotBeMovedAsideStaysAsItWas) {
    const std::string old = "1\r\n";
    Spit(log, old);
    fs::create_directories(textfile::BackupPathOf(log) / "x");
    ASSERT_GT(PlayOneGame(dir.path()), 0u);
    EXPECT_EQ(Slurp(log), old);
    EXPECT_EQ(told, std::vector<fs::path>{log});
}

ssize_t DiskFull(int, const void*, size_t) {
    errno = ENOSPC;
    return -1;
}

TEST_F(WinLogFileTest, ALogWithoutItsHeaderGetsNoWins) {
    textfile::SetWriteCallForTest(DiskFull);
    ASSERT_GT(PlayOneGame(dir.path()), 0u);
    EXPECT_FALSE(fs::exists(log));
    EXPECT_EQ(told, std::vector<fs::path>{log});
}

}  // namespace
}  // namespace saplomu::testing
