// Which win log the calculator loads: the one of the last game played, watched or not.
#include "dravelo/model/last_game_log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "tests/support/temp_folder.h"
#include "winlog/agari_log_writer.h"
#include "winlog/watch_folder.h"

namespace fs = std::filesystem;

namespace {

// The log the test expects: the player's own, the watched game's, or none written.
enum class Log { None, Own, Watched };

struct Case {
    const char* name;
    int ownAge;      // seconds before now the player's log was written; -1: no such file
    int watchedAge;  // the same for the watch folder's log
    Log expected;
};

// Each case runs once for each of the two log sources, so 6 × 2 = 12 runs.
class LastGameLogTest : public ::testing::TestWithParam<std::tuple<Case, winlog::LogSource>> {
  protected:
    void SetUp() override { fs::create_directories(dir_ / winlog::kWatchFolder); }

    // The write time is set back by age seconds from one now_, so the ages compare exactly.
    void Make(const fs::path& file, int age) {
        std::ofstream(file) << "log\r\n";
        fs::last_write_time(file, now_ - std::chrono::seconds(age));
    }

    testsupport::TempFolder folder_;
    const fs::path dir_ = folder_.path();
    // now_ is taken once when the fixture is built, so every file's age is measured from the same
    // moment.
    const fs::file_time_type now_ = fs::file_time_type::clock::now();
};

TEST_P(LastGameLogTest, LoadsTheLogWrittenLast) {
    const auto& [c, source] = GetParam();
    const fs::path own = winlog::AgariLogPath(source, dir_);
    const fs::path watched = winlog::AgariLogPath(source, dir_ / winlog::kWatchFolder);
    if (c.ownAge >= 0) Make(own, c.ownAge);
    if (c.watchedAge >= 0) Make(watched, c.watchedAge);
    // The other game's logs never count.
    const auto other = source == winlog::LogSource::Quorint ? winlog::LogSource::Saplomu
                                                            : winlog::LogSource::Quorint;
    // The other source's log is written in the watch folder with age 0, the newest file of all,
    // yet it must never be chosen.
    Make(winlog::AgariLogPath(other, dir_ / winlog::kWatchFolder), 0);

    const fs::path got = dravelo::LastGameLogPath(source, dir_);
    // A missing file gives the player's own path. A tie also goes to the player's own log, and the
    // watched log wins only when it is strictly newer.
    EXPECT_EQ(got, c.expected == Log::Watched ? watched : own) << c.name;
}

constexpr Case kCases[] = {
    {"no log at all: the player's own name", -1, -1, Log::Own},
    {"only the player's log", 60, -1, Log::Own},
    {"only a watched game's log", -1, 60, Log::Watched},
    {"watched game played last", 600, 60, Log::Watched},
    {"played game last", 60, 600, Log::Own},
    {"written at the same moment", 60, 60, Log::Own},
};

INSTANTIATE_TEST_SUITE_P(Cases, LastGameLogTest,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(winlog::LogSource::Quorint,
                                                              winlog::LogSource::Saplomu)));

}  // namespace
