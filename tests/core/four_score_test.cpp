/*
 * Checks the four-player scoring chain. CalUnitScore turns han and fu, or a yakuman multiple, into
 * a base unit and a limit name. CalYakuScore turns that unit into what each payer owes. CalScorePM
 * adds honba and sticks and spreads the result over the four seats.
 */
#include "core/four_score.h"

#include <gtest/gtest.h>

#include "core/four_agari_input.h"

namespace core {
namespace {

TEST(FourScore, UnitScoreAndLimitNames) {
    struct Case {
        int resKind, value, fu;
        int32_t unit;
        const char* name;
    };
    // For kind 1 below 5 han the unit is fu × 2^(han+2), capped at 2000 without a name: 40 fu 4
    // han gives 2560 and 70 fu 3 han gives 2240, both shown as 2000. Kind 2 is 8000 per yakuman
    // multiple and ignores fu.
    const Case cases[] = {
        {1, 1, 30, 240, ""},           {1, 4, 30, 1920, ""},          {1, 4, 40, 2000, ""},
        {1, 3, 70, 2000, ""},          {1, 2, 25, 400, ""},           {1, 5, 30, 2000, "満　貫"},
        {1, 6, 40, 3000, "ハネ満"},    {1, 7, 30, 3000, "ハネ満"},    {1, 8, 30, 4000, "倍　満"},
        {1, 10, 30, 4000, "倍　満"},   {1, 11, 30, 6000, "三倍満"},   {1, 12, 30, 6000, "三倍満"},
        {1, 13, 30, 8000, "数え役満"}, {1, 20, 30, 8000, "数え役満"}, {2, 1, 0, 8000, "役　満"},
        {2, 2, 0, 16000, "二倍役満"},  {2, 3, 40, 24000, "三倍役満"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.resKind) + "/" + std::to_string(c.value));
        const UnitScoreRes r = CalUnitScore(c.resKind, c.value, c.fu);
        EXPECT_EQ(r.UnitScore, c.unit);
        EXPECT_EQ(r.LimitName, c.name);
    }
    EXPECT_EQ(NagashiUnitScore().UnitScore, 2000);
    EXPECT_EQ(NagashiUnitScore().LimitName, "満　貫");
}

TEST(FourScoreDeathTest, NoBasePointsEndsTheProgram) {
    // A zero han count or a zero yakuman multiple gives no base points and aborts.
    EXPECT_DEATH(CalUnitScore(1, 0, 30), "UnitScore Error");
    EXPECT_DEATH(CalUnitScore(2, 0, 0), "UnitScore Error");
}

TEST(FourScore, Payments) {
    struct Case {
        const char* what;
        int kind;
        int32_t unit;
        bool oya;
        int32_t total, oyaPay, koPay;
    };
    // Payments round up to 100. A ron is 4 units, or 6 for the dealer: 240 → 960 → 1000. A
    // non-dealer tsumo charges the dealer 2 units and each other player 1: 500 + 300 + 300 = 1100.
    // OyaPay is 0 when the winner is the dealer.
    const Case cases[] = {
        {"1 han 30 fu ron", kFourRon, 240, false, 1000, 0, 0},
        {"1 han 30 fu dealer ron", kFourRon, 240, true, 1500, 0, 0},
        {"1 han 30 fu tsumo", kFourTumo, 240, false, 1100, 500, 300},
        {"1 han 30 fu dealer tsumo", kFourTumo, 240, true, 1500, 0, 500},
        {"3 han 40 fu ron", kFourRon, 1280, false, 5200, 0, 0},
        {"3 han 40 fu dealer ron", kFourRon, 1280, true, 7700, 0, 0},
        {"mangan tsumo", kFourTumo, 2000, false, 8000, 4000, 2000},
        {"mangan dealer tsumo", kFourTumo, 2000, true, 12000, 0, 4000},
        {"yakuman ron", kFourRon, 8000, false, 32000, 0, 0},
        {"yakuman dealer ron", kFourRon, 8000, true, 48000, 0, 0},
        {"nagashi is paid as a tsumo mangan", kFourNagashi, NagashiUnitScore().UnitScore, false,
         8000, 4000, 2000},
        {"dealer's nagashi", kFourNagashi, NagashiUnitScore().UnitScore, true, 12000, 0, 4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Payment p = CalYakuScore(c.kind, c.unit, c.oya);
        EXPECT_EQ(p.TotalScore, c.total);
        EXPECT_EQ(p.OyaPay, c.oyaPay);
        EXPECT_EQ(p.KoPay, c.koPay);
    }
}

TEST(FourScore, PointChangesWithHonbaAndSticks) {
    struct Case {
        const char* what;
        int kind;
        int32_t unit;
        int honba, sticks, winner, discarder, dealer;
        Dim<int32_t, 4> change;
    };
    // Seats run 1 to 4. A ron adds 300 a honba to the discarder's bill, 8000 + 600 = 8600, and the
    // winner also takes 1000 a stick, giving 9600. A tsumo adds 100 a honba per payer: 4100 + 2100
    // + 2100 plus 2000 in sticks makes 10300.
    const Case cases[] = {
        {"ron pays 300 a honba, the winner takes the sticks",
         kFourRon,
         2000,
         2,
         1,
         2,
         3,
         1,
         {{0, 9600, -8600, 0}}},
        {"non-dealer tsumo", kFourTumo, 2000, 1, 2, 2, 0, 1, {{-4100, 10300, -2100, -2100}}},
        {"dealer tsumo", kFourTumo, 2000, 3, 0, 4, 0, 4, {{-4300, -4300, -4300, 12900}}},
        {"1 han 30 fu dealer ron, no sticks", kFourRon, 240, 0, 0, 1, 4, 1, {{1500, 0, 0, -1500}}},
        {"nagashi ignores a stray discarder",
         kFourNagashi,
         2000,
         1,
         1,
         3,
         2,
         1,
         {{-4100, -2100, 9300, -2100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool oya = c.winner == c.dealer;
        const Payment p = CalYakuScore(c.kind, c.unit, oya);
        const Dim<int32_t, 4> d =
            CalScorePM(p, c.kind, c.honba, c.sticks, c.winner, c.discarder, c.dealer);
        EXPECT_EQ(d, c.change);
        // Only the sticks come from outside the four seats, so the changes sum to 1000 a stick.
        EXPECT_EQ(SumDimInt(d), 1000 * c.sticks);
    }
}

}  // namespace
}  // namespace core
