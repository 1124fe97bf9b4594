/*
 * Tests the file operations on real files in a fresh TempFolder. The operations are writing a file
 * in full, appending, reading with a size limit, and saving while keeping the previous content
 * under a backup name. Many checks list the folder with Names afterwards, to prove that a write, a
 * failed write or a backup left no temporary file behind. One test lowers the process file-size
 * limit to make a write fail partway and then checks that the old content survived.
 */
#include "textfile/file_ops.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "temp_folder.h"

namespace textfile {
namespace {

using testing::Slurp;
using testing::Spit;
using testing::TempFolder;
namespace fs = std::filesystem;

// The names are sorted so that comparisons do not depend on the order the directory iterator
// returns.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FilePath, KeepsUtf8NamesAsTheyAre) {
    TempFolder dir;
    // The name passed through FilePath must come back byte for byte in the directory listing.
    ASSERT_TRUE(ReplaceFile(dir / FilePath("Quorintアガリ.csv"), "x"));
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"Quorintアガリ.csv"});
}

TEST(ReplaceFile, WritesAndReplacesLeavingNoTemporaryFile) {
    TempFolder dir;
    const auto file = dir / "a.ini";
    ASSERT_TRUE(ReplaceFile(file, "old\r\n"));
    ASSERT_TRUE(ReplaceFile(file, "new\r\n"));
    EXPECT_EQ(Slurp(file), "new\r\n");
    // Only the target name remains after two replacements, so no temporary file is left behind.
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"a.ini"});
}

TEST(ReplaceFile, KeepsThePermissionsOfTheReplacedFile) {
    TempFolder dir;
    const auto file = dir / "a.ini";
    Spit(file, "old");
    // Owner read and write only is not the usual default for a new file, so keeping it shows that
    // ReplaceFile copied the old mode.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(ReplaceFile(file, "new"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(ReplaceFile, FailedWriteLeavesTheOldFileIntact) {
    TempFolder dir;
    const auto file = dir / "dravelo.ini";
    Spit(file, "old contents\r\n");
    // A file-size limit makes the write itself fail (also for root, unlike permissions).
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // The 1024-byte soft limit is far below the 100000 bytes written, so the write fails partway.
    small.rlim_cur = 1024;
    // Ignoring SIGXFSZ makes writing past the limit return an error instead of the signal's
    // default action ending the test process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool ok = ReplaceFile(file, std::string(100000, 'x'));
    // The limit and the handler are restored before any EXPECT, so later tests run without them.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    EXPECT_EQ(Slurp(file), "old contents\r\n");
    // The failed write also left no temporary file next to the old one.
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"dravelo.ini"});
}

TEST(ReplaceFile, FailsWhereNoFileCanBeMade) {
    TempFolder dir;
    // A missing parent folder is not created.
    EXPECT_FALSE(ReplaceFile(dir / "missing" / "a.dat", "x"));
    fs::create_directory(dir / "taken");  // a folder where the file should go
    EXPECT_FALSE(ReplaceFile(dir / "taken", "x"));
    // Both failures left nothing beside the folder that blocked the name.
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"taken"});
}

TEST(AppendToFile, CreatesThenAppends) {
    TempFolder dir;
    const auto file = dir / "log.csv";
    ASSERT_TRUE(AppendToFile(file, "1\r\n"));
    ASSERT_TRUE(AppendToFile(file, "2\r\n"));
    EXPECT_EQ(Slurp(file), "1\r\n2\r\n");
    // Appending does not create a missing parent folder either.
    EXPECT_FALSE(AppendToFile(dir / "missing" / "log.csv", "1\r\n"));
}

TEST(ReadFileBytes, RefusesWhatIsNoOrdinaryFile) {
    TempFolder dir;
    Spit(dir / "ten", "0123456789");
    EXPECT_EQ(ReadFileBytes(dir / "ten", 10), std::optional<std::string>("0123456789"));
    // The limit is inclusive: a 10-byte file passes with limit 10 and is refused with limit 9.
    EXPECT_FALSE(ReadFileBytes(dir / "ten", 9));  // over the limit
    EXPECT_EQ(ReadFileBytes(dir / "ten"), std::optional<std::string>("0123456789"));
    Spit(dir / "empty", "");
    EXPECT_EQ(ReadFileBytes(dir / "empty"), std::optional<std::string>(""));
    EXPECT_FALSE(ReadFileBytes(dir / "missing"));
    // A folder is refused even though the path exists.
    EXPECT_FALSE(ReadFileBytes(dir.path()));
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    // Opening a FIFO for reading would normally wait for a writer; the test passes only if
    // ReadFileBytes returns without blocking.
    EXPECT_FALSE(ReadFileBytes(dir / "fifo"));  // and does not hang
}

TEST(Backup, NameHasBakBeforeTheExtension) {
    EXPECT_EQ(BackupPathOf(FilePath("Quorintアガリ.csv")), FilePath("Quorintアガリ.bak.csv"));
    EXPECT_EQ(BackupPathOf(fs::path("dir") / FilePath("局単位の記録.csv")),
              fs::path("dir") / FilePath("局単位の記録.bak.csv"));
    // With no extension, .bak is appended to the whole name.
    EXPECT_EQ(BackupPathOf("noext"), fs::path("noext.bak"));
}

TEST(Backup, KeepsTheOldFileReplacingAnOlderBackup) {
    TempFolder dir;
    const auto file = dir / "Saplomu.csv";
    const auto backup = BackupPathOf(file);
    // With no file yet, the save succeeds without making a backup.
    EXPECT_TRUE(ReplaceFileKeeping(file, "first", backup));  // nothing to keep
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"Saplomu.csv"});

    Spit(backup, "older");
    Spit(file, "current");
    ASSERT_TRUE(ReplaceFileKeeping(file, "next", backup));
    EXPECT_EQ(Slurp(file), "next");
    // The older backup is overwritten by the content that was current just before the save.
    EXPECT_EQ(Slurp(backup), "current");

    Spit(file, "data");
    // Any backup path can be given; it need not follow the BackupPathOf naming.
    ASSERT_TRUE(ReplaceFileKeeping(file, "saved", dir / "NAME.dat.bak"));
    EXPECT_EQ(Slurp(dir / "NAME.dat.bak"), "data");
}

}  // namespace
}  // namespace textfile
