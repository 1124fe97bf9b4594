/*
 * Tests the win-log files of both game sources. Sample records are written with the Start and
 * Append functions, then compared byte for byte after conversion back to UTF-8 and read back with
 * ReadAgariLog, whose SkipCnt counts the lines it dropped. Each test works in its own TempFolder,
 * so no file carries over between tests. Other tests change one field of a valid record to probe
 * IsValidAgariLogRec, and plant malformed, damaged or truncated bytes with Spit to check that the
 * reader keeps its defaults, skips what it cannot use and does not crash.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "textfile/cp932.h"
#include "textfile/file_ops.h"
#include "textfile/temp_folder.h"
#include "winlog/agari_log_check.h"
#include "winlog/agari_log_reader.h"
#include "winlog/agari_log_writer.h"

namespace winlog {
namespace {

using textfile::testing::Slurp;
using textfile::testing::Spit;
using textfile::testing::TempFolder;

// Fills the Dim from index 1 upward, matching the 1-based indexing used for names and tiles
// throughout. Slots past the list keep their default, which the expected file text shows as 0.
template <int N>
void SetTiles(Dim<PiCode, N>& dim, std::initializer_list<int> tiles) {
    int i = 1;
    for (int t : tiles) dim[i++] = static_cast<PiCode>(t);
}

// 一二三萬 四五六筒 七八九索 東東 白白, ron on 白 from 上家, appended after the hand.
AgariLogRec QuorintRon() {
    AgariLogRec r;
    r.SiaiNo = 2, r.BaKaze = 2, r.KyokuNo = 3, r.Tumiboo = 1, r.ZaKaze = 3, r.Reachboo = 1;
    r.ReachKind = 1, r.Ippatu = 1, r.AgariKind = 0, r.AgariPi = 5, r.PlyNo = 1, r.FuriPos = 1;
    SetTiles(r.TPi, {11, 12, 13, 24, 25, 26, 37, 38, 39, 1, 1, 5, 5, 5});
    SetTiles(r.DoraIndi, {21});
    SetTiles(r.UraIndi, {29});
    r.Midasi = "半荘２南三局１本場＜山田＞三飜";
    return r;
}

// A チー of 三四五索 (kind 1 at the middle 四索) and a 暗槓 of 中; tsumo on 七萬.
AgariLogRec QuorintTumo() {
    AgariLogRec r;
    r.SiaiNo = 2, r.BaKaze = 2, r.KyokuNo = 4, r.ZaKaze = 1, r.TkKind = 3;
    r.AgariKind = 1, r.AgariPi = 17, r.PlyNo = 3, r.FuriPos = 2;
    SetTiles(r.TPi, {11, 11, 11, 22, 23, 24, 17, 17});
    SetTiles(r.MtKind, {1, 4});
    SetTiles(r.MtPi, {34, 7});
    SetTiles(r.DoraIndi, {1, 29});
    r.Midasi = "半荘２南四局０本場＜ＣＯＭ①＞満　貫";
    return r;
}

// The two-player game: riichi tsumo with one ura indicator, the user as dealer.
AgariLogRec SaplomuTumo() {
    AgariLogRec r;
    r.SiaiNo = 5, r.BaKaze = 2, r.KyokuNo = 2, r.Tumiboo = 3, r.ZaKaze = 1, r.Reachboo = 2;
    r.ReachKind = 2, r.TkKind = 2, r.AgariKind = 1, r.AgariPi = 6, r.PlyNo = 1, r.FuriPos = 3;
    SetTiles(r.TPi, {12, 13, 14, 15, 16, 17, 22, 22, 22, 33, 34, 35, 6, 6});
    SetTiles(r.DoraIndi, {39, 2});
    SetTiles(r.UraIndi, {31});
    r.Midasi = "半荘５南二局３本場＜あなた＞倍　満　";
    return r;
}

std::string FileAsUtf8(const std::filesystem::path& file) {
    return textfile::Cp932ToUtf8(Slurp(file)).value_or("not CP932");
}

TEST(AgariLog, QuorintLogRoundTrips) {
    TempFolder dir;
    const auto file = AgariLogPath(LogSource::Quorint, dir.path());
    EXPECT_EQ(file.filename(), textfile::FilePath("Quorintアガリ.csv"));
    Dim<std::string, 4> names;
    names[1] = "山田";
    names[2] = "ＣＯＭ①";
    names[3] = "～－\\";
    names[4] = "";
    ASSERT_TRUE(StartQuorintLog(file, names, 1));
    ASSERT_TRUE(AppendAgariLog(file, QuorintRon()));
    ASSERT_TRUE(AppendAgariLog(file, QuorintTumo()));

    // Each record line holds 45 numbers and then the quoted label. The 13 scalar fields come first
    // in declaration order (SiaiNo, BaKaze, KyokuNo, Tumiboo, ZaKaze, Reachboo, ReachKind, Ippatu,
    // TkKind, AgariKind, AgariPi, PlyNo, FuriPos), followed by 14 hand tiles and 4 meld pairs of
    // kind then tile (here 1,34,4,7). Five dora and five ura indicators close the numbers. The
    // header line is the four quoted names and then RuleFlg.
    EXPECT_EQ(FileAsUtf8(file),
              "\"山田\",\"ＣＯＭ①\",\"～－\\\",\"\",1\r\n"
              "2,2,3,1,3,1,1,1,0,0,5,1,1,11,12,13,24,25,26,37,38,39,1,1,5,5,5,"
              "0,0,0,0,0,0,0,0,21,0,0,0,0,29,0,0,0,0,\"半荘２南三局１本場＜山田＞三飜\"\r\n"
              "2,2,4,0,1,0,0,0,3,1,17,3,2,11,11,11,22,23,24,17,17,0,0,0,0,0,0,"
              "1,34,4,7,0,0,0,0,1,29,0,0,0,0,0,0,0,0,\"半荘２南四局０本場＜ＣＯＭ①＞満　貫\"\r\n");

    // The header round-trips too: the names ～－ and a backslash survive CP932, and the empty fourth
    // name comes back empty.
    const AgariLog log = ReadAgariLog(LogSource::Quorint, file);
    EXPECT_EQ(log.PlyName, names);
    EXPECT_EQ(log.RuleFlg, 1);
    ASSERT_EQ(log.Recs.size(), 2u);
    EXPECT_EQ(log.Recs[0], QuorintRon());
    EXPECT_EQ(log.Recs[1], QuorintTumo());
    EXPECT_EQ(log.SkipCnt, 0);
}

TEST(AgariLog, SaplomuLogRoundTrips) {
    TempFolder dir;
    const auto file = AgariLogPath(LogSource::Saplomu, dir.path());
    ASSERT_TRUE(StartSaplomuLog(file, 1));
    ASSERT_TRUE(AppendAgariLog(file, SaplomuTumo()));
    // A Saplomu log starts with only the rule-flag line and stores no names. The reader supplies
    // あなた and ＣＯＭ for players 1 and 2, as checked below.
    EXPECT_EQ(Slurp(file).substr(0, 3), "1\r\n");

    const AgariLog log = ReadAgariLog(LogSource::Saplomu, file);
    EXPECT_EQ(log.PlyName[1], "あなた");
    EXPECT_EQ(log.PlyName[2], "ＣＯＭ");
    EXPECT_EQ(log.RuleFlg, 1);
    ASSERT_EQ(log.Recs.size(), 1u);
    EXPECT_EQ(log.Recs[0], SaplomuTumo());
}

TEST(AgariLog, NamesAreKeptAsOneValueEach) {
    TempFolder dir;
    const auto file = AgariLogPath(LogSource::Quorint, dir.path());
    Dim<std::string, 4> names;
    names[1] = "a\"b,c";
    names[2] = "line\r\nbreak";
    ASSERT_TRUE(StartQuorintLog(file, names, 0));
    const AgariLog log = ReadAgariLog(LogSource::Quorint, file);
    // After the write and read, the ASCII quote comes back as ” and the line break is gone. Each
    // name therefore stays a single quoted value, and the header stays on one line.
    EXPECT_EQ(log.PlyName[1], "a”b,c");
    EXPECT_EQ(log.PlyName[2], "linebreak");
}

TEST(AgariLog, StartingANewGameBacksUpTheOldLog) {
    TempFolder dir;
    const auto file = AgariLogPath(LogSource::Saplomu, dir.path());
    const auto backup = dir / textfile::FilePath("Saplomuアガリ.bak.csv");
    ASSERT_TRUE(StartSaplomuLog(file, 0));
    ASSERT_TRUE(AppendAgariLog(file, SaplomuTumo()));
    const std::string firstGame = Slurp(file);

    // Starting again puts the whole previous file, header and record, under the .bak name beside
    // it. The log is left with only its new header.
    ASSERT_TRUE(StartSaplomuLog(file, 1));
    EXPECT_EQ(Slurp(backup), firstGame);
    EXPECT_TRUE(ReadAgariLog(LogSource::Saplomu, file).Recs.empty());

    ASSERT_TRUE(StartSaplomuLog(file, 0));  // the older backup is replaced
    EXPECT_EQ(Slurp(backup), "1\r\n");
}

TEST(AgariLog, WritingFailsQuietlyWhereNoFileCanBeMade) {
    TempFolder dir;
    // The folder "missing" is never created, so both the start and the append return false instead
    // of making it.
    const auto file = dir / "missing" / "Saplomu.csv";
    EXPECT_FALSE(StartSaplomuLog(file, 0));
    EXPECT_FALSE(AppendAgariLog(file, SaplomuTumo()));
}

// Each mutation makes one record invalid; the valid records around it must survive.
TEST(AgariLog, InvalidRecordsAreSkipped) {
    // Every mutation starts from QuorintTumo, which is valid. The name is printed with any case
    // that the validity check wrongly accepts.
    const std::pair<const char*, std::function<void(AgariLogRec&)>> cases[] = {
        {"hanchan 6", [](AgariLogRec& r) { r.SiaiNo = 6; }},
        {"round wind 5", [](AgariLogRec& r) { r.BaKaze = 5; }},
        {"honba 1000", [](AgariLogRec& r) { r.Tumiboo = 1000; }},
        {"negative sticks", [](AgariLogRec& r) { r.Reachboo = -1; }},
        {"riichi kind 3", [](AgariLogRec& r) { r.ReachKind = 3; }},
        {"timing 4", [](AgariLogRec& r) { r.TkKind = 4; }},
        {"win kind 2", [](AgariLogRec& r) { r.AgariKind = 2; }},
        {"player 5", [](AgariLogRec& r) { r.PlyNo = 5; }},
        {"discarder 0", [](AgariLogRec& r) { r.FuriPos = 0; }},
        {"no tile code 10", [](AgariLogRec& r) { r.TPi[2] = 10; }},
        {"winning tile not in hand", [](AgariLogRec& r) { r.AgariPi = 39; }},
        {"gap in the hand", [](AgariLogRec& r) { r.TPi[9] = r.TPi[8], r.TPi[8] = 0; }},
        {"13 tiles", [](AgariLogRec& r) { r.TPi[8] = 0; }},
        {"chii on a terminal", [](AgariLogRec& r) { r.MtPi[1] = 39; }},
        {"chii on an honour", [](AgariLogRec& r) { r.MtPi[1] = 6; }},
        {"meld kind 5", [](AgariLogRec& r) { r.MtKind[2] = 5; }},
        {"empty meld with a tile", [](AgariLogRec& r) { r.MtPi[3] = 11; }},
        {"fifth 一萬 among the indicators",
         [](AgariLogRec& r) { r.DoraIndi[3] = r.DoraIndi[4] = 11; }},
        {"fifth 中 with the kan", [](AgariLogRec& r) { r.DoraIndi[3] = 7; }},
        {"ura without riichi", [](AgariLogRec& r) { r.UraIndi[1] = 21; }},
        {"indicator after a 0", [](AgariLogRec& r) { r.DoraIndi[4] = 21; }},
    };
    TempFolder dir;
    const auto file = AgariLogPath(LogSource::Quorint, dir.path());
    ASSERT_TRUE(StartQuorintLog(file, Dim<std::string, 4>(), 0));
    int written = 0;
    for (const auto& [name, mutate] : cases) {
        AgariLogRec bad = QuorintTumo();
        mutate(bad);
        EXPECT_FALSE(IsValidAgariLogRec(bad, LogSource::Quorint)) << name;
        // AppendAgariLog still writes the invalid record and returns true. Only the reader drops
        // it, as SkipCnt confirms below.
        ASSERT_TRUE(AppendAgariLog(file, bad));
        AgariLogRec good = QuorintTumo();
        // The good records get SiaiNo 1 to 5 in turn (entries 0 and 5 both get 1), so the order of
        // the survivors can be checked after reading.
        good.SiaiNo = static_cast<int16_t>(1 + written % 5);
        ASSERT_TRUE(AppendAgariLog(file, good));
        ++written;
    }
    const AgariLog log = ReadAgariLog(LogSource::Quorint, file);
    // One skip per case, 21 in all, and exactly the 21 good records remain.
    EXPECT_EQ(log.SkipCnt, static_cast<int>(std::size(cases)));
    ASSERT_EQ(log.Recs.size(), std::size(cases));
    for (size_t i = 0; i < log.Recs.size(); ++i) {
        EXPECT_EQ(log.Recs[i].SiaiNo, 1 + static_cast<int>(i) % 5);
    }
}

// For the two-player source, the value 3 is out of range for player, round wind, seat wind and
// hand number. The same value is still accepted for Quorint.
TEST(AgariLog, SaplomuRangesAreTheTwoPlayerOnes) {
    for (const auto& mutate : std::initializer_list<std::function<void(AgariLogRec&)>>{
             [](AgariLogRec& r) { r.PlyNo = 3; }, [](AgariLogRec& r) { r.BaKaze = 3; },
             [](AgariLogRec& r) { r.ZaKaze = 3; }, [](AgariLogRec& r) { r.KyokuNo = 3; }}) {
        AgariLogRec r = SaplomuTumo();
        mutate(r);
        EXPECT_FALSE(IsValidAgariLogRec(r, LogSource::Saplomu));
        EXPECT_TRUE(IsValidAgariLogRec(r, LogSource::Quorint));
    }
}

TEST(AgariLog, MalformedLinesAreSkipped) {
    TempFolder dir;
    const auto file = dir / "log.csv";
    ASSERT_TRUE(StartSaplomuLog(file, 0));
    ASSERT_TRUE(AppendAgariLog(file, SaplomuTumo()));
    const std::string valid = Slurp(file).substr(3);  // the record line
    // Everything up to and including the last comma: the 45 numbers each followed by a comma, with
    // no label.
    const std::string numbers = valid.substr(0, valid.rfind(',') + 1);
    std::string bytes = "1\r\n";
    bytes += numbers + "\r\n";                          // no label: 45 values
    bytes += numbers + "\"x\",1\r\n";                   // 47 values
    // The valid line with its first value replaced by 70000. The rest, from the first comma, is
    // kept, including the line end.
    bytes += "70000," + valid.substr(valid.find(','));  // out of 16 bits
    bytes += "\"5\"," + valid.substr(valid.find(','));  // a number in quotes
    bytes += numbers + "\"\x81\x20\"\r\n";              // label of bad bytes
    bytes += numbers + "\"open label\r\n";              // unterminated quote
    bytes += valid;
    Spit(file, bytes);
    const AgariLog log = ReadAgariLog(LogSource::Saplomu, file);
    // Each of the six damaged lines is counted as skipped, and the valid line written last still
    // reads back unchanged.
    EXPECT_EQ(log.SkipCnt, 6);
    ASSERT_EQ(log.Recs.size(), 1u);
    EXPECT_EQ(log.Recs[0], SaplomuTumo());
}

TEST(AgariLog, DamagedHeaderKeepsDefaults) {
    TempFolder dir;
    const auto file = dir / "log.csv";
    // Only two names instead of four, so the names stay empty and the flag stays 0, not 2.
    Spit(file, "\"a\",\"b\",2\r\n");
    const AgariLog q = ReadAgariLog(LogSource::Quorint, file);
    EXPECT_EQ(q.PlyName, (Dim<std::string, 4>{}));
    EXPECT_EQ(q.RuleFlg, 0);
    // With a damaged second name, name 1 is kept, name 2 stays empty and the flag stays 0 instead
    // of 7.
    Spit(file, "\"a\",\"\x81\",\"c\",\"d\",7\r\n");
    const AgariLog q2 = ReadAgariLog(LogSource::Quorint, file);
    EXPECT_EQ(q2.PlyName[1], "a");
    EXPECT_EQ(q2.PlyName[2], "");
    EXPECT_EQ(q2.RuleFlg, 0);
    Spit(file, "x\r\n");
    EXPECT_EQ(ReadAgariLog(LogSource::Saplomu, file).RuleFlg, 0);
}

TEST(AgariLog, HostileFilesGiveNoCrash) {
    TempFolder dir;
    const auto file = dir / "log.csv";
    EXPECT_TRUE(ReadAgariLog(LogSource::Quorint, file).Recs.empty());  // missing

    // Cut at every length: only whole records are read.
    Dim<std::string, 4> names;
    names[1] = "東家";
    ASSERT_TRUE(StartQuorintLog(file, names, 1));
    ASSERT_TRUE(AppendAgariLog(file, QuorintRon()));
    ASSERT_TRUE(AppendAgariLog(file, QuorintTumo()));
    const std::string whole = Slurp(file);
    // Every prefix length from 0 up to the whole file is tried. A cut inside a line must never
    // produce a record that differs from the two written ones.
    for (size_t n = 0; n <= whole.size(); ++n) {
        Spit(file, whole.substr(0, n));
        const AgariLog log = ReadAgariLog(LogSource::Quorint, file);
        ASSERT_LE(log.Recs.size(), 2u) << n;
        for (const auto& r : log.Recs) EXPECT_TRUE(r == QuorintRon() || r == QuorintTumo());
    }

    // A single line of 10000 empty values is skipped as one bad record.
    Spit(file, "1\r\n" + std::string(10000, ',') + "\r\n");
    EXPECT_EQ(ReadAgariLog(LogSource::Saplomu, file).SkipCnt, 1);

    // The fixed seed makes the junk identical on every run. About a quarter of its bytes are
    // commas and the rest are random.
    std::mt19937 rng(99);
    std::string junk(256 * 1024, '\0');
    for (char& c : junk) c = static_cast<char>(rng() % 4 == 0 ? ',' : rng());
    Spit(file, junk);
    EXPECT_TRUE(ReadAgariLog(LogSource::Quorint, file).Recs.empty());

    // A file one byte over kMaxFileBytes yields no records at all.
    Spit(file, std::string(textfile::kMaxFileBytes + 1, '\n'));
    EXPECT_TRUE(ReadAgariLog(LogSource::Quorint, file).Recs.empty());
}

}  // namespace
}  // namespace winlog
