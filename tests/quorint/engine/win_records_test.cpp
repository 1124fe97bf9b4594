// What a win writes: the win-log line and the per-hand record line, compared with
// lines worked out by hand. The winner sits at a seat other than its player number,
// and honba and riichi sticks are on the table, so every field has a value to lose.
#include <gtest/gtest.h>

#include <string>

#include "scripted_table.h"
#include "tests/support/temp_folder.h"
#include "textfile/cp932.h"
#include "textfile/file_ops.h"

namespace quorint::test {
namespace {

// The last line of a CP932 text file, as UTF-8 without its CR LF.
std::string LastLine(const std::filesystem::path& file) {
    const auto bytes = textfile::ReadFileBytes(file, 1 << 20);
    if (!bytes) return "(unreadable)";
    const auto text = textfile::Cp932ToUtf8(*bytes);
    if (!text || text->size() < 2 || text->substr(text->size() - 2) != "\r\n") return "(bad end)";
    const std::string body = text->substr(0, text->size() - 2);
    const size_t start = body.rfind("\r\n");
    return start == std::string::npos ? body : body.substr(start + 2);
}

// The user deals with nine terminal and honour kinds and ends the first two hands by
// 九種倒牌 (two honba). In the third, seat 2 and seat 3 declare double riichi on their
// first draws; seat 3 waits on 6s/9s and wins on the user's 9s with ippatsu.
WallSpec IppatsuWall() {
    WallSpec w;
    w.oya = 1;
    w.dead = "2p2p3p3p5z7z";  // dora indicator 白 (dora 発), ura indicator 中 (ura 白)
    w.hands[1] = "19m19p19s123z4567z9s";
    w.hands[2] = "147m258p147s2367z";
    w.hands[3] = "234m567m345p55p78s";
    w.hands[4] = "258m369p258s4567z";
    w.draws = "1z1z2z3z";
    return w;
}

TEST(WinRecords, RonWithHonbaAndSticksWritesBothLinesByPlayer) {
    testsupport::TempFolder dir;
    ScriptedTable t(IppatsuWall());
    Game& g = t.g;
    g.Files.Enabled = true;
    g.Files.Dir = dir.path();
    t.screen.kyuusyuYes = 2;
    t.handsToPlay = 3;
    t.Sute(2, "1z", true);
    t.Sute(3, "1z", true);
    t.Start();
    ASSERT_EQ(t.ends.size(), 2u);
    // Seat 3 is player 4 and seat 4 player 3: a record filed by seat shows it.
    ASSERT_EQ(g.PlyNoOfSeat[3], 4);
    ASSERT_EQ(g.PlyNoOfSeat[4], 3);
    ASSERT_EQ(g.Ba.TumibooSum, 2);
    t.UserSute("4z");
    ASSERT_EQ(g.Ba.ReachbooSum, 2);
    t.UserSute("9s");
    ASSERT_EQ(t.failure, "");
    ASSERT_EQ(t.ends.size(), 3u);
    ASSERT_EQ(t.ends[2].agari.AgariHNo, 3);

    // ダブル立直 2 + 一発 1 + 平和 1 = 4 han, 30 fu: a non-dealer's 7700, plus 2 × 300
    // honba from the user and the two sticks to the winner.
    EXPECT_EQ(LastLine(g.Files.PathOf(kHandRecordFile)),
              "\"１半荘\",\"東一局\",\"２本場\",\"２本\",\"{-R-R}\",-8300,0,0,10300,"
              "\"三郎\",\"あなた\",\"ロン\",\"四飜\"");
    // Round, honba, seat wind 西, sticks, double riichi, ippatsu, no special timing, ron
    // on 9s by player 4 from the 対家; the hand with the winning tile last; no melds;
    // the dora and ura indicators.
    EXPECT_EQ(LastLine(g.Files.WinLogPath()),
              "1,1,1,2,3,2,2,1,0,0,39,4,2,"
              "12,13,14,15,16,17,23,24,25,25,25,37,38,39,"
              "0,0,0,0,0,0,0,0,5,0,0,0,0,7,0,0,0,0,"
              "\"半荘１東一局２本場＜三郎＞四飜\"");
}

}  // namespace
}  // namespace quorint::test
