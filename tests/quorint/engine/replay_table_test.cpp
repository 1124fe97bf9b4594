// A replayed table as the game's table model: claimed tiles turned toward their giver,
// the riichi discard sideways, the claimed discard gone from the river, the seats turned
// so the chosen one sits at the bottom.
#include <gtest/gtest.h>

#include "replay_table.h"

namespace quorint {
namespace {

// Seat 1 lets go of 47, seat 3 calls pon from across, seat 0 declares riichi by
// tsumogiri, seat 2 wins on seat 1's next discard.
const char* const kLog = R"json({"name": ["A", "B", "C", "D"], "log": [[
    [0, 0, 0], [25000, 25000, 25000, 25000], [33], [],
    [11,12,13,14,15,16,17,18,19,21,22,23,24], [11, 22], [60, "r60"],
    [31,32,33,34,35,36,37,38,39,41,42,43,47], [12, 33], [47, 60],
    [25,26,27,28,29,44,44,45,45,46,46,52,31], [], [],
    [47,47,11,12,13,14,15,16,17,18,19,53,41], ["47p4747"], [53],
    ["和了", [0, -1000, 2000, 0], [2, 1, 2, "30符1飜1000点", "立直(1飜)"]]]]})json";

TEST(ReplayTableModel, CallsRiversAndSeatsAsTheGameShowsThem) {
    const KifuRead read = ParseKifu(kLog);
    ASSERT_EQ(read.error, "");
    KifuReplay r(read.game);
    ASSERT_EQ(r.Error(), "");
    // Steps: deal, A draws, A discards, B draws, B discards 47, D pons.
    for (int i = 0; i < 5; ++i) r.Forward();
    const TableModel pon = ReplayTableModel(r.Table(), 3, 0);
    EXPECT_EQ(pon.Seat[1].Name, "D");
    EXPECT_EQ(pon.Seat[2].Name, "A");  // the seats follow in turn order
    ASSERT_EQ(pon.Seat[1].Melds.size(), 1u);
    const Meld& m = pon.Seat[1].Melds[0];
    EXPECT_TRUE(m.Lit);
    ASSERT_EQ(m.Tiles.size(), 3u);
    // From across: the middle tile lies sideways.
    EXPECT_FALSE(m.Tiles[0].Sideways);
    EXPECT_TRUE(m.Tiles[1].Sideways);
    EXPECT_FALSE(m.Tiles[2].Sideways);
    EXPECT_EQ(pon.Seat[1].Speech, Balloon::Pon);
    // B's river lost the claimed tile.
    EXPECT_TRUE(pon.Seat[3].River.empty());
    EXPECT_EQ(pon.Seat[1].Hand.size(), 11u);
    EXPECT_TRUE(pon.OpenHands);

    r.Last();
    const TableModel end = ReplayTableModel(r.Table(), 0, 0);
    ASSERT_EQ(end.Seat[1].River.size(), 2u);
    EXPECT_FALSE(end.Seat[1].River[0].Sideways);
    EXPECT_TRUE(end.Seat[1].River[1].Sideways);  // the riichi discard
    EXPECT_TRUE(end.Seat[1].Stick);
    EXPECT_EQ(end.Seat[3].Speech, Balloon::Ron);
    EXPECT_EQ(end.RiichiSticks, 0);
    EXPECT_EQ(end.Seat[3].Score, 27000);
    EXPECT_EQ(end.Wall[3].Upper, WallFace::Up);
    EXPECT_EQ(end.Wall[3].UpperPi, 33);
    EXPECT_EQ(end.Wall[4].Upper, WallFace::Back);
    // Four draws from the live wall.
    EXPECT_EQ(end.RestTiles, 70 - 4);
}

}  // namespace
}  // namespace quorint
