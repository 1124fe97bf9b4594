/*
 * These tests check the data files, which hold ten hand records each in a dravelodat folder, the
 * rule for valid data names, and the ini file. Each FilesTest changes into a fresh work folder
 * inside a temporary folder. Paths such as "dravelodat/x.dat" therefore land there, and
 * "../outside.dat" is a file next to the work folder that must stay untouched. Several tests plant
 * damaged, oversized, symlinked or unreadable files. They then check that a save keeps what did
 * not read back as a .bak, restores it when the write fails, and never writes through a link. They
 * also check that a start removes only stale temporary files.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "dravelo/model/data_file.h"
#include "dravelo/model/dravelo_ini.h"
#include "entry_helper.h"
#include "tests/support/temp_folder.h"
#include "textfile/file_ops.h"
#include "textfile/kill_loop.h"
#include "textfile/unprivileged.h"
#include "textfile/write_failure.h"

namespace dravelo {
namespace {

namespace fs = std::filesystem;

// Each test runs in a fresh working folder, as the program does.
class FilesTest : public ::testing::Test {
  protected:
    // The old path is kept so TearDown can leave the temporary folder before it is removed.
    void SetUp() override {
        old_ = fs::current_path();
        fs::create_directories(dir_ / "work");
        fs::current_path(dir_ / "work");
    }
    void TearDown() override { fs::current_path(old_); }
    // Files are written and read in binary so that CRLF line ends and arbitrary bytes pass through
    // unchanged.
    static void WriteBytes(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    static std::string ReadBytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // A record with a closed count of 3 and four tsumi sticks, so it differs from the default
    // HandRec{} in every comparison.
    static HandRec SomeRec(const char* comment) {
        HandRec r;
        r.Comment = comment;
        r.Rows[11].Closed = 3;
        r.Tumiboo = 4;
        return r;
    }
    testsupport::TempFolder folder_;
    // Members are initialised in declaration order, so folder_ exists before dir_ reads its path.
    const fs::path dir_ = folder_.path();
    fs::path old_;
};

TEST(DataNameTest, NameRule) {
    // At most 15 characters are allowed: the 15-letter name passes and the 16-letter one fails.
    // Full-width letters, digits and hiragana pass. Dots, underscores, spaces, slashes and
    // half-width katakana fail, as does a character outside CP932.
    const std::pair<const char*, bool> cases[] = {
        {"abc123", true},
        {"ＡＢＣ１２３", true},
        {"なまえ１２", true},
        {"a", true},
        {"abcdefghijklmno", true},
        {"abcdefghijklmnop", false},  // 16
        {"", false},
        {"a.b", false},
        {"a_b", false},
        {"a b", false},
        {"ｱｲｳ", false},  // half-width katakana
        {"../x", false},
        {"a/b", false},
        {"\xff\xfe", false},
        {"😀", false},  // outside CP932
    };
    for (const auto& [name, ok] : cases) EXPECT_EQ(IsValidDataName(name), ok) << name;
}

TEST_F(FilesTest, SavingIntoSlotThreeOfANewFileLeavesOtherSlotsEmpty) {
    DataList list;
    list[3] = SomeRec("三番");
    // Slot 3 of an otherwise empty list is saved. Every other slot still takes its full space in
    // the file.
    ASSERT_TRUE(WriteDataFile("新規", list, false));
    const std::string bytes = ReadBytes("dravelodat/新規.dat");
    size_t lines = 0;
    // Lines are counted by their CRLF ends. Ten records of 51 lines make 510.
    for (size_t p = 0; (p = bytes.find("\r\n", p)) != std::string::npos; p += 2) ++lines;
    EXPECT_EQ(lines, 510u);
    const DataFileRead rd = ReadDataFile("新規");
    EXPECT_TRUE(rd.exists);
    EXPECT_TRUE(rd.complete);
    for (int i = 1; i <= kDataSlots; ++i) EXPECT_EQ(rd.list[i], i == 3 ? list[3] : HandRec{}) << i;
    EXPECT_EQ(ListDataNames(), std::vector<std::string>{"新規"});
}

TEST_F(FilesTest, ShortFileKeepsWhatReadAndSaveKeepsABackup) {
    DataList list;
    for (int i = 1; i <= kDataSlots; ++i) list[i] = SomeRec("x");
    ASSERT_TRUE(WriteDataFile("half", list, false));
    const std::string full = ReadBytes("dravelodat/half.dat");
    // Cut the file in the middle of slot 4.
    size_t p = 0;
    // 51 × 3 + 10 = 163 lines cover three whole records and ten lines of the fourth. The read
    // keeps slots 1 to 3 and leaves slot 4 empty.
    for (int line = 0; line < 51 * 3 + 10; ++line) p = full.find("\r\n", p) + 2;
    WriteBytes("dravelodat/half.dat", full.substr(0, p));
    DataFileRead rd = ReadDataFile("half");
    EXPECT_FALSE(rd.complete);
    EXPECT_EQ(rd.list[3], list[3]);
    EXPECT_EQ(rd.list[4], HandRec{});
    // The last argument is true only for an existing file that read short. The backup then holds
    // exactly the cut bytes, and the new save reads back whole.
    EXPECT_TRUE(WriteDataFile("half", rd.list, rd.exists && !rd.complete));
    EXPECT_EQ(ReadBytes("dravelodat/half.dat.bak"), full.substr(0, p));
    EXPECT_TRUE(ReadDataFile("half").complete);
}

// Every existing file that did not read back as ten valid records is kept as .bak,
// by a rename that neither reads it nor follows a symlink.
TEST_F(FilesTest, SaveKeepsWhatDidNotReadBack) {
    DataList ten;
    for (int i = 1; i <= kDataSlots; ++i) ten[i] = SomeRec("x");
    ASSERT_TRUE(WriteDataFile("good", ten, false));
    const std::string valid = ReadBytes("dravelodat/good.dat");
    WriteBytes("../outside.dat", valid);
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> plant;
        bool backup;
    };
    const Case cases[] = {
        {"ten valid records", [&](const fs::path& p) { WriteBytes(p, valid); }, false},
        {"over the size limit",
         [](const fs::path& p) { WriteBytes(p, std::string(textfile::kMaxFileBytes + 1, '1')); },
         true},
        {"a symlink loop", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }, true},
        {"a symlink to a valid file elsewhere",
         [&](const fs::path& p) { fs::create_symlink(dir_ / "outside.dat", p); }, false},
        {"a first line of 100,000 values",
         [](const fs::path& p) {
             std::string line;
             for (int i = 0; i < 100000; ++i) line += "0,";
             WriteBytes(p, line + "0\r\n");
         },
         true},
        {"refused records",
         [&](const fs::path& p) {
             // Five of a tile: complete by value count, refused by the record check.
             std::string bytes = valid;
             // The first "3,0,0" is the closed count of 3 from SomeRec. Changing the 3 to 5 keeps
             // the value count whole, but IsValidHandRec refuses five of a tile.
             bytes.replace(bytes.find("3,0,0"), 1, "5");
             WriteBytes(p, bytes);
         },
         true},
        {"ten records and more", [&](const fs::path& p) { WriteBytes(p, valid + "1\r\n"); }, true},
    };
    for (const Case& c : cases) {
        const fs::path path = "dravelodat/case.dat", bak = "dravelodat/case.dat.bak";
        // Each case starts with neither the file nor a backup, so a .bak can only come from this
        // save.
        fs::remove(path);
        fs::remove(bak);
        c.plant(path);
        // A symlink loop cannot be read, so links are not read and only their kind is compared.
        const std::string before = fs::is_symlink(path) ? "" : ReadBytes(path);
        const bool wasLink = fs::is_symlink(path);
        EXPECT_TRUE(WriteDataFile("case", ten, false)) << c.name;
        EXPECT_TRUE(ReadDataFile("case").complete) << c.name;
        EXPECT_FALSE(fs::is_symlink(path)) << c.name;
        // symlink_status finds the .bak even when it is a dangling or looping link, because it
        // does not follow links.
        ASSERT_EQ(fs::exists(fs::symlink_status(bak)), c.backup) << c.name;
        if (c.backup) {
            // A backed-up link is still a link, which shows the rename moved the link itself and
            // not its target.
            EXPECT_EQ(fs::is_symlink(bak), wasLink) << c.name;
            if (!wasLink) {
                EXPECT_EQ(ReadBytes(bak), before) << c.name;
            }
        }
    }
    EXPECT_EQ(ReadBytes("../outside.dat"), valid);
}

TEST_F(FilesTest, NoSaveWhereTheBackupCannotBeMade) {
    // A folder with contents sits on the backup name, so the rename to .bak fails. The save is
    // then refused, the damaged file stays as it was, and the handler is told the data file's path
    // once.
    fs::create_directories("dravelodat/damaged.dat.bak/x");  // the backup name is taken
    WriteBytes("dravelodat/damaged.dat", "\"only a comment\"\r\n");
    std::vector<fs::path> told;
    textfile::SetWriteFailureHandler([&](const fs::path& p) { told.push_back(p); });
    DataList list;
    const bool saved = WriteDataFile("damaged", list, false);
    // The handler is cleared so later tests are not reported to this vector.
    textfile::SetWriteFailureHandler({});
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadBytes("dravelodat/damaged.dat"), "\"only a comment\"\r\n");
    EXPECT_EQ(told, std::vector<fs::path>{DataFilePath("damaged")});
}

// A save that fails after the backup puts the damaged file back, and never an older
// backup in place of a file that was not there.
TEST_F(FilesTest, AFailedSaveRestoresOnlyWhatItMoved) {
    fs::create_directories("dravelodat");
    // RLIMIT_FSIZE makes writes past 1024 bytes fail. SIGXFSZ is ignored so the write returns an
    // error instead of ending the process. Both the limit and the handler are put back before
    // returning.
    const auto failingSave = [](const char* name, bool keepBackup) {
        // A file-size limit makes the write fail, for root as well.
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = 1024;
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        const bool ok = WriteDataFile(name, DataList{}, keepBackup);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        return ok;
    };
    WriteBytes("dravelodat/damaged.dat", "\"cut short\"\r\n");
    // The damaged file was moved aside for the backup. After the write fails it is moved back,
    // byte for byte.
    EXPECT_FALSE(failingSave("damaged", false));
    EXPECT_EQ(ReadBytes("dravelodat/damaged.dat"), "\"cut short\"\r\n");

    WriteBytes("dravelodat/gone.dat.bak", "older backup");
    // gone.dat did not exist, so the failed save must not rename the older backup into its place.
    EXPECT_FALSE(failingSave("gone", true));
    EXPECT_FALSE(fs::exists("dravelodat/gone.dat"));
    EXPECT_EQ(ReadBytes("dravelodat/gone.dat.bak"), "older backup");
}

// A save over a damaged file, killed at random moments, and the next start: the file is
// always there, whole, damaged as it was or saved, and its backup only whole contents.
TEST_F(FilesTest, AKilledSaveOverADamagedFileNeverLosesIt) {
    using textfile::testing::Phase;
    fs::create_directories("dravelodat");
    const std::string damaged = "\"cut short\"\r\n";
    DataList list;
    for (int i = 1; i <= kDataSlots; ++i) list[i] = SomeRec("十枚のうちの一枚");
    ASSERT_TRUE(WriteDataFile("saved", list, false));
    const std::string saved = ReadBytes("dravelodat/saved.dat");
    // True when a file holds exactly either the damaged bytes or a complete save, so a partial
    // file fails the check.
    const auto whole = [&](const char* p) {
        const std::string s = ReadBytes(p);
        return s == damaged || s == saved;
    };
    textfile::testing::SharedPhase phase;
    // A fixed seed makes the kill moments the same on every run.
    std::mt19937 rng(3);
    int midSave = 0;
    // The loop stops after 20 kills that fell during WriteDataFile, or after 2000 tries. Each try
    // first puts the damaged file back.
    for (int kill = 0; kill < 2000 && midSave < 20; ++kill) {
        WriteBytes("dravelodat/damaged.dat", damaged);
        midSave += textfile::testing::KillAtRandom(phase, rng, [&] {
                       phase.Set(Phase::Replacing);
                       WriteDataFile("damaged", list, false);
                       phase.Set(Phase::Between);
                       // After a finished save, ReplaceFile writes the damaged bytes back, so a
                       // kill during this phase also leaves a whole file.
                       textfile::ReplaceFile(DataFilePath("damaged"), damaged);
                   }) == Phase::Replacing;
        ASSERT_TRUE(whole("dravelodat/damaged.dat")) << "after kill " << kill;
        if (fs::exists("dravelodat/damaged.dat.bak")) {
            ASSERT_TRUE(whole("dravelodat/damaged.dat.bak")) << "after kill " << kill;
        }
        // RemoveStaleDataTemps, as called at a start, must not remove or damage the data file
        // either.
        RemoveStaleDataTemps();  // the next start
        ASSERT_TRUE(whole("dravelodat/damaged.dat")) << "after kill " << kill;
    }
    EXPECT_GE(midSave, 20);  // the kills fell inside saves, not only between them
}

TEST_F(FilesTest, AFileWithoutReadPermissionIsKept) {
    fs::create_directories("dravelodat");
    ::chmod("dravelodat", 0777);
    // The user's own file, which he cannot read.
    const bool saved = textfile::testing::RunUnprivileged(fs::current_path(), [] {
        std::ofstream("dravelodat/secret.dat", std::ios::binary) << "bytes the user cannot read";
        if (::chmod("dravelodat/secret.dat", 0) != 0) return false;
        const DataFileRead rd = ReadDataFile("secret");
        // The read reports the file as existing but not complete. The save only renames it to
        // .bak, and the rename needs permissions on the folder, not on the file. The outer process
        // then checks the backup's bytes.
        return rd.exists && !rd.complete && WriteDataFile("secret", rd.list, false);
    });
    EXPECT_TRUE(saved);
    EXPECT_EQ(ReadBytes("dravelodat/secret.dat.bak"), "bytes the user cannot read");
    EXPECT_TRUE(ReadDataFile("secret").complete);
}

TEST_F(FilesTest, StartRemovesOnlyStaleTemporariesOfDataFiles) {
    fs::create_directories("dravelodat");
    // Stale temporaries are those of dravelo.ini and of a .dat with a valid data name. The a.b
    // name fails the name rule, so its temporary is kept, as are the other program's ini
    // temporary, the data file and its backup.
    const std::vector<fs::path> stale = {"dravelo.ini.tmpAbC123", "dravelodat/手役.dat.tmpq1w2e3"};
    const std::vector<fs::path> kept = {"dravelodat/手役.dat", "dravelodat/手役.dat.bak",
                                        "dravelodat/a.b.dat.tmpq1w2e3", "quorint.ini.tmpAbC123"};
    for (const auto& p : stale) WriteBytes(p, "x");
    for (const auto& p : kept) WriteBytes(p, "x");
    ReadIniFile("dravelo.ini");
    for (const auto& p : stale) EXPECT_FALSE(fs::exists(p)) << p;
    for (const auto& p : kept) EXPECT_TRUE(fs::exists(p)) << p;
}

TEST_F(FilesTest, HostileNamesAndJunkTouchNothingOutside) {
    fs::create_directories("dravelodat");
    WriteBytes("../outside.dat", "keep");
    DataList list;
    // "../outside" fails the name rule, so it is neither written nor reported as existing.
    EXPECT_FALSE(WriteDataFile("../outside", list, false));
    EXPECT_FALSE(ReadDataFile("../outside").exists);
    EXPECT_EQ(ReadBytes("../outside.dat"), "keep");

    std::string junk;
    // Deterministic bytes that cover the whole byte range, 5000 of them.
    for (int i = 0; i < 5000; ++i) junk += static_cast<char>((i * 7919) & 0xff);
    WriteBytes("dravelodat/junk.dat", junk);
    const DataFileRead rd = ReadDataFile("junk");
    EXPECT_FALSE(rd.complete);
    for (const HandRec& r : rd.list) {
        // Whatever read back is at most refused later; nothing is half-loaded.
        Calculator c;
        std::string comment;
        // A record refused by UnpackHandRec must leave no closed tiles behind, so a refused record
        // is never half loaded.
        if (!UnpackHandRec(r, c, comment)) {
            EXPECT_EQ(ClosedCount(c.entry), 0);
        }
    }
}

TEST_F(FilesTest, MissingIniGivesDefaultsAndCreatesTheFolder) {
    // Without an ini file every field takes its default, and the dravelodat folder is created.
    const IniData ini = ReadIniFile("dravelo.ini");
    EXPECT_TRUE(fs::is_directory("dravelodat"));
    EXPECT_EQ(ini.DataName, "");
    EXPECT_EQ(ini.DataNo, 1);
    EXPECT_EQ(ini.Env.SyuntuSel, 0);
    EXPECT_EQ(ini.Env.Beginner, 0);
    EXPECT_EQ(ini.Env.PastDat, 0);
    EXPECT_EQ(ini.Ques, QuesEnvDat{});
    EXPECT_EQ(ini.Ques.AgariKind, 2);
    EXPECT_EQ(ini.Ques.HanMode, 2);
    EXPECT_EQ(ini.LastDat, HandRec{});
}

TEST_F(FilesTest, IniRoundTripsSixtyFourLines) {
    DataList list;
    ASSERT_TRUE(WriteDataFile("dat1", list, false));
    IniData ini;
    ini.DataName = "dat1";
    ini.DataNo = 7;
    ini.Env = {1, 1, 1};
    // The eight question settings are given in field order and must come back equal.
    ini.Ques = {0, 1, 0, 1, 1, 1, 1, 1};
    ini.LastDat = SomeRec("前回");
    ASSERT_TRUE(WriteIniFile("dravelo.ini", ini));
    const std::string bytes = ReadBytes("dravelo.ini");
    size_t lines = 0;
    for (size_t p = 0; (p = bytes.find("\r\n", p)) != std::string::npos; p += 2) ++lines;
    EXPECT_EQ(lines, 64u);
    // The first line is the data name in quotes, followed by CRLF.
    EXPECT_EQ(bytes.substr(0, 8), "\"dat1\"\r\n");
    const IniData back = ReadIniFile("dravelo.ini");
    EXPECT_EQ(back.DataName, "dat1");
    EXPECT_EQ(back.DataNo, 7);
    EXPECT_EQ(back.Env.SyuntuSel, 1);
    EXPECT_EQ(back.Env.PastDat, 1);
    EXPECT_EQ(back.Ques, ini.Ques);
    EXPECT_EQ(back.LastDat, ini.LastDat);

    fs::remove("dravelodat/dat1.dat");
    // A data name is kept only while its data file exists. Once the file is removed, the name
    // reads back as empty.
    EXPECT_EQ(ReadIniFile("dravelo.ini").DataName, "") << "a data file that has gone";
}

TEST_F(FilesTest, DamagedIniKeepsDefaultsWhereValuesAreBad) {
    // Each bad value keeps only its own field at the default. The path-like name gives "", the
    // overflowing number gives DataNo 1, 7 and -1 are out of range, and "abc" gives Oya 2. The
    // good values 1, 0 and 1 around them are still taken.
    WriteBytes("dravelo.ini",
               "\"../../etc\"\r\n99999999999999\r\n1\r\n7\r\n-1\r\n0\r\nabc\r\n1\r\n");
    const IniData ini = ReadIniFile("dravelo.ini");
    EXPECT_EQ(ini.DataName, "");
    EXPECT_EQ(ini.DataNo, 1);
    EXPECT_EQ(ini.Env.SyuntuSel, 1);
    EXPECT_EQ(ini.Env.Beginner, 0);
    EXPECT_EQ(ini.Env.PastDat, 0);
    EXPECT_EQ(ini.Ques.AgariKind, 0);
    EXPECT_EQ(ini.Ques.Oya, 2);
    EXPECT_EQ(ini.Ques.HanMode, 1);
    EXPECT_EQ(ini.LastDat, HandRec{});

    // 70,000 bytes of repeating junk must still give a DataNo within 1 to 10 and an empty name.
    std::string junk(70000, '\0');
    for (size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>(i * 31 + 7);
    WriteBytes("dravelo.ini", junk);
    const IniData j = ReadIniFile("dravelo.ini");
    EXPECT_GE(j.DataNo, 1);
    EXPECT_LE(j.DataNo, 10);
    EXPECT_EQ(j.DataName, "");
}

}  // namespace
}  // namespace dravelo
