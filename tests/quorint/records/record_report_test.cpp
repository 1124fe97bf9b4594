/*
 * Checks the 成績 report from end to end. Lines are appended with the game's own writer into a fresh
 * folder, and LoadRecordBook reads them into a RecordBook that holds the totals, the year range
 * and each month's lines. DispRecord renders a month, a year by month, or all years by year, in
 * Game or Hanchan mode, and DivisionYears names the empty years in between. RecordTrend gives one
 * point per period with lines. RecTotal and the format helpers are also tested alone for rounding,
 * padding and overflow.
 */
#include "record_report.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "rec_total.h"
#include "record_book.h"
#include "record_files.h"
#include "record_trend.h"
#include "textfile/file_ops.h"
#include "textfile/text_writer.h"

namespace quorint {
namespace {

// Points are narrowed to int16_t, so callers stay within 16 bits. Places packs one digit per
// hanchan into five decimal places, with zero meaning no hanchan: 13200 shows as "1 3 2 * *" in
// the month report.
RecordLine Line(const char* mode, const char* date, int rank, int places, int p1, int p2, int p3,
                int p4, const char* best) {
    RecordLine r;
    r.Mode = mode;
    r.Date = date;
    r.Rank = static_cast<int16_t>(rank);
    r.Places = places;
    r.Points[1] = static_cast<int16_t>(p1);
    r.Points[2] = static_cast<int16_t>(p2);
    r.Points[3] = static_cast<int16_t>(p3);
    r.Points[4] = static_cast<int16_t>(p4);
    r.Best = best;
    return r;
}

// Record files written by the game's own writer into a fresh folder.
class RecordReportTest : public ::testing::Test {
  protected:
    // mkdtemp fills in the XXXXXX in place, so tmpl must be writable. The record path's parent is
    // created because RecordFilePath may place the file below the temporary folder.
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "recreportXXXXXX").string();
        ASSERT_TRUE(::mkdtemp(tmpl.data()));
        dir_ = tmpl;
        path_ = RecordFilePath(dir_, 0, "あなた");
        std::filesystem::create_directories(path_.parent_path());
    }
    // Removes the whole temporary folder, including any subfolder made in SetUp.
    void TearDown() override { std::filesystem::remove_all(dir_); }
    void Write(const RecordLine& r) { ASSERT_TRUE(AppendRecordLine(path_, r)); }
    // Reloads from disk on each call, so the book reflects every line appended so far.
    RecordBook Book() const { return LoadRecordBook(path_); }

    // 2023: one game; 2024: nothing; 2025: two games in May (one a yakuman) and one in
    // November, each with its hanchan lines.
    void WriteThreeYears() {
        // Each game line follows its hanchan lines, and its Places digits repeat their ranks: the
        // 25/05/12 hanchan ranked 1, 3, 2 give 13200.
        Write(Line("H", "23/08/30", 4, 0, -30, 10, 10, 10, "アガリなし"));
        Write(Line("G", "23/08/30", 4, 40000, -30, 10, 10, 10, "アガリなし"));
        Write(Line("H", "25/05/12", 1, 0, 30, -20, -5, -5, "満貫"));
        Write(Line("H", "25/05/12", 3, 0, -10, 20, 5, -15, "アガリなし"));
        Write(Line("H", "25/05/12", 2, 0, -5, -5, 0, 10, "三飜"));
        Write(Line("G", "25/05/12", 2, 13200, 15, -25, 0, 10, "満貫"));
        Write(Line("H", "25/05/20", 1, 0, 40, -10, -20, -10, "役満(国士無双)"));
        Write(Line("G", "25/05/20", 1, 10000, 40, -10, -20, -5, "役満(国士無双)"));
        Write(Line("H", "25/11/03", 2, 0, 12, -25, 31, -18, "ハネ満"));
        Write(Line("G", "25/11/03", 2, 20000, 12, -25, 31, -18, "ハネ満"));
    }

    std::filesystem::path dir_, path_;
};

// Game mode lists only the G lines of May 2025. The ranks 2 and 1 average 1.5, and the yakuman
// line shows the month and day only.
TEST_F(RecordReportTest, MonthOfGamesListsPlacesScoresAndTotals) {
    WriteThreeYears();
    const RecordBook book = Book();
    EXPECT_EQ(DispRecord(book, RecMode::Game, 2025, 5).Text,
              "■２０２５年５月の成績\n"
              "\n"
              "日付    順位(ALL/EACH)   スコア(PLYER/COM1～3)  最高役\n"
              "05/12     2   1 3 2 * *       +015 -025 +000 +010     満貫\n"
              "05/20     1   1 * * * *       +040 -010 -020 -005     役満(国士無双)\n"
              "\n"
              "■２０２５年５月の総合成績\n"
              "\n"
              "ゲーム回数 = 2\n"
              "ゲーム単位の平均順位 = 1.5\n"
              // 55/2, -35/2, -20/2, 5/2: halves go to the even integer.
              "ゲーム単位の平均スコア = 28 (COM1=-18/COM2=-10/COM3=2)\n"
              "アガった役満\n"
              "    05/20  役満(国士無双)\n");
}

// Hanchan mode for November lists its one H line. A single rank still shows one decimal (2.0), and
// with no yakuman the list holds just "なし".
TEST_F(RecordReportTest, MonthOfHanchanListsEachHanchan) {
    WriteThreeYears();
    EXPECT_EQ(DispRecord(Book(), RecMode::Hanchan, 2025, 11).Text,
              "■２０２５年１１月の成績\n"
              "\n"
              "日付     順位  スコア(PLYER/COM1～3)   最高役\n"
              "11/03     2      +012 -025 +031 -018      ハネ満\n"
              "\n"
              "■２０２５年１１月の総合成績\n"
              "\n"
              "半荘回数 = 1\n"
              "半荘単位の平均順位 = 2.0\n"
              "半荘単位の平均スコア = 12 (COM1=-25/COM2=31/COM3=-18)\n"
              "アガった役満\n"
              "        なし\n");
}

// A month with no lines for the mode gives the header and "データなし" with no totals block. This holds
// for an empty month within a year that has lines, and for a year with no lines at all.
TEST_F(RecordReportTest, MonthWithoutLinesSaysNoData) {
    WriteThreeYears();
    const RecordBook book = Book();
    EXPECT_EQ(DispRecord(book, RecMode::Game, 2025, 6).Text,
              "■２０２５年６月の成績\n\n　データなし\n");
    EXPECT_EQ(DispRecord(book, RecMode::Hanchan, 2024, 5).Text,
              "■２０２４年５月の成績\n\n　データなし\n");
}

// The year view omits months without lines. Worked totals for the five hanchan: ranks 9/5 = 1.8,
// points 67/5 = 13.4 → 13, COM1 -40/5 = -8, COM2 11/5 = 2.2 → 2, COM3 -38/5 = -7.6 → -8.
TEST_F(RecordReportTest, YearByMonthShowsOnlyMonthsWithLines) {
    WriteThreeYears();
    const RecordBook book = Book();
    EXPECT_EQ(DispRecord(book, RecMode::Hanchan, 2025, 0).Text,
              "■２０２５年の成績\n"
              "\n"
              "日付   半荘回数  平均順位  平均スコア(PLYER/COM1～3)\n"
              // ranks 1 3 2 1: 7/4 = 1.75 shows as 1.8; points 55/4, -15/4, -20/4, -20/4.
              "０５月     0004         1.8       +014 -004 -005 -005\n"
              "１１月     0001         2.0       +012 -025 +031 -018\n"
              "\n"
              "■２０２５年の総合成績\n"
              "\n"
              "半荘回数 = 5\n"
              "半荘単位の平均順位 = 1.8\n"
              "半荘単位の平均スコア = 13 (COM1=-8/COM2=2/COM3=-8)\n"
              "アガった役満\n"
              "    05/20  役満(国士無双)\n");
    // A year with no lines gives only "データなし", without the header the month view keeps.
    EXPECT_EQ(DispRecord(book, RecMode::Game, 2024, 0).Text, "データなし\n");
}

// The empty 2024 still gets a zero row and is named in DivisionYears. 2025: ranks 5/3 → 1.7,
// points 67/3 → +022. Totals over four games: ranks 9/4 = 2.25 shows 2.3, points 37/4 → 9, COM1
// -50/4 = -12.5 → -12. In this view the yakuman date keeps its year.
TEST_F(RecordReportTest, AllYearsKeepsTheEmptyYearAndReportsItsDivision) {
    WriteThreeYears();
    const RecordBook book = Book();
    EXPECT_EQ(book.FirstYear, 2023);
    EXPECT_EQ(book.LastYear, 2025);
    EXPECT_EQ(book.LastMonth, 11);
    for (int month : {0, 7}) {  // the month does not matter for all years
        const RecordReport rep = DispRecord(book, RecMode::Game, 0, month);
        EXPECT_EQ(rep.Text,
                  "■２０２３年～２０２５年までの成績\n"
                  "\n"
                  "  日付    ゲーム回数 平均順位   平均スコア(PLYER/COM1～3)\n"
                  "２０２３年     0001         4.0        -030 +010 +010 +010\n"
                  "２０２４年     0000         0.0        +000 +000 +000 +000\n"
                  "２０２５年     0003         1.7        +022 -020 +004 -004\n"
                  "\n"
                  "■２０２３年～２０２５年までの総合成績\n"
                  "\n"
                  "ゲーム回数 = 4\n"
                  "ゲーム単位の平均順位 = 2.3\n"
                  "ゲーム単位の平均スコア = 9 (COM1=-12/COM2=5/COM3=-1)\n"
                  "アガった役満\n"
                  "    25/05/20  役満(国士無双)\n");
        EXPECT_EQ(rep.DivisionYears, std::vector<int>{2024});
    }
    const RecordReport h = DispRecord(book, RecMode::Hanchan, 0, 0);
    // Only the header is compared in Hanchan mode, up to the first year row, because its column
    // labels are spaced differently from Game mode.
    EXPECT_EQ(h.Text.substr(0, h.Text.find("２０２３年     ")),
              "■２０２３年～２０２５年までの成績\n"
              "\n"
              "  日付     半荘回数  平均順位   平均スコア(PLYER/COM1～3)\n");
    EXPECT_EQ(h.DivisionYears, std::vector<int>{2024});
}

TEST_F(RecordReportTest, TrendHasOnePointPerPeriodWithLines) {
    WriteThreeYears();
    const RecordBook book = Book();
    struct Case {
        int year;
        std::vector<std::pair<int, int64_t>> periodCount;
        std::vector<std::pair<double, double>> rankPoints;
    };
    const Case cases[] = {
        {0, {{2023, 1}, {2025, 5}}, {{4.0, -30.0}, {1.8, 13.4}}},
        {2025, {{5, 4}, {11, 1}}, {{1.75, 13.75}, {2.0, 12.0}}},
        {2024, {}, {}},
    };
    for (const Case& c : cases) {
        const auto points = RecordTrend(book, RecUnit::Hanchan, c.year);
        ASSERT_EQ(points.size(), c.periodCount.size()) << c.year;
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(points[i].Period, c.periodCount[i].first);
            EXPECT_EQ(points[i].Count, c.periodCount[i].second);
            EXPECT_DOUBLE_EQ(points[i].AverageRank, c.rankPoints[i].first);
            EXPECT_DOUBLE_EQ(points[i].AveragePoints, c.rankPoints[i].second);
        }
    }
    EXPECT_EQ(RecordTrend(book, RecUnit::Game, 0).size(), 2u);
}

// The ends of a year: December and January are periods like the others, in the year
// chosen and in the years around it.
TEST_F(RecordReportTest, AYearsTrendRunsFromJanuaryToDecember) {
    // One line at each edge of consecutive years. Each year's trend must hold its edge month and
    // nothing from the neighbouring years, and 2024's single line gives an average of exactly 20.
    Write(Line("H", "24/12/30", 2, 0, 20, -10, -5, -5, "満貫"));
    Write(Line("H", "25/03/01", 1, 0, 30, -10, -10, -10, "満貫"));
    Write(Line("H", "26/01/01", 3, 0, -10, 10, 5, -5, "満貫"));
    const RecordBook book = Book();
    const struct {
        int year;
        std::vector<std::pair<int, int64_t>> periodCount;
    } cases[] = {
        {2024, {{12, 1}}},
        {2025, {{3, 1}}},
        {2026, {{1, 1}}},
        {0, {{2024, 1}, {2025, 1}, {2026, 1}}},
    };
    for (const auto& c : cases) {
        const auto points = RecordTrend(book, RecUnit::Hanchan, c.year);
        ASSERT_EQ(points.size(), c.periodCount.size()) << c.year;
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(points[i].Period, c.periodCount[i].first) << c.year;
            EXPECT_EQ(points[i].Count, c.periodCount[i].second) << c.year;
        }
    }
    EXPECT_DOUBLE_EQ(RecordTrend(book, RecUnit::Hanchan, 2024).at(0).AveragePoints, 20.0);
}

// A month's lines are read again from the file where they lie: scattered among other
// months' lines, beside invalid ones and after an overlong one, all of them and no other.
TEST_F(RecordReportTest, AMonthsLinesAreFoundWhereverTheyLie) {
    Write(Line("H", "25/05/01", 1, 0, 11, 0, 0, -11, "満貫"));
    // A 100000-byte line of x is no record. The reader must pick up again after its CR LF so the
    // following records are still found.
    ASSERT_TRUE(textfile::AppendToFile(path_, std::string(100000, 'x') + "\r\n"));
    Write(Line("H", "25/06/01", 2, 0, 22, 0, 0, -22, "満貫"));
    Write(Line("H", "25/05/02", 3, 0, 33, 0, 0, -33, "満貫"));
    ASSERT_TRUE(textfile::AppendToFile(path_, "\"H\",\"25/05/03\",9,0,1,2,3,4,\"x\"\r\n"));
    Write(Line("H", "25/05/04", 4, 0, 44, 0, 0, -44, "満貫"));
    Write(Line("H", "24/05/05", 1, 0, 55, 0, 0, -55, "満貫"));
    const RecordBook book = Book();
    std::vector<int> points;
    for (const RecordLine& r : MonthLines(book, 2025, 5)) points.push_back(r.Points[1]);
    // Only the valid May 2025 lines remain, in file order. The rank-9 line, June 2025 and May 2024
    // are left out, so neither 22 nor 55 reaches the report.
    EXPECT_EQ(points, (std::vector<int>{11, 33, 44}));
    const std::string text = DispRecord(book, RecMode::Hanchan, 2025, 5).Text;
    EXPECT_NE(text.find("半荘回数 = 3\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("+022"), std::string::npos) << text;
    EXPECT_EQ(text.find("+055"), std::string::npos) << text;
}

// Each bad line differs from a valid one in a single field, and the valid line written after them
// is still read. FirstYear is 2022 although that line comes last, while LastMonth is 12, the month
// of the last valid line, not of LastYear's line.
TEST_F(RecordReportTest, InvalidLinesAreSkippedAndOrderDoesNotNarrowTheYears) {
    Write(Line("G", "25/03/01", 1, 11000, 20, -10, -5, -5, "満貫"));
    const char* bad[] = {
        "\"G\",\"25/13/01\",1,10000,1,2,3,-6,\"x\"",        // month 13
        "\"G\",\"2503/01\",1,10000,1,2,3,-6,\"x\"",         // not yy/mm/dd
        "\"G\",\"25/03/01\",5,10000,1,2,3,-6,\"x\"",        // rank 5
        "\"G\",\"25/03/01\",1,15000,1,2,3,-6,\"x\"",        // place 5 in hanchan 1
        "\"G\",\"25/03/01\",1,10000,1,2,3,\"x\"",           // eight values
        "\"X\",\"25/03/01\",1,10000,1,2,3,-6,\"x\"",        // unknown mode
        "\"G\",\"25/03/01\",1,10000,1,2,40000,-6,\"x\"",    // beyond 16 bits
        "\"G\",\"25/03/01\",1,10000,1,2,3,-6,\"x\",\"y\"",  // ten values
    };
    for (const char* b : bad) {
        ASSERT_TRUE(textfile::AppendToFile(path_, std::string(b) + "\r\n"));
    }
    Write(Line("G", "22/12/31", 2, 20000, -20, 10, 5, 5, "アガリなし"));
    const RecordBook book = Book();
    ASSERT_EQ(book.AllGames.Count + book.AllHanchan.Count, 2);
    EXPECT_EQ(book.FirstYear, 2022);  // the last line is the earliest
    EXPECT_EQ(book.LastYear, 2025);
    EXPECT_EQ(book.LastMonth, 12);
    const RecordReport rep = DispRecord(book, RecMode::Game, 0, 0);
    // Both gap years between 2022 and 2025 are named.
    EXPECT_EQ(rep.DivisionYears, (std::vector<int>{2023, 2024}));
    EXPECT_NE(rep.Text.find("２０２２年     0001         2.0        -020 +010 +005 +005\n"),
              std::string::npos);
    EXPECT_NE(rep.Text.find("２０２５年     0001         1.0        +020 -010 -005 -005\n"),
              std::string::npos);
}

// A file holding only a blank line and a missing file both give an empty book with zero years and
// months. Every mode then renders the short "データなし" and no division years.
TEST_F(RecordReportTest, EmptyOrMissingFileShowsNoData) {
    ASSERT_TRUE(textfile::AppendToFile(path_, "\r\n"));
    for (const auto& p : {path_, dir_ / "missing.csv"}) {
        const RecordBook book = LoadRecordBook(p);
        EXPECT_TRUE(book.Empty());
        EXPECT_EQ(book.FirstYear, 0);
        EXPECT_EQ(book.LastMonth, 0);
        for (RecMode mode : {RecMode::Game, RecMode::Hanchan}) {
            const RecordReport rep = DispRecord(book, mode, 0, 0);
            EXPECT_EQ(rep.Text, "データなし\n");
            EXPECT_TRUE(rep.DivisionYears.empty());
        }
    }
}

TEST_F(RecordReportTest, RecordOfManyYearsIsReadWhole) {
    // 120,000 lines: more than the size cap of settings and data files.
    textfile::TextWriter w;
    w.Str("H").Str("24/06/01").Num(2).Num(0).Num(12).Num(-25).Num(31).Num(-18).Str("満貫");
    w.EndLine();
    std::string bytes;
    for (int i = 0; i < 120000; ++i) bytes += w.Bytes();
    // The record reader must not apply the kMaxFileBytes cap that limits other files.
    ASSERT_GT(bytes.size(), textfile::kMaxFileBytes);
    ASSERT_TRUE(textfile::ReplaceFile(path_, bytes));
    const RecordBook book = Book();
    EXPECT_EQ(book.AllGames.Count + book.AllHanchan.Count, 120000);
    // 120000 identical lines average to that line's own values. A count too wide for four digits
    // prints in full.
    EXPECT_NE(DispRecord(book, RecMode::Hanchan, 2024, 0)
                  .Text.find("０６月     120000         2.0       +012 -025 +031 -018\n"),
              std::string::npos);
}

// ScoreColumns signs every value and pads it to three digits, printing wider values in full,
// including both 16-bit extremes. SetRm0Suuji gives full-width digits zero-padded to the width; a
// value too wide or negative dies with a message naming the function.
TEST(RecordReportFormatTest, ScoreColumnsAndPaddedDigits) {
    struct Case {
        int p1, p2, p3, p4;
        const char* text;
    };
    const Case cases[] = {
        {15, -25, 0, 100, " +015 -025 +000 +100"},
        {1234, -1, 9, -999, " +1234 -001 +009 -999"},
        {32767, -32768, 0, 0, " +32767 -32768 +000 +000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScoreColumns(Line("G", "25/01/01", 1, 0, c.p1, c.p2, c.p3, c.p4, "").Points),
                  c.text);
    }
    EXPECT_EQ(SetRm0Suuji(5, 2), "０５");
    EXPECT_EQ(SetRm0Suuji(12, 2), "１２");
    EXPECT_EQ(SetRm0Suuji(0, 3), "０００");
    EXPECT_DEATH(SetRm0Suuji(123, 2), "SetRm0Suuji");
    EXPECT_DEATH(SetRm0Suuji(-1, 2), "SetRm0Suuji");
}

// 100000 × 32767 is about 3.28e9, past the 32-bit range, so the expected averages hold only if the
// totals do not overflow. Every rank is 4, so the average shows 4.0.
TEST(RecTotalTest, LongRecordsOfExtremePointsAverageWithoutOverflow) {
    RecTotal t;
    const RecordLine r = Line("H", "25/01/01", 4, 0, 32767, -32768, 32767, -32768, "アガリなし");
    for (int i = 0; i < 100000; ++i) t.Add(r, false);
    const auto avg = t.AveragePoints();
    EXPECT_EQ(avg[1], 32767);
    EXPECT_EQ(avg[2], -32768);
    EXPECT_EQ(t.AverageRankText(), "4.0");
}

// An empty total renders zero counts, a 0.0 rank and "なし". Add's flag keeps the year in the date
// (24/02/29) or drops it (03/02). 倍満 is not listed, while 数え役満 and 二倍役満 are.
TEST(RecTotalTest, YakumanEntriesAndEmptyTotals) {
    RecTotal t;
    EXPECT_EQ(RecTotalStr(t, RecUnit::Game),
              "ゲーム回数 = 0\n"
              "ゲーム単位の平均順位 = 0.0\n"
              "ゲーム単位の平均スコア = 0 (COM1=0/COM2=0/COM3=0)\n"
              "アガった役満\n"
              "        なし\n");
    t.Add(Line("G", "24/02/29", 1, 10000, 50, -20, -20, -10, "数え役満"), true);
    t.Add(Line("G", "24/03/01", 1, 10000, 50, -20, -20, -10, "倍満"), true);
    t.Add(Line("G", "24/03/02", 1, 10000, 50, -20, -20, -10, "二倍役満(大三元&字一色)"), false);
    EXPECT_EQ(t.Yakuman, "    24/02/29  数え役満\n    03/02  二倍役満(大三元&字一色)\n");
}

}  // namespace
}  // namespace quorint
