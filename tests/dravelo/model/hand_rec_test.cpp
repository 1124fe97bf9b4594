/*
 * These tests pack a calculator's entry and stored result into a HandRec and unpack it again. They
 * check that IsValidHandRec refuses damaged records and that UnpackHandRec then leaves an empty
 * hand. They also check the record's 51-line CRLF text form, where ReadHandRec returns an empty
 * optional for a record it refuses and goes on with the next one.
 */
#include "dravelo/model/hand_rec.h"

#include <functional>

#include "entry_helper.h"

namespace dravelo {
namespace {

using test::AddClosed;
using test::Tile;

// 11 closed tiles plus the ポン make 14. A choice is then still pending, and choosing the 4m slot
// gives a result that is packed with its comment.
HandRec EvaluatedRec() {
    Calculator c;
    c.Reset();
    AddClosed(c.entry, "234m567p345s55p");
    test::AddMeld(c.entry, core::kPon, "7z");
    test::AddDora(c.entry, "1z");
    c.entry.InSide.ZaKaze = 3;
    c.entry.InSide.Tumiboo = 2;
    c.entry.InSide.Furikomi = 2;
    EXPECT_EQ(c.PushAgari(0), PushResult::Choosing);
    EXPECT_TRUE(c.ChooseWinTile(test::SlotOf(c.entry, "4m")));
    return PackHandRec(c, "ポンの手");
}

TEST(HandRecTest, PackUnpackRestoresEntryAndStoredResult) {
    const HandRec rec = EvaluatedRec();
    EXPECT_EQ(rec.State, kStateResult);
    EXPECT_EQ(rec.AgariPi, Tile("4m"));
    EXPECT_EQ(rec.Rows[Tile("7z")].Pon, 1);
    EXPECT_EQ(rec.Rows[Tile("1z")].Dora, 1);

    Calculator c;
    std::string comment;
    ASSERT_TRUE(UnpackHandRec(rec, c, comment));
    EXPECT_EQ(comment, "ポンの手");
    EXPECT_EQ(c.CalState, kStateResult);
    EXPECT_EQ(c.entry.Mt.Sum, 1);
    EXPECT_EQ(c.entry.TPi.Capacity, 11);
    EXPECT_EQ(c.entry.InSide.Tumiboo, 2);
    // ReplayStored recomputes from the unpacked entry and ends in the result state again. Packing
    // once more gives the identical record, so the round trip loses nothing.
    EXPECT_EQ(c.ReplayStored(), PushResult::Choosing);
    EXPECT_EQ(c.CalState, kStateResult);
    EXPECT_EQ(c.result.Nml.TotalScore, 1000);
    EXPECT_EQ(PackHandRec(c, comment), rec);
}

TEST(HandRecTest, ChoosingStateIsStoredAsEntry) {
    Calculator c;
    c.Reset();
    AddClosed(c.entry, "234m567p345s678s55p");
    ASSERT_EQ(c.PushAgari(1), PushResult::Choosing);
    // A calculator still waiting for the winning tile has no result, so it is stored as plain
    // entry.
    EXPECT_EQ(PackHandRec(c, "").State, kStateEntry);
}

TEST(HandRecTest, RefusedRecordsLoadAsAnEmptyHand) {
    const std::pair<const char*, std::function<void(HandRec&)>> cases[] = {
        {"5 closed + 4 pon",
         [](HandRec& r) {
             // 4 + 1 closed tiles plus four ポン make 5 + 12 = 17 tiles, more than a hand can hold.
             r = HandRec{};
             r.Rows[11].Closed = 4;
             r.Rows[12].Closed = 1;
             for (int c : {1, 2, 3, 5}) r.Rows[c].Pon = 1;
         }},
        {"nine indicators",
         [](HandRec& r) {
             for (int c : {11, 12, 13, 14, 15, 16, 17, 18, 19}) r.Rows[c].Dora = 1;
         }},
        {"round wind 5", [](HandRec& r) { r.BaKaze = 5; }},
        {"seat wind 0", [](HandRec& r) { r.ZaKaze = 0; }},
        {"discarder 4", [](HandRec& r) { r.Furikomi = 4; }},
        {"21 tsumi sticks", [](HandRec& r) { r.Tumiboo = 21; }},
        {"negative riichi sticks", [](HandRec& r) { r.Reachboo = -1; }},
        {"riichi kind 3", [](HandRec& r) { r.ReachKind = 3; }},
        {"ippatu 2", [](HandRec& r) { r.Ippatu = 2; }},
        {"timing 4", [](HandRec& r) { r.TkKind = 4; }},
        {"state 2", [](HandRec& r) { r.State = 2; }},
        {"win kind 2", [](HandRec& r) { r.AgariKind = 2; }},
        {"winning tile not in hand", [](HandRec& r) { r.AgariPi = Tile("9s"); }},
        {"tile at code 10", [](HandRec& r) { r.Rows[10].Closed = 1; }},
        {"fifth copy over hand and dora", [](HandRec& r) { r.Rows[Tile("7z")].Dora = 2; }},
        {"chii on a terminal middle", [](HandRec& r) { r.Rows[Tile("9m")].Tii = 1; }},
        {"negative count", [](HandRec& r) { r.Rows[Tile("2m")].Closed = -1; }},
    };
    for (const auto& [what, damage] : cases) {
        HandRec rec = EvaluatedRec();
        damage(rec);
        EXPECT_FALSE(IsValidHandRec(rec)) << what;
        Calculator c;
        // The calculator is filled first so the test can see that a refused unpack clears it: no
        // closed tiles, BaKaze back to 1 and the entry state.
        test::AddClosed(c.entry, "111z");
        c.entry.InSide.BaKaze = 3;
        std::string comment = "old";
        EXPECT_FALSE(UnpackHandRec(rec, c, comment)) << what;
        EXPECT_EQ(ClosedCount(c.entry), 0) << what;
        EXPECT_EQ(c.entry.InSide.BaKaze, 1) << what;
        EXPECT_EQ(c.CalState, kStateEntry) << what;
    }
}

TEST(HandRecTest, TextFormRoundTripsAndIsFiftyOneLines) {
    const HandRec rec = EvaluatedRec();
    textfile::TextWriter w;
    WriteHandRec(w, rec);
    WriteHandRec(w, HandRec{});
    const std::string bytes = w.Bytes();
    size_t lines = 0;
    for (size_t p = 0; (p = bytes.find("\r\n", p)) != std::string::npos; p += 2) ++lines;
    // Two records of 51 lines make 102. The check below makes sure the first line feed follows a
    // carriage return.
    EXPECT_EQ(lines, 102u);
    EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);
    textfile::TextReader r(bytes);
    EXPECT_EQ(ReadHandRec(r), rec);
    EXPECT_EQ(ReadHandRec(r), HandRec{});
    // After two records nothing is left, and ReadHandRec returns an empty optional.
    EXPECT_FALSE(ReadHandRec(r).has_value()) << "nothing left";
}

TEST(HandRecTest, DamagedValueSpoilsOnlyItsRecord) {
    textfile::TextWriter w;
    WriteHandRec(w, EvaluatedRec());
    WriteHandRec(w, EvaluatedRec());
    std::string bytes = w.Bytes();
    // The second line of the first record: "0,0,0,0,0,0" → a huge number in front.
    const size_t p = bytes.find("\r\n") + 2;
    // Digits put in front of the first value make it overflow. Only that record is refused, and
    // the reader still starts the second record at its own first line.
    bytes.insert(p, "99999999999");
    textfile::TextReader r(bytes);
    EXPECT_FALSE(ReadHandRec(r).has_value());
    EXPECT_EQ(ReadHandRec(r), EvaluatedRec());
}

}  // namespace
}  // namespace dravelo
