// The game's files when the machine fights back: planted FIFOs, a backup that cannot be
// made, a full disk, temporary files left by a kill.
#include "game_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <vector>

#include "textfile/file_ops.h"
#include "textfile/temp_folder.h"
#include "textfile/write_failure.h"
#include "textfile/write_seam.h"

namespace quorint {
namespace {

using textfile::testing::Slurp;
using textfile::testing::Spit;
using textfile::testing::TempFolder;
namespace fs = std::filesystem;

// Each test gets its own temporary folder as the files' directory, and every path handed to the
// write-failure handler is collected in `told` in the order it was reported.
class GameFilesTest : public ::testing::Test {
  protected:
    // Dir is set before anything reads or writes, so the ini read and every later file lands in
    // the temporary folder; the ini is read into `scratch` so `set` keeps the defaults and the
    // four names given here.
    void SetUp() override {
        files.Dir = dir.path();
        SetDefaultIni(set);
        set.PlyName[1] = "あなた";
        set.PlyName[2] = "一郎";
        set.PlyName[3] = "二郎";
        set.PlyName[4] = "三郎";
        files.ReadIniFile(scratch);  // makes quorintdat
        // The handler is the only way a test learns which paths failed; the lambda captures this
        // fixture.
        textfile::SetWriteFailureHandler([this](const fs::path& p) { told.push_back(p); });
    }
    // The handler is process-wide, so it is cleared here to keep a lambda that captures a finished
    // fixture from being called by a later test.
    void TearDown() override { textfile::SetWriteFailureHandler({}); }

    fs::path HandRecord() const { return files.PathOf(kHandRecordFile); }
    // The 成績 file written by SaveRecord for the user; the watch-mode test finds the same name
    // under the watch folder.
    fs::path Record() const { return RecordFilePath(dir.path(), 0, "あなた"); }
    // One line into each appended file.
    void AppendEach() {
        // Each append targets a different file, in this order: hand record, win log, record; the
        // tests compare `told` against that order.
        files.AppendHand(HandRecordLine{});
        files.AppendWinLog(winlog::AgariLogRec{});
        RecordLine r;
        r.Mode = "H";
        r.Date = "26/12/13";
        r.Rank = 1;
        files.SaveRecord(set, r);
    }

    TempFolder dir;
    GameFiles files;
    Settings set, scratch;
    std::vector<fs::path> told;
};

// A FIFO with no reader blocks an ordinary open for writing, so without the time limit this test
// could hang instead of failing.
TEST_F(GameFilesTest, AFifoAtAnyAppendedPathFailsPromptly) {
    files.StartGame(set);
    // StartGame may already have made these files, and mkfifo fails on an existing path, so each
    // is removed first.
    for (const fs::path& p : {HandRecord(), files.WinLogPath(), Record()}) {
        fs::remove(p);
        ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
    }
    const auto start = std::chrono::steady_clock::now();
    AppendEach();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(files.WriteFailures, 3);
    EXPECT_EQ(told, (std::vector<fs::path>{HandRecord(), files.WinLogPath(), Record()}));
}

TEST_F(GameFilesTest, OldLogsThatCannotBeMovedAsideGetNoNewLines) {
    Spit(files.WinLogPath(), "\"a\",\"b\",\"c\",\"d\",0\r\n");
    Spit(HandRecord(), "\"old header\"\r\n");
    // A backup name taken by a folder that is not empty: the rename must fail.
    for (const fs::path& p : {files.WinLogPath(), HandRecord()}) {
        // A rename onto a non-empty folder fails, so the old log cannot be moved aside to its
        // backup name.
        fs::create_directories(textfile::BackupPathOf(p) / "x");
    }
    files.StartGame(set);
    AppendEach();
    EXPECT_EQ(Slurp(files.WinLogPath()), "\"a\",\"b\",\"c\",\"d\",0\r\n");
    EXPECT_EQ(Slurp(HandRecord()), "\"old header\"\r\n");
    // `told` below holds only the two start failures, so an append refused after a failed start is
    // counted but not reported a second time.
    EXPECT_EQ(files.WriteFailures, 4);  // two starts and the two appends they stopped
    EXPECT_EQ(told, (std::vector<fs::path>{HandRecord(), files.WinLogPath()}));
    EXPECT_EQ(ReadRecordFile(Record()).size(), 1u);  // the 成績 file is not concerned

    // Once the way is clear the next game starts both anew.
    for (const fs::path& p : {files.WinLogPath(), HandRecord()}) {
        fs::remove_all(textfile::BackupPathOf(p));
    }
    // WriteFailures stays at 4 after this successful start, so StartGame does not reset the count;
    // the old hand record now sits at its backup path.
    files.StartGame(set);
    AppendEach();
    EXPECT_EQ(files.WriteFailures, 4);
    EXPECT_EQ(Slurp(textfile::BackupPathOf(HandRecord())), "\"old header\"\r\n");
}

// Stands in for the write call with the same signature and fails every call as a full disk would.
ssize_t DiskFull(int, const void*, size_t) {
    errno = ENOSPC;
    return -1;
}

TEST_F(GameFilesTest, LogsWithoutAHeaderAreNotWrittenInto) {
    // Only the header writes made by StartGame meet the full disk; the appends afterwards have
    // space again.
    textfile::SetWriteCallForTest(DiskFull);
    files.StartGame(set);
    textfile::SetWriteCallForTest(nullptr);  // space is back
    AppendEach();
    // Neither log is created later, because an append into a log whose header was never written is
    // refused and counted: two start failures plus two refused appends give 4.
    EXPECT_FALSE(fs::exists(files.WinLogPath()));
    EXPECT_FALSE(fs::exists(HandRecord()));
    EXPECT_EQ(files.WriteFailures, 4);
}

// The stale names are the game's own files with a temporary suffix; the kept ones differ by base
// name, by suffix, or are not temporaries at all. The cleanup happens during ReadIniFile.
TEST_F(GameFilesTest, StartRemovesOnlyTheGamesOwnStaleTemporaries) {
    const std::vector<fs::path> stale = {
        files.PathOf("quorint.ini.tmpAbC123"),
        fs::path(files.WinLogPath().native() + ".tmpzzzzzz"),
        fs::path(HandRecord().native() + ".tmp0a0a0a"),
    };
    const std::vector<fs::path> kept = {files.PathOf("saplomu.ini.tmpAbC123"),
                                        files.PathOf("quorint.ini.bak"), Record()};
    for (const auto& p : stale) Spit(p, "x");
    for (const auto& p : kept) Spit(p, "x");
    files.ReadIniFile(scratch);
    for (const auto& p : stale) EXPECT_FALSE(fs::exists(p)) << p;
    for (const auto& p : kept) EXPECT_TRUE(fs::exists(p)) << p;
}

// UseWatchFolder is called before StartGame, so the logs and the record are created under
// dir/watch and nothing is written to the top folder.
TEST_F(GameFilesTest, WatchModeWritesEveryRecordAndLogIntoItsOwnFolder) {
    files.UseWatchFolder();
    files.StartGame(set);
    AppendEach();
    EXPECT_EQ(files.WriteFailures, 0);
    const fs::path watch = dir.path() / "watch";
    EXPECT_TRUE(fs::exists(watch / "Quorintアガリ.csv"));
    EXPECT_TRUE(fs::exists(watch / "局単位の記録.csv"));
    EXPECT_TRUE(fs::exists(RecordFilePath(watch, 0, "あなた")));
    EXPECT_FALSE(fs::exists(dir.path() / "Quorintアガリ.csv"));
    EXPECT_FALSE(fs::exists(dir.path() / "局単位の記録.csv"));
    EXPECT_FALSE(fs::exists(Record()));
}

TEST_F(GameFilesTest, AWatchFolderThatCannotBeMadeIsAWriteFailure) {
    // A plain file already holds the name, so the folder cannot be created; this counts as one
    // failure, reported with the folder's path.
    Spit(dir.path() / "watch", "x");
    files.UseWatchFolder();
    EXPECT_EQ(files.WriteFailures, 1);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told[0], dir.path() / "watch");
}

}  // namespace
}  // namespace quorint
