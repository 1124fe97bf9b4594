// The writers under a hostile or failing machine: planted FIFOs, short writes, full
// disks, read-only folders and temporary files left by kills.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "kill_loop.h"
#include "temp_folder.h"
#include "textfile/file_ops.h"
#include "textfile/line_reader.h"
#include "textfile/text_writer.h"
#include "textfile/write_failure.h"
#include "unprivileged.h"
#include "write_seam.h"

namespace textfile {
namespace {

using testing::KillAtRandom;
using testing::Phase;
using testing::SharedPhase;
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

TEST(AppendSafety, NeverFollowsASymlink) {
    TempFolder dir;
    const auto log = dir / "成績あなた.csv", target = dir / "target.csv";
    struct Case {
        const char* name;
        std::function<void()> plant;
        std::optional<std::string> target;  // the target's content after; nullopt: missing
    };
    const Case cases[] = {
        {"a dangling symlink", [&] { fs::create_symlink(target, log); }, std::nullopt},
        {"a symlink to a file",
         [&] {
             Spit(target, "1\r\n");
             fs::create_symlink(target, log);
         },
         "1\r\n"},
        {"a symlink loop", [&] { fs::create_symlink(log, log); }, std::nullopt},
    };
    for (const Case& c : cases) {
        fs::remove(log);
        fs::remove(target);
        c.plant();
        FailureLog failures;
        EXPECT_FALSE(AppendToFile(log, "2\r\n")) << c.name;
        EXPECT_EQ(failures.paths, std::vector<fs::path>{log}) << c.name;
        EXPECT_TRUE(fs::is_symlink(log)) << c.name;
        EXPECT_EQ(fs::exists(target), c.target.has_value()) << c.name;
        if (c.target) {
            EXPECT_EQ(Slurp(target), *c.target) << c.name;
        }
    }
}

TEST(AppendSafety, ReadOnlyFolderFailsAndIsTold) {
    TempFolder dir;
    const auto file = dir / "log.csv";
    Spit(file, "1\r\n");
    ::chmod(file.c_str(), 0666);
    ::chmod(dir.path().c_str(), 0555);
    // Appending to an existing file only needs the file; a new one needs the folder.
    const bool told = testing::RunUnprivileged(dir.path(), [] {
        FailureLog failures;
        const bool kept = AppendToFile("log.csv", "2\r\n");
        const bool refused = !AppendToFile("new.csv", "1\r\n") &&
                             !ReplaceFile("new.ini", "1\r\n") && !fs::exists("new.csv");
        return kept && refused && failures.paths == std::vector<fs::path>{"new.csv", "new.ini"};
    });
    ::chmod(dir.path().c_str(), 0755);
    EXPECT_TRUE(told);
    EXPECT_EQ(Slurp(file), "1\r\n2\r\n");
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
        const bool there = fs::exists(fs::symlink_status(ini));
        EXPECT_TRUE(KeepUnreadable(ini, bak)) << c.name;
        EXPECT_EQ(fs::exists(fs::symlink_status(bak)), c.kept) << c.name;
        // Kept beside, not moved: the name holds the file until it is replaced.
        EXPECT_EQ(fs::exists(fs::symlink_status(ini)), there) << c.name;
        if (c.kept && !fs::is_symlink(fs::symlink_status(bak))) {
            EXPECT_EQ(fs::file_size(bak), before) << c.name;
        }
    }
    // The backup's name is taken: the unreadable file stays and the save must not go on.
    fs::remove(ini);
    Spit(ini, std::string(kMaxFileBytes + 1, '1'));
    fs::remove(bak);
    fs::create_directories(bak / "x");
    FailureLog failures;
    EXPECT_FALSE(KeepUnreadable(ini, bak));
    EXPECT_EQ(fs::file_size(ini), kMaxFileBytes + 1);
    EXPECT_EQ(failures.paths, std::vector<fs::path>{ini});
}

// A writer killed at any moment leaves every file whole, line by line, and the next start
// clears the temporary file a kill may have left. Kills go on until both kinds of write
// were hit several times: a loop that never killed a write would prove nothing.
TEST(KillSafety, KilledWritersLeaveWholeLinesAndNoTemporaryAfterStart) {
    TempFolder dir;
    const auto log = dir / "log.csv", ini = dir / "game.ini";
    const std::string record = "\"H\",\"26/12/13\",1,0,30,2,-23,-9,\"満貫\"\r\n";
    std::string settings;
    for (int i = 0; i < 20000; ++i) settings += std::to_string(i) + "\r\n";
    SharedPhase phase;
    std::mt19937 rng(7);
    std::map<Phase, int> hits;
    for (int kill = 0; kill < 1000 && (hits[Phase::Appending] < 3 || hits[Phase::Replacing] < 3);
         ++kill) {
        ++hits[KillAtRandom(phase, rng, [&] {
            phase.Set(Phase::Appending);
            AppendToFile(log, record);
            phase.Set(Phase::Replacing);
            ReplaceFile(ini, settings);
            phase.Set(Phase::Between);
        })];
        LineReader rd(log);
        while (auto line = rd.ReadLine()) ASSERT_EQ(line->size(), 9u) << "after kill " << kill;
        if (fs::exists(ini)) {
            ASSERT_EQ(Slurp(ini), settings) << "after kill " << kill;
        }
    }
    EXPECT_GE(hits[Phase::Appending], 3);
    EXPECT_GE(hits[Phase::Replacing], 3);
    RemoveStaleTemps(ini);
    for (const auto& e : fs::directory_iterator(dir.path())) {
        EXPECT_TRUE(e.path() == log || e.path() == ini) << e.path();
    }
}

// A save that keeps a backup, killed at any moment: the name always holds a whole old or
// new content, the backup only ever whole contents, and the next start leaves the name
// as it was with no temporary file.
TEST(KillSafety, AKilledSaveWithABackupNeverLeavesTheNameEmptyOrTorn) {
    TempFolder dir;
    const auto file = dir / "手役.dat", bak = dir / "手役.dat.bak";
    const std::string damaged = "\"cut short\"\r\n";
    std::string a, b;
    for (int i = 0; i < 20000; ++i)
        a += std::to_string(i) + "\r\n", b += std::to_string(-i) + "\r\n";
    const auto whole = [&](const fs::path& p) {
        const std::string s = Slurp(p);
        return s == damaged || s == a || s == b;
    };
    SharedPhase phase;
    std::mt19937 rng(11);
    int midSave = 0, tempsLeft = 0;
    for (int kill = 0; kill < 1000 && (midSave < 10 || tempsLeft < 3); ++kill) {
        Spit(file, damaged);
        bool useA = kill % 2 == 0;
        const Phase at = KillAtRandom(phase, rng, [&] {
            phase.Set(Phase::Replacing);
            ReplaceFileKeeping(file, useA ? a : b, bak);
            phase.Set(Phase::Between);
            useA = !useA;
        });
        midSave += at == Phase::Replacing;
        for (const auto& e : fs::directory_iterator(dir.path())) {
            tempsLeft += e.path().filename().native().find(".tmp") != std::string::npos;
        }
        ASSERT_TRUE(fs::exists(file)) << "after kill " << kill;
        ASSERT_TRUE(whole(file)) << "after kill " << kill;
        if (fs::exists(bak)) {
            ASSERT_TRUE(whole(bak)) << "after kill " << kill;
        }
        const std::string before = Slurp(file);
        RemoveStaleTemps(file);  // the next start
        ASSERT_EQ(Slurp(file), before) << "after kill " << kill;
        for (const auto& e : fs::directory_iterator(dir.path())) {
            ASSERT_TRUE(e.path() == file || e.path() == bak) << e.path();
        }
    }
    EXPECT_GE(midSave, 10);
    EXPECT_GE(tempsLeft, 3);
}

TEST(ReplaceSafety, TheBackupIsMadeWithoutMovingTheFile) {
    TempFolder dir;
    const auto file = dir / "局単位の記録.csv", bak = dir / "局単位の記録.bak.csv";
    struct Case {
        const char* name;
        std::function<void()> plant;  // what is at the name and the backup's name
        bool saved;
        std::string backup;  // the backup's content after the save
    };
    const Case cases[] = {
        {"no file: no backup", [] {}, true, ""},
        {"a file", [&] { Spit(file, "old"); }, true, "old"},
        {"an older backup is replaced",
         [&] {
             Spit(file, "old");
             Spit(bak, "older");
         },
         true, "old"},
        {"the backup's name is a folder",
         [&] {
             Spit(file, "old");
             fs::create_directories(bak / "x");
         },
         false, ""},
    };
    for (const Case& c : cases) {
        fs::remove_all(file);
        fs::remove_all(bak);
        c.plant();
        const bool existed = fs::exists(file);
        FailureLog failures;
        EXPECT_EQ(ReplaceFileKeeping(file, "new", bak), c.saved) << c.name;
        if (c.saved) {
            EXPECT_EQ(Slurp(file), "new") << c.name;
            EXPECT_EQ(fs::exists(bak), existed) << c.name;
            if (existed) {
                EXPECT_EQ(Slurp(bak), c.backup) << c.name;
            }
        } else {
            EXPECT_EQ(Slurp(file), "old") << c.name;
            EXPECT_EQ(failures.paths, std::vector<fs::path>{file}) << c.name;
        }
        for (const auto& e : fs::directory_iterator(dir.path())) {
            EXPECT_TRUE(e.path() == file || e.path() == bak) << c.name << " left " << e.path();
        }
    }
    // A full disk: the old file stays under its name and the older backup is untouched.
    Spit(file, "old");
    fs::remove_all(bak);
    Spit(bak, "older");
    {
        FullDiskAfter disk(1);
        EXPECT_FALSE(ReplaceFileKeeping(file, "new", bak));
    }
    EXPECT_EQ(Slurp(file), "old");
    EXPECT_EQ(Slurp(bak), "older");
}

TEST(StaleTemps, AWholeTemporaryGoesBackWhenItsFileIsMissing) {
    TempFolder dir;
    const auto ini = dir / "saplomu.ini";
    // A temporary file that a kill left while it was still being written is write-only;
    // a whole one has the file's own mode.
    const auto plant = [&](const std::string& name, const std::string& bytes, mode_t mode,
                           int ageSeconds) {
        Spit(dir / name, bytes);
        ::chmod((dir / name).c_str(), mode);
        const auto t = fs::file_time_type::clock::now() - std::chrono::seconds(ageSeconds);
        fs::last_write_time(dir / name, t);
    };
    struct Case {
        const char* name;
        std::function<void()> plant;
        std::optional<std::string> after;  // the file after the start; nullopt: missing
    };
    const Case cases[] = {
        {"a whole temporary", [&] { plant("saplomu.ini.tmpAAAAAA", "new", 0644, 5); }, "new"},
        {"a torn temporary", [&] { plant("saplomu.ini.tmpAAAAAA", "ne", 0200, 5); }, std::nullopt},
        {"the newest whole one wins",
         [&] {
             plant("saplomu.ini.tmpAAAAAA", "older", 0644, 50);
             plant("saplomu.ini.tmpBBBBBB", "newer", 0600, 5);
             plant("saplomu.ini.tmpCCCCCC", "torn", 0200, 1);
         },
         "newer"},
        {"the file is there: temporaries go",
         [&] {
             Spit(ini, "current");
             plant("saplomu.ini.tmpAAAAAA", "new", 0644, 5);
         },
         "current"},
    };
    for (const Case& c : cases) {
        for (const auto& e : fs::directory_iterator(dir.path())) fs::remove(e.path());
        c.plant();
        RemoveStaleTemps(ini);
        EXPECT_EQ(fs::exists(ini), c.after.has_value()) << c.name;
        if (c.after) {
            EXPECT_EQ(Slurp(ini), *c.after) << c.name;
        }
        for (const auto& e : fs::directory_iterator(dir.path())) {
            EXPECT_EQ(e.path(), ini) << c.name;
        }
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
