// Hanchan points, the ranking of a game and the 成績 record lines.
#include <gtest/gtest.h>

#include <filesystem>

#include "record_files.h"
#include "siai_rec.h"
#include "textfile/cp932.h"
#include "textfile/file_ops.h"

namespace quorint {
namespace {

// The cases pin HanchanPoint to the score minus 30000, in thousands, rounded to the nearest point
// with an exact half going down: 25500 is 4500 short and gives -5, 25600 is 4400 short and gives
// -4, and 45500 is 15500 over and gives 15.
TEST(HanchanPoints, FloorDivisionAndZeroSum) {
    struct Case {
        int32_t score;
        int point;
    };
    for (const Case c : {Case{25500, -5}, Case{25600, -4}, Case{30000, 0}, Case{-4600, -35},
                         Case{-400, -30}, Case{-500, -31}, Case{0, -30}, Case{45500, 15}}) {
        EXPECT_EQ(HanchanPoint(c.score), c.point) << c.score;
    }
    Dim<int32_t, 4> scores;
    scores[1] = 25600, scores[2] = 25500, scores[3] = 48900, scores[4] = 0;
    Dim<int16_t, 4> order;
    // order lists the seat at each place (seat 3 first, seat 1 second, seat 2 third, seat 4 last),
    // and PlaceOfSeat comes out as its inverse.
    order[1] = 3, order[2] = 1, order[3] = 2, order[4] = 4;
    const HanchanResult r = MakeHanchanResult(scores, order);
    EXPECT_EQ(r.PointOfSeat[1], -4);
    EXPECT_EQ(r.PointOfSeat[2], -5);
    EXPECT_EQ(r.PointOfSeat[4], -30);
    // Seat 3 alone would round 48900 to 19, yet it gets 39: the first-placed seat takes whatever
    // makes the four points sum to zero, here 4 + 5 + 30.
    EXPECT_EQ(r.PointOfSeat[3], 39);
    EXPECT_EQ(r.PlaceOfSeat[3], 1);
    EXPECT_EQ(r.PlaceOfSeat[4], 4);
}

// Equal totals share a place and the next place is skipped: seats 1 and 3 tie at 10 behind seat 2,
// so both are 2nd and seat 4 is 4th; in the second set two 20s share 1st and seat 3 is 3rd.
TEST(GameRanking, SharedPlacesSkipTheNext) {
    Dim<int16_t, 4> totals;
    totals[1] = 10, totals[2] = 30, totals[3] = 10, totals[4] = -50;
    const auto p = OverallPlaces(totals);
    EXPECT_EQ(p[2], 1);
    EXPECT_EQ(p[1], 2);
    EXPECT_EQ(p[3], 2);
    EXPECT_EQ(p[4], 4);
    totals[1] = 20, totals[2] = 20, totals[3] = 0, totals[4] = -40;
    const auto q = OverallPlaces(totals);
    EXPECT_EQ(q[1], 1);
    EXPECT_EQ(q[2], 1);
    EXPECT_EQ(q[3], 3);
}

TEST(GameRanking, RecordOfHanchanAndRows) {
    SiaiRec rec;
    Dim<int16_t, 4> seatOf;  // entrant at each seat
    seatOf[1] = 1, seatOf[2] = 3, seatOf[3] = 4, seatOf[4] = 2;
    // Rows are hanchan; columns are seats 1 to 4, with column 0 unused to match the 1-based Dim.
    const int places[3][5] = {{0, 2, 1, 3, 4}, {0, 1, 2, 3, 4}, {0, 4, 3, 2, 1}};
    const int points[3][5] = {{0, 10, 20, -5, -25}, {0, 30, 5, -10, -25}, {0, -40, -5, 5, 40}};
    for (int h = 1; h <= 3; ++h) {
        HanchanResult r;
        for (int s = 1; s <= 4; ++s) {
            r.PlaceOfSeat[s] = static_cast<int16_t>(places[h - 1][s]);
            r.PointOfSeat[s] = static_cast<int16_t>(points[h - 1][s]);
            // OrderSeat is filled as the inverse of the places, so it holds the seat at each
            // place.
            r.OrderSeat[places[h - 1][s]] = static_cast<int16_t>(s);
        }
        AddHanchan(rec, h, r, seatOf);
    }
    // Entrant 1 sits at seat 1 and placed 2, 1, 4; those digits lead the field, and the two
    // hanchan not played show as zeros.
    EXPECT_EQ(PlacesField(rec), 21400);
    EXPECT_EQ(rec.TopPly[1], 3);  // seat 2 holds entrant 3
    // Totals and Points go by entrant: entrant 1 has 10 + 30 - 40 = 0, entrant 3 at seat 2 has 20
    // + 5 - 5 = 20, and Points[2][3] is entrant 2's 40 in the third hanchan, won at seat 4.
    EXPECT_EQ(rec.Totals[1], 0);
    EXPECT_EQ(rec.Totals[3], 20);
    EXPECT_EQ(rec.Points[2][3], 40);
    const GameResult g = MakeGameResult(rec);
    // Entrant 3 leads with 20 against 0, -10 and -10, so the first row of the game result is
    // entrant 3 in first place.
    EXPECT_EQ(g.PlyRow[1], 3);
    EXPECT_EQ(g.PlaceRow[1], 1);
    // With three hanchan and no run of firsts, the closing comment index is the user's overall
    // place.
    EXPECT_EQ(ClosingCommentIndex(rec, 3), rec.Places[1]);
}

// Index 0 needs a first in each of five hanchan; once the fifth is cleared and four hanchan are
// counted, the index falls back to Places[1].
TEST(GameRanking, FiveFirstsOnlyInFiveHanchan) {
    SiaiRec rec;
    for (int h = 1; h <= 5; ++h) rec.UserPlace[h] = 1;
    rec.Places[1] = 1;
    EXPECT_EQ(ClosingCommentIndex(rec, 5), 0);
    EXPECT_EQ(ClosingComment(0), "あなたは麻雀の天才です！！！");
    rec.UserPlace[5] = 0;
    EXPECT_EQ(ClosingCommentIndex(rec, 4), 1);
    EXPECT_EQ(ClosingComment(1), "よく頑張りましたね！！");
}

TEST(FullNumText, SignedAndUnsigned) {
    // Unsigned zero carries no mark; the signed form writes ± for zero and ＋ for positives, while
    // negatives carry － either way.
    EXPECT_EQ(FullNum(0), "０");
    EXPECT_EQ(FullNum(0, true), "±０");
    EXPECT_EQ(FullNum(1200, true), "＋１２００");
    EXPECT_EQ(FullNum(-35, true), "－３５");
    EXPECT_EQ(FullNum(-35), "－３５");
    EXPECT_EQ(FullNum(25000), "２５０００");
}

class RecordFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // One folder per test: ctest runs them side by side.
        dir = std::filesystem::temp_directory_path() /
              ("quorint_records_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clearing first keeps lines left by an earlier run in the same folder from being read
        // back as this test's.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "quorintdat");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(RecordFileTest, LinesRoundTripAndBadLinesAreSkipped) {
    // A first argument of 0 names the file after the player; 1 gives the single shared file,
    // whatever the name.
    const auto path = RecordFilePath(dir, 0, "あなた");
    EXPECT_EQ(path.filename().string(), "成績あなた.csv");
    EXPECT_EQ(RecordFilePath(dir, 1, "あなた").filename().string(), "成績共通.csv");
    RecordLine h;
    h.Mode = "H";
    h.Date = "26/12/12";
    h.Rank = 2;
    h.Points[1] = 12, h.Points[2] = -25, h.Points[3] = 31, h.Points[4] = -18;
    h.Best = "満貫";
    ASSERT_TRUE(AppendRecordLine(path, h));
    const auto bytes = textfile::ReadFileBytes(path);
    ASSERT_TRUE(bytes);
    // The file is CP932 with CRLF line ends; the 0 after the rank is the Places field, left unset
    // for an H line.
    EXPECT_EQ(*textfile::Cp932ToUtf8(*bytes), "\"H\",\"26/12/12\",2,0,12,-25,31,-18,\"満貫\"\r\n");
    // Two malformed lines follow: one with a rank of 9 and one of only three fields; the read
    // below keeps neither.
    ASSERT_TRUE(textfile::AppendToFile(path, "\"H\",\"x\",9,0,1,2,3,4,\"a\"\r\n1,2,3\r\n"));
    RecordLine g = h;
    g.Mode = "G";
    g.Rank = 1;
    g.Places = 21400;
    g.Best = "アガリなし";
    ASSERT_TRUE(AppendRecordLine(path, g));
    const auto lines = ReadRecordFile(path);
    // Only the two lines written by AppendRecordLine survive the read, in file order.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Points[2], -25);
    EXPECT_EQ(lines[1].Mode, "G");
    EXPECT_EQ(lines[1].Places, 21400);
    EXPECT_EQ(lines[1].Best, "アガリなし");
    // TodayText has the same eight-character shape as the Date field.
    EXPECT_EQ(TodayText().size(), 8u);
}

TEST_F(RecordFileTest, PerHandRecordStartsAnewAndKeepsTheOld) {
    const auto path = dir / textfile::FilePath(kHandRecordFile);
    Dim<std::string, 4> names;
    names[1] = "あなた", names[2] = "一郎", names[3] = "二郎", names[4] = "三郎";
    // StartHandRecord writes the header line, with each name in 【】 after the five fixed columns.
    ASSERT_TRUE(StartHandRecord(path, names));
    HandRecordLine l;
    l.SiaiText = "１半荘";
    l.BaKyoku = "東二局";
    l.Tumiboo = "０本場";
    l.Reachboo = "１本";
    l.ReachMark = "{-R--}";
    // Change is indexed by seat; seats left unset are written as 0.
    l.Change[2] = 8000, l.Change[1] = -8000;
    l.Winner = "一郎";
    l.Furikomi = "あなた";
    l.Kind = "ロン";
    l.Value = "満　貫";
    ASSERT_TRUE(AppendHandRecord(path, l));
    const auto text = textfile::Cp932ToUtf8(*textfile::ReadFileBytes(path));
    ASSERT_TRUE(text);
    EXPECT_EQ(*text,
              "\"半荘No\",\"場局\",\"ツミ棒\",\"立直棒\",\"立直実行\",\"【あなた】\",\"【一郎】\","
              "\"【二郎】\",\"【三郎】\",\"アガリ者\",\"振込み者\",\"アガリ種類\",\"飜数\"\r\n"
              "\"１半荘\",\"東二局\",\"０本場\",\"１本\",\"{-R--}\",-8000,8000,0,0,\"一郎\","
              "\"あなた\",\"ロン\",\"満　貫\"\r\n");
    // Starting again over an existing record keeps the old file at BackupPathOf(path).
    ASSERT_TRUE(StartHandRecord(path, names));
    EXPECT_TRUE(std::filesystem::exists(textfile::BackupPathOf(path)));
}

}  // namespace
}  // namespace quorint
