// The table model: what the window paints, read from a scripted game.
#include <gtest/gtest.h>

#include "scripted_table.h"

namespace quorint {
namespace {

using test::ScriptedTable;
using test::T;
using test::WallSpec;

WallSpec DealerDeal() {
    WallSpec w;
    w.oya = 1;
    w.hands[1] = "123m456m789m123p4p7z";
    w.draws = "1s2s3s4s";
    return w;
}

TEST(TableModel, TheDealShowsTheUsersHandAndHidesTheOthers) {
    ScriptedTable t(DealerDeal());
    t.Start();
    ASSERT_EQ(t.failure, "");
    TableModel m = t.g.Table();
    EXPECT_TRUE(m.Centre);
    EXPECT_EQ(m.RoundLabel, "東一局");
    EXPECT_EQ(m.RestTiles, 69);
    EXPECT_FALSE(m.SettingsMayChange);
    EXPECT_EQ(m.FinishedHanchan, 0);
    ASSERT_EQ(m.Seat[1].Hand.size(), 14u);
    for (size_t i = 0; i < 14; ++i) {
        EXPECT_EQ(m.Seat[1].Hand[i].Face, TileFace::Up) << i;
        EXPECT_EQ(m.Seat[1].Hand[i].Drawn, i == 13) << i;
    }
    EXPECT_EQ(m.Seat[1].SeatWind, 1);
    EXPECT_EQ(m.Seat[1].StartDealerWind, 1);
    EXPECT_EQ(m.Seat[2].StartDealerWind, 0);
    for (int s = 2; s <= 4; ++s) {
        ASSERT_EQ(m.Seat[s].Hand.size(), 13u) << s;
        EXPECT_EQ(m.Seat[s].Hand[0].Face, TileFace::StandingBack) << s;
    }
    // Watch mode shows every hand.
    t.g.ShowAllHands(true);
    m = t.g.Table();
    for (int s = 2; s <= 4; ++s) EXPECT_EQ(m.Seat[s].Hand[0].Face, TileFace::Up) << s;
    // Only the indicators of the dead wall are face up.
    EXPECT_TRUE(m.WallShown);
    EXPECT_EQ(m.Wall[3].Upper, WallFace::Up);
    EXPECT_EQ(m.Wall[3].Lower, WallFace::Hidden);
    EXPECT_EQ(m.Wall[1].Upper, WallFace::Back);
}

TEST(TableModel, TheRiichiDiscardLiesSideways) {
    ScriptedTable t(DealerDeal());
    t.Start();
    t.g.MenuReach();
    t.UserSute("7z");
    ASSERT_EQ(t.failure, "");
    const TableModel m = t.g.Table();
    ASSERT_FALSE(m.Seat[1].River.empty());
    EXPECT_EQ(m.Seat[1].River[0].Pi, T("7z"));
    EXPECT_TRUE(m.Seat[1].River[0].Sideways);
    EXPECT_EQ(m.Seat[1].Stick, true);
    // The next seats' plain discards stand upright.
    for (int s = 2; s <= 4; ++s) {
        for (const RiverTile& r : m.Seat[s].River) EXPECT_FALSE(r.Sideways) << s;
    }
}

TEST(TableModel, ACalledTileTurnsTowardTheSeatItCameFrom) {
    // Seat 2's pon of 5m, seen right to left: the tile from the right-hand seat lies at the
    // right end, from across in the middle, from the left at the left end.
    struct Case {
        int from;
        int sidewaysIndex;
    };
    for (const Case c : {Case{3, 0}, Case{4, 1}, Case{1, 2}}) {
        ScriptedTable t(DealerDeal());
        t.Start();
        PlyInfo& p = t.g.Ply[2];
        p.MentsCnt = 1;
        p.Ments[1].Pi = T("5m");
        p.Ments[1].Kind = kMentsPon;
        p.Ments[1].FromHNo = static_cast<int16_t>(c.from);
        const TableModel m = t.g.Table();
        ASSERT_EQ(m.Seat[2].Melds.size(), 1u);
        const Meld& meld = m.Seat[2].Melds[0];
        ASSERT_EQ(meld.Tiles.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(meld.Tiles[i].Sideways, i == c.sidewaysIndex) << c.from << " " << i;
            EXPECT_EQ(meld.Tiles[i].Pi, T("5m"));
        }
    }
}

TEST(TableModel, ScoresTakeTheirColourClass) {
    struct Case {
        int32_t score;
        ScoreClass colour;
    };
    ScriptedTable t(DealerDeal());
    t.Start();
    for (const Case c : {Case{30000, ScoreClass::Normal}, Case{30100, ScoreClass::Leading},
                         Case{0, ScoreClass::Normal}, Case{-100, ScoreClass::Negative}}) {
        t.g.Ply[3].Score = c.score;
        EXPECT_EQ(t.g.Table().Seat[3].ScoreColour, c.colour) << c.score;
    }
}

}  // namespace
}  // namespace quorint
