/*
 * These tests cover editing a calculator entry: adding closed tiles and dora indicators from the
 * palette, which meld items the palette and hand menus offer, how applying them changes counts,
 * capacity and flags, how melds are ordered, and how selection and deletion behave. Each test
 * starts from Empty() and builds its hand with the notation helpers. Those helpers change the raw
 * counts and then call RebuildAll, so lists, slots and capacity are rebuilt before any assertion.
 */
#include "dravelo/model/entry_edit.h"

#include "entry_helper.h"

namespace dravelo {
namespace {

using test::AddClosed;
using test::AddMeld;
using test::SlotOf;
using test::Tile;

// ClearHand gives every test the same starting point: no closed tiles, no melds, no indicators and
// a full pool of remaining tiles.
Entry Empty() {
    Entry e;
    ClearHand(e);
    return e;
}

TEST(PaletteTest, ClosedTilesStopAtCapacityAndAvailability) {
    Entry e = Empty();
    // All four copies of 5p fit. The fifth is refused because the remaining-tile pool for 5p is
    // then at 0, as the next check confirms.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(AddClosedTile(e, Tile("5p")));
    EXPECT_FALSE(AddClosedTile(e, Tile("5p"))) << "a fifth copy";
    EXPECT_EQ(e.Rest.Rest[Tile("5p")], 0);
    AddClosed(e, "123456789m");
    // The four 5p plus nine from 1m to 9m make 13. The fourteenth tile still fits, and the
    // fifteenth is refused only because the hand is full.
    EXPECT_EQ(ClosedCount(e), 13);
    EXPECT_TRUE(AddClosedTile(e, Tile("1z")));
    EXPECT_FALSE(AddClosedTile(e, Tile("2z"))) << "the hand is full";
    EXPECT_FALSE(AddClosedTile(e, 8)) << "code 8 is no tile";
}

TEST(PaletteTest, DoraIndicatorsUseTheSamePoolAndStopAtEight) {
    Entry e = Empty();
    // The three 1m in hand leave one 1m in the shared pool. The first 1m indicator takes it, so
    // the second 1m is refused.
    AddClosed(e, "111m");
    EXPECT_TRUE(AddDoraIndicator(e, Tile("1m")));
    EXPECT_FALSE(AddDoraIndicator(e, Tile("1m")));
    // Seven honour indicators added to the 1m make a sum of 8. That is the limit, so 9s is refused
    // even though copies of 9s remain.
    for (PiCode p : test::Tiles("1234567z")) EXPECT_TRUE(AddDoraIndicator(e, p));
    EXPECT_EQ(e.Dora.Sum, 8);
    EXPECT_FALSE(AddDoraIndicator(e, Tile("9s")));
    // List is 1-based. 1z sorts ahead of 1m, so honour codes lie below the suited codes here.
    EXPECT_EQ(e.Dora.List[1], Tile("1z")) << "the list is ascending";
}

struct RunCase {
    const char* tile;
    int anchor;
    bool offered;
};

TEST(PaletteTest, RunOfferDependsOnTheAnchor) {
    // With the lowest anchor the clicked tile starts the run: 7m gives 789m, while 8m would need a
    // tile past 9m. With the middle anchor 8s gives 789s, 2s gives 123s, and 9s and 1s have no
    // neighbour on one side. The honour 5z never forms a run.
    const RunCase cases[] = {
        {"7m", kAnchorLowest, true}, {"8m", kAnchorLowest, false}, {"1p", kAnchorLowest, true},
        {"8s", kAnchorMiddle, true}, {"9s", kAnchorMiddle, false}, {"1s", kAnchorMiddle, false},
        {"2s", kAnchorMiddle, true}, {"5z", kAnchorLowest, false},
    };
    for (const RunCase& c : cases) {
        Entry e = Empty();
        const PaletteMenu m = DispAPiMenu(e, Tile(c.tile), c.anchor);
        EXPECT_EQ(m.Syuntu, c.offered) << c.tile << " anchor " << c.anchor;
        // A closed run and a チー need the same three tiles, so both items are offered or neither
        // is.
        EXPECT_EQ(m.Tii, c.offered) << c.tile;
    }
}

TEST(PaletteTest, RunItemAddsTheTilesTheAnchorNames) {
    Entry e = Empty();
    ApplyPaletteItem(e, PaletteItem::Syuntu, Tile("7m"), kAnchorLowest);
    // The Syuntu item puts 7m, 8m and 9m into the closed counts. It adds no meld.
    EXPECT_EQ(e.TPi.Cnt[Tile("7m")] + e.TPi.Cnt[Tile("8m")] + e.TPi.Cnt[Tile("9m")], 3);
    ApplyPaletteItem(e, PaletteItem::Tii, Tile("3p"), kAnchorMiddle);
    // A チー is recorded under its middle tile 3p. Used counts each tile the meld takes, so the 2p
    // of 234p shows there.
    EXPECT_EQ(e.Mt.Tii[Tile("3p")], 1);
    EXPECT_EQ(e.Mt.Used[Tile("2p")], 1);
    // Only the チー lowers capacity: 14 − 3 = 11. The closed run does not count against it.
    EXPECT_EQ(e.TPi.Capacity, 11);
}

TEST(PaletteTest, KanNeedsAllFourCopiesAndLowersCapacityByThree) {
    Entry e = Empty();
    AddClosed(e, "1z");
    // Anchor 0 is passed where an item does not depend on a run position. With one 1z in hand only
    // three copies are free, so a ポン is offered but neither kan is.
    PaletteMenu m = DispAPiMenu(e, Tile("1z"), 0);
    EXPECT_TRUE(m.Pon);
    EXPECT_FALSE(m.MinKan);
    EXPECT_FALSE(m.AnKan);
    m = DispAPiMenu(e, Tile("2z"), 0);
    EXPECT_TRUE(m.AnKan);
    // The 暗槓 uses all four 2z, so the pool drops to 0. Capacity drops by three, and MtFlg records
    // that a meld exists.
    ApplyPaletteItem(e, PaletteItem::AnKan, Tile("2z"), 0);
    EXPECT_EQ(e.TPi.Capacity, 11);
    EXPECT_EQ(e.Rest.Rest[Tile("2z")], 0);
    EXPECT_EQ(e.InSide.MtFlg, 1);
    EXPECT_EQ(e.InSide.NakiFlg, 0) << "a 暗槓 keeps the hand closed";
    // A ポン is an open meld, so NakiFlg goes to 1, unlike after the 暗槓.
    ApplyPaletteItem(e, PaletteItem::Pon, Tile("3z"), 0);
    EXPECT_EQ(e.InSide.NakiFlg, 1);
}

TEST(PaletteTest, MenuIsEmptyWhenThreeMoreTilesDoNotFit) {
    Entry e = Empty();
    // With 11 tiles in hand, three more still fit within 14, so a run of 5s is offered. After one
    // more tile, 12 + 3 > 14 and every item is withheld.
    AddClosed(e, "123456789m12p");  // 11 of 14
    const PaletteMenu m = DispAPiMenu(e, Tile("5s"), 0);
    EXPECT_TRUE(m.Syuntu);
    AddClosed(e, "3p");
    const PaletteMenu full = DispAPiMenu(e, Tile("5s"), 0);
    EXPECT_FALSE(full.Syuntu || full.Kootu || full.Tii || full.Pon || full.MinKan || full.AnKan);
}

// The melds are added as チー, チー, ポン, 暗槓. The list comes back as 暗槓, ポン, then the チー with 7s ahead
// of 3m, because each kind is ordered by descending code. Four melds leave a capacity of 14 − 12 =
// 2.
TEST(MeldListTest, OrderedAnkanMinkanPonChiiEachDescending) {
    Entry e = Empty();
    AddMeld(e, core::kTii, "3m");
    AddMeld(e, core::kTii, "7s");
    AddMeld(e, core::kPon, "5z");
    AddMeld(e, core::kAnkan, "1z");
    ASSERT_EQ(e.Mt.Sum, 4);
    const int kinds[] = {core::kAnkan, core::kPon, core::kTii, core::kTii};
    const PiCode tiles[] = {Tile("1z"), Tile("5z"), Tile("7s"), Tile("3m")};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(e.Mt.List[i].Kind, kinds[i - 1]) << i;
        EXPECT_EQ(e.Mt.List[i].Pi, tiles[i - 1]) << i;
    }
    EXPECT_EQ(e.TPi.Capacity, 2);
}

struct GroupCase {
    const char* hand;
    const char* click;
    int anchor;
    const char* expected;  // the selected tiles
};

TEST(SelectionTest, ShiftClickSelectsTheGroupAroundTheTile) {
    // The cases show which group the clicked tile selects. From 34456m the lowest anchor gives
    // 456m and the middle anchor gives 345m. When the named run is missing, another run with the
    // tile still in it is chosen: in 2345m, 5m has no 6m, so 345m is picked. Without any run, a
    // triplet (555m) or a pair (55m, 11z) is selected.
    const GroupCase cases[] = {
        {"3445m", "4m", kAnchorLowest, "345m"},  // no 6m: t as the middle
        {"34456m", "4m", kAnchorLowest, "456m"}, {"34456m", "4m", kAnchorMiddle, "345m"},
        {"555m", "5m", kAnchorLowest, "555m"},   {"55m7p", "5m", kAnchorLowest, "55m"},
        {"2345m", "5m", kAnchorMiddle, "345m"},  {"11z", "1z", kAnchorMiddle, "11z"},
    };
    for (const GroupCase& c : cases) {
        Entry e = Empty();
        AddClosed(e, c.hand);
        ClickHandSlot(e, SlotOf(e, c.click), true, c.anchor);
        std::vector<PiCode> sel;
        // Slots run from 1 to ListLen. The selected tiles are collected in slot order and compared
        // as notation.
        for (int s = 1; s <= e.TPi.ListLen; ++s) {
            if (e.TPi.Sel[s]) sel.push_back(e.TPi.List[s]);
        }
        EXPECT_EQ(core::ToNotation(sel), core::ToNotation(test::Tiles(c.expected)))
            << c.hand << " click " << c.click << " anchor " << c.anchor;
    }
}

TEST(SelectionTest, SelectionFollowsTilesWhenAnotherTileIsAdded) {
    Entry e = Empty();
    AddClosed(e, "59m");
    // 9m sits in slot 2 of 59m. Adding 1m moves it to slot 3, and the selection moves with the
    // tile rather than staying on the slot.
    ClickHandSlot(e, SlotOf(e, "9m"), false, 0);
    EXPECT_TRUE(AddClosedTile(e, Tile("1m")));
    EXPECT_TRUE(e.TPi.Sel[SlotOf(e, "9m")]);
    EXPECT_FALSE(e.TPi.Sel[SlotOf(e, "5m")]);
}

TEST(SelectionTest, HandMenuAndDelete) {
    Entry e = Empty();
    AddClosed(e, "345m111p");
    AddMeld(e, core::kPon, "7z");
    AddMeld(e, core::kTii, "5s");
    const int s3 = SlotOf(e, "3m");
    // The closed tiles are 345m111p, next to the ポン of 7z and the チー 456s. From 3m with the lowest
    // anchor, 345m is a run, while 3m cannot form a triplet.
    HandMenu m = DispTPiMenu(e, s3, kAnchorLowest);
    EXPECT_TRUE(m.Syuntu);
    EXPECT_FALSE(m.Kootu);
    EXPECT_TRUE(m.SyuuPi);
    EXPECT_FALSE(DispTPiMenu(e, s3, kAnchorMiddle).Syuntu) << "3m as a middle needs 2m";
    EXPECT_TRUE(DispTPiMenu(e, SlotOf(e, "1p"), 0).Kootu);
    // Meld 1 is the ポン of 中 in slots 12-14; meld 2 the チー in slots 9-11.
    const HandMenu honour = DispTPiMenu(e, 13, 0);
    EXPECT_FALSE(honour.SyuuPi);
    EXPECT_TRUE(honour.Dousyu);
    // SyuuPi from 3m selects every number tile: all six closed tiles and the チー, but not the
    // honour ポン. Deleting the selection therefore leaves only the ポン of 7z, and capacity goes back
    // to 14 − 3 = 11.
    ApplyHandItem(e, HandItem::SyuuPi, s3, 0);
    EXPECT_EQ(e.Mt.Sel[2], 1);
    EXPECT_EQ(e.Mt.Sel[1], 0);
    for (int s = 1; s <= e.TPi.ListLen; ++s) EXPECT_EQ(e.TPi.Sel[s], 1);
    DeleteSelectedHand(e);
    EXPECT_EQ(ClosedCount(e), 0);
    EXPECT_EQ(e.Mt.Sum, 1);
    EXPECT_EQ(e.Mt.List[1].Pi, Tile("7z"));
    EXPECT_EQ(e.TPi.Capacity, 11);
}

TEST(SelectionTest, HandRunItemSelectsTheThreeTiles) {
    Entry e = Empty();
    AddClosed(e, "23345m");
    // SlotOf names the first 3m. With the middle anchor, 2m and 4m around it are selected, and the
    // second 3m and the 5m are left out.
    ApplyHandItem(e, HandItem::Syuntu, SlotOf(e, "3m"), kAnchorMiddle);
    std::vector<PiCode> sel;
    for (int s = 1; s <= e.TPi.ListLen; ++s) {
        if (e.TPi.Sel[s]) sel.push_back(e.TPi.List[s]);
    }
    EXPECT_EQ(core::ToNotation(sel), "234m");
}

TEST(SelectionTest, DoraSelectionAndDelete) {
    Entry e = Empty();
    test::AddDora(e, "1m5z9s");
    ToggleDora(e, 1);  // 白 is the lowest code
    DeleteSelectedDora(e);
    EXPECT_EQ(e.Dora.Sum, 2);
    EXPECT_EQ(e.Dora.Cnt[Tile("5z")], 0);
    // Deleting an indicator returns its copy to the remaining pool, so 5z is back to all four.
    EXPECT_EQ(e.Rest.Rest[Tile("5z")], 4);
    SelectAllDora(e);
    DeleteSelectedDora(e);
    EXPECT_EQ(e.Dora.Sum, 0);
}

}  // namespace
}  // namespace dravelo
