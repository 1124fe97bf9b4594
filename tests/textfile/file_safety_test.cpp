// The writers under a hostile or failing machine: planted FIFOs, short writes, full
// disks, read-only folders and temporary files left by kills.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <vector>

#include "temp_folder.h"
#include "textfile/file_ops.h"
#include "textfile/line_reader.h"
#include "textfile/text_writer.h"
#include "textfile/write_failure.h"
#include "unprivileged.h"
#include "write_seam.h"

namespace textfile {
namespace {

using testing::Slurp;
using testing::Spit;
using testing::TempFolder;
namespace fs = std::filesystem;

// Collects the failures told to the handler while it lives.
class FailureLog {
  public:
    FailureLog() {
        SetWriteFailureHandler([this](const fs::path& p) { paths.push_back(p); });
    }
    ~FailureLog() { SetWriteFailureHandler({}); }
    std::vector<fs::path> paths;
};

// A disk that takes `budget` more bytes and is then full.
size_t budget = 0;
ssize_t FillingDisk(int fd, const void* buf, size_t count) {
    if (budget == 0) {
        errno = ENOSPC;
        return -1;
    }
    const size_t n = std::min(count, budget);
    budget -= n;
    return ::write(fd, buf, n);
}
struct FullDiskAfter {
    explicit FullDiskAfter(size_t bytes) {
        budget = bytes;
        SetWriteCallForTest(FillingDisk);
    }
    ~FullDiskAfter() { SetWriteCallForTest(nullptr); }
};

std::vector<std::string> FirstValues(const fs::path& file) {
    std::vector<std::string> out;
    LineReader rd(file);
    while (auto line = rd.ReadLine()) out.push_back(line->at(0).raw);
    return out;
}

TEST(AppendSafety, NonRegularFilesAreRefusedAtOnce) {
    TempFolder dir;
    FailureLog failures;
    const auto fifo = dir / "log.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(AppendToFile(fifo, "1\r\n"));  // nobody reads: must not wait for a reader
    {
        // With a reader the open would succeed; the file is refused all the same.
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);
        EXPECT_FALSE(AppendToFile(fifo, "1\r\n"));
        char c;
        EXPECT_LE(::read(reader, &c, 1), 0);  // nothing went into the pipe
        ::close(reader);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    fs::create_directory(dir / "folder.csv");
    EXPECT_FALSE(AppendToFile(dir / "folder.csv", "1\r\n"));
    EXPECT_FALSE(AppendToFile("/dev/null", "1\r\n"));
    EXPECT_EQ(failures.paths,
              (std::vector<fs::path>{fifo, fifo, dir / "folder.csv", fs::path("/dev/null")}));
}

TEST(AppendSafety, ShortWriteAtAnyByteLeavesTheFileAsItWas) {
    TempFolder dir;
    const auto file = dir / "成績.csv";
    const std::string record = "\"H\",\"26/12/13\",1,0,30,2,-23,-9,\"満貫\"\r\n";
    struct Case {
        const char* name;
        std::string before;              // the file before the append
        std::vector<std::string> after;  // first values once a later append succeeds
    };
    const Case cases[] = {
        {"whole lines", "\"G\",1\r\n", {"G", "H"}},
        {"empty file", "", {"H"}},
        // A torn line from an older program: the record still starts a line of its own.
        {"torn last line", "\"G\",1\r\n\"H\",\"26/1", {"G", "H", "H"}},
    };
    for (const Case& c : cases) {
        // The torn case writes a line end before the record.
        const bool torn = !c.before.empty() && !c.before.ends_with("\n");
        TextWriter line;
        line.Str("H").Str("26/12/13").Num(1).Num(0).Num(30).Num(2).Num(-23).Num(-9);
        line.Str("満貫").EndLine();
        const size_t whole = line.Bytes().size() + (torn ? 2 : 0);
        for (size_t cut = 0; cut <= whole; ++cut) {
            Spit(file, c.before);
            FailureLog failures;
            bool ok;
            {
                FullDiskAfter disk(cut);
                TextWriter w = line;
                ok = w.Append(file);
            }
            ASSERT_EQ(ok, cut == whole) << c.name << " cut at " << cut;
            if (ok) continue;
            EXPECT_EQ(Slurp(file), c.before) << c.name << " cut at " << cut;
            EXPECT_EQ(failures.paths, std::vector<fs::path>{file}) << c.name;
            ASSERT_TRUE(AppendToFile(file, record)) << c.name;
            EXPECT_EQ(FirstValues(file), c.after) << c.name << " cut at " << cut;
        }
    }
}

TEST(AppendSafety, ReadOnlyFolderFailsAndIsTold) {
    TempFolder dir;
    const auto file = dir / "log.csv";
    Spit(file, "1\r\n");
    ::chmod(file.c_str(), 0644);
    ::chmod(dir.path().c_str(), 0555);
    // Appending to an existing file only needs the file; a new one needs the folder.
    const bool told = testing::RunUnprivileged([&] {
        FailureLog failures;
        const bool refused = !AppendToFile(dir / "new.csv", "1\r\n") &&
                             !ReplaceFile(dir / "new.ini", "1\r\n") && !fs::exists(dir / "new.csv");
        return refused && failures.paths == std::vector<fs::path>{dir / "new.csv", dir / "new.ini"};
    });
    ::chmod(dir.path().c_str(), 0755);
    EXPECT_TRUE(told);
    EXPECT_EQ(Slurp(file), "1\r\n");
}

TEST(ReplaceSafety, NeverWritesThroughASymlinkNorOverAFifo) {
    TempFolder dir;
    const auto target = dir / "elsewhere.txt";
    Spit(target, "keep");
    const auto link = dir / "dravelo.ini";
    fs::create_symlink(target, link);
    ASSERT_TRUE(ReplaceFile(link, "new"));
    EXPECT_EQ(Slurp(target), "keep");
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_EQ(Slurp(link), "new");

    const auto fifo = dir / "saplomu.ini";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    FailureLog failures;
    EXPECT_FALSE(ReplaceFile(fifo, "new"));
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(failures.paths, std::vector<fs::path>{fifo});
}

TEST(ReplaceSafety, FullDiskAtAnyByteKeepsTheOldFileAndNoTemporary) {
    TempFolder dir;
    const auto file = dir / "quorint.ini";
    Spit(file, "old\r\n");
    const std::string bytes = "0\r\n1\r\n\"あなた\"\r\n";
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        FullDiskAfter disk(cut);
        EXPECT_FALSE(ReplaceFile(file, bytes));
        EXPECT_EQ(Slurp(file), "old\r\n");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1) << cut;
    }
}

TEST(ReplaceSafety, SettingsThatCouldNotBeReadAreKeptBeforeReplacing) {
    TempFolder dir;
    const auto ini = dir / "saplomu.ini", bak = dir / "saplomu.bak.ini";
    struct Case {
        const char* name;
        std::function<void()> plant;
        bool kept;
    };
    const Case cases[] = {
        {"readable", [&] { Spit(ini, "1\r\n"); }, false},
        {"missing", [] {}, false},
        {"over the size limit", [&] { Spit(ini, std::string(kMaxFileBytes + 1, '1')); }, true},
        {"a symlink leading nowhere", [&] { fs::create_symlink("gone.ini", ini); }, true},
        {"a symlink loop", [&] { fs::create_symlink("saplomu.ini", ini); }, true},
    };
    for (const Case& c : cases) {
        fs::remove(ini);
        fs::remove(bak);
        c.plant();
        const auto before = fs::is_regular_file(fs::symlink_status(ini)) ? fs::file_size(ini) : 0;
        EXPECT_TRUE(KeepUnreadable(ini, bak)) << c.name;
        EXPECT_EQ(fs::exists(fs::symlink_status(bak)), c.kept) << c.name;
        if (c.kept && !fs::is_symlink(fs::symlink_status(bak))) {
            EXPECT_EQ(fs::file_size(bak), before) << c.name;
        }
    }
    // The backup's name is taken: the unreadable file stays and the save must not go on.
    Spit(ini, std::string(kMaxFileBytes + 1, '1'));
    fs::remove(bak);
    fs::create_directories(bak / "x");
    FailureLog failures;
    EXPECT_FALSE(KeepUnreadable(ini, bak));
    EXPECT_EQ(fs::file_size(ini), kMaxFileBytes + 1);
    EXPECT_EQ(failures.paths, std::vector<fs::path>{ini});
}

// A writer killed at any moment leaves every file whole, line by line, and the next start
// clears the temporary file a kill may have left.
TEST(KillSafety, KilledWritersLeaveWholeLinesAndNoTemporaryAfterStart) {
    TempFolder dir;
    const auto log = dir / "log.csv", ini = dir / "game.ini";
    const std::string record = "\"H\",\"26/12/13\",1,0,30,2,-23,-9,\"満貫\"\r\n";
    std::string settings;
    for (int i = 0; i < 2000; ++i) settings += std::to_string(i) + "\r\n";
    for (int kill = 0; kill < 20; ++kill) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (;;) {
                AppendToFile(log, record);
                ReplaceFile(ini, settings);
            }
        }
        ::usleep(static_cast<useconds_t>(2000 + 1500 * (kill % 7)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        LineReader rd(log);
        while (auto line = rd.ReadLine()) ASSERT_EQ(line->size(), 9u) << "after kill " << kill;
        if (fs::exists(ini)) {
            ASSERT_EQ(Slurp(ini), settings) << "after kill " << kill;
        }
    }
    RemoveStaleTemps(ini);
    for (const auto& e : fs::directory_iterator(dir.path())) {
        EXPECT_TRUE(e.path() == log || e.path() == ini) << e.path();
    }
}

TEST(StaleTemps, OnlyTheProgramsOwnUnheldTemporariesGo) {
    TempFolder dir;
    const auto ini = dir / "dravelo.ini";
    Spit(ini, "settings");
    const std::vector<std::string> stale = {"dravelo.ini.tmpAb12Z9", "dravelo.ini.tmp000000"};
    const std::vector<std::string> kept = {
        "dravelo.ini.tmp12345",    // not a name mkstemp gives
        "dravelo.ini.tmp1234567",  //
        "dravelo.ini.tmp12-456",   //
        "other.ini.tmpAb12Z9",     // another file's
        "dravelo.ini.bak",         //
        "dravelo.ini.tmpHELD00",   // a save in progress holds it
        "dravelo.ini.tmpFOLDER",   // a folder
        "dravelo.ini.tmpLINK00",   // a symlink: the file behind it is not ours
    };
    for (const auto& n : stale) Spit(dir / n, "x");
    for (const auto& n : kept) {
        if (n.ends_with("FOLDER")) {
            fs::create_directory(dir / n);
        } else if (n.ends_with("LINK00")) {
            fs::create_symlink(ini, dir / n);
        } else {
            Spit(dir / n, "x");
        }
    }
    const int held = ::open((dir / "dravelo.ini.tmpHELD00").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    RemoveStaleTemps(ini);
    ::close(held);
    for (const auto& n : stale) EXPECT_FALSE(fs::exists(dir / n)) << n;
    for (const auto& n : kept) EXPECT_TRUE(fs::exists(fs::symlink_status(dir / n))) << n;
    EXPECT_EQ(Slurp(ini), "settings");

    // A folder of files named by the user.
    Spit(dir / "手役.dat.tmpQwErTy", "x");
    Spit(dir / "手役.txt.tmpQwErTy", "x");
    RemoveStaleTempsIn(dir.path(), [](const std::string& n) { return n.ends_with(".dat"); });
    EXPECT_FALSE(fs::exists(dir / "手役.dat.tmpQwErTy"));
    EXPECT_TRUE(fs::exists(dir / "手役.txt.tmpQwErTy"));
}

}  // namespace
}  // namespace textfile
