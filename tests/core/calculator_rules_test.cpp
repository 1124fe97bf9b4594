// The calculator's rules at their edges: wait and pinfu corner cases, the reading chosen
// when a yakuman appears, dora pointers, set names, points, sticks and number texts.
#include <gtest/gtest.h>

#include "core/check_agari.h"
#include "core/num_to_str.h"
#include "core/score.h"
#include "tests/support/hand_builder.h"

namespace core {
namespace {

using testing_support::H;
using testing_support::Sit;
using testing_support::YakuLine;
using testing_support::YakuManLine;

TEST(CalculatorRules, WaitFuOfShanponAndTanki) {
    AgariEvaluator ev;
    // Ron on 5m with 55m and 22p waiting: the completed 5m triplet counts 2, the 9p one 8.
    ASSERT_EQ(ev.CheckAgari(Sit(H("555m999p22p234s678s", "5m").Seat(2).Riichi())), 0);
    const YakuNmlRes& r = ev.ChosenNml();
    EXPECT_EQ(r.MachiKind, kSyanpon);
    EXPECT_EQ(r.MachiHu, 0);
    int five = 0, nine = 0;
    for (int i = 1; i <= 4; ++i) {
        const MentsSet& m = r.ments.sets[i];
        if (m.Pi == 15) five = m.Hu;
        if (m.Pi == 29) nine = m.Hu;
    }
    EXPECT_EQ(five, 2);
    EXPECT_EQ(nine, 8);
    EXPECT_EQ(r.HuRaw, 40);

    // 4m is the pair's tile and the outer end of 234m in one reading: read as 単騎.
    ASSERT_EQ(ev.CheckAgari(Sit(H("23444m456p345s", "4m").Meld("chi 678s").Seat(2))), 0);
    const YakuNmlRes& t = ev.ChosenNml();
    EXPECT_EQ(t.MachiKind, kTanki);
    EXPECT_EQ(t.MachiHu, 2);
    EXPECT_EQ(t.ments.sets[0].AgariPi, 14);
    EXPECT_EQ(t.HuRaw, 22);
    EXPECT_EQ(t.Kihonhu, 30);
}

TEST(CalculatorRules, KokusiIsNotTestedWithADeclaredKan) {
    // The concealed tiles alone read as 国士無双; any declared meld, a 暗槓 included, skips
    // the test.
    AgariSit s = Sit(H("119m19p19s1234567z", "1m").Seat(2));
    AgariEvaluator ev;
    ASSERT_EQ(ev.CheckAgari(s), 0);
    ASSERT_EQ(ev.ManCandSum, 1);
    s.MtSum = 1;
    s.MtPi[1] = kTon;  // a terminal or honour, so the tiles present stay the same
    s.MtKind[1] = kAnkan;
    EXPECT_EQ(ev.CheckAgari(s), 1);
    EXPECT_EQ(ev.ManCandSum, 0);
}

TEST(CalculatorRules, SevenPairsNeverCountAFourOfAKind) {
    AgariEvaluator ev;
    // Four 1m and five other pairs: no seven-pairs reading and no standard one.
    EXPECT_EQ(ev.CheckAgari(Sit(H("1111m22p33p55s11z22z", "1z").Seat(2))), 1);
    EXPECT_EQ(ev.NmlCandSum, 0);
    // Four 1m here read only as the pair and two 1-2-3 runs.
    ASSERT_EQ(ev.CheckAgari(Sit(H("11112233m445566p", "6p").Seat(2))), 0);
    ASSERT_GT(ev.NmlCandSum, 0);
    for (int i = 1; i <= ev.NmlCandSum; ++i) EXPECT_EQ(ev.NmlCand[i].ChiitoiFlg, 0) << i;
    EXPECT_EQ(YakuLine(ev.ChosenNml(), Program::Calculator), "平和1 二盃口3");
}

TEST(CalculatorRules, AYakumanStopsNormalEvaluationOfLaterReadings) {
    AgariEvaluator ev;
    // Heavenly Hand on both readings of 111222333m: the first reading already gives a
    // yakuman, so no reading becomes a normal candidate.
    ASSERT_EQ(ev.CheckAgari(Sit(H("111222333m45p77s6p", "6p").Tsumo().Timing(1))), 0);
    EXPECT_EQ(ev.ManCandSum, 2);
    EXPECT_EQ(ev.NmlCandSum, 0);
    EXPECT_EQ(ev.Summary.Kind, 1);
    EXPECT_EQ(ev.ChosenMan().TotalScore, 48000);

    // A seven-pairs yakuman comes before the search: its 二盃口 readings add nothing.
    ASSERT_EQ(ev.CheckAgari(Sit(H("22334455667788p", "8p").Seat(2))), 0);
    EXPECT_EQ(ev.ManCandSum, 1);
    EXPECT_EQ(ev.NmlCandSum, 0);
    EXPECT_EQ(ev.Summary.ChiitoiFlg, 1);

    // The run reading comes first and stays a normal candidate; the later triplet reading
    // is 四暗刻, and the yakuman is the result.
    ASSERT_EQ(ev.CheckAgari(Sit(H("111222333m444p77s", "7s").Seat(2).Tsumo())), 0);
    EXPECT_EQ(ev.NmlCandSum, 1);
    EXPECT_EQ(ev.ManCandSum, 1);
    EXPECT_EQ(ev.Summary.Kind, 1);
    EXPECT_EQ(YakuManLine(ev.ChosenMan(), Program::Calculator), "四暗刻");
}

TEST(CalculatorRules, ChuurenWhicheverTileWins) {
    AgariEvaluator ev;
    for (int extra = 1; extra <= 9; ++extra) {
        const std::string hand = "1112345678999" + std::to_string(extra) + "p";
        for (int win = 1; win <= 9; ++win) {
            const std::string tile = std::to_string(win) + "p";
            SCOPED_TRACE(hand + " on " + tile);
            ASSERT_EQ(ev.CheckAgari(Sit(H(hand.c_str(), tile.c_str()).Seat(2))), 0);
            ASSERT_GT(ev.ManCandSum, 0);
            EXPECT_EQ(YakuManLine(ev.ChosenMan(), Program::Calculator), "九連宝燈");
        }
    }
}

TEST(CalculatorRules, DeclaredMeldsTakeSlotsFromFourDownward) {
    // The entry hands melds over as ankans, 明槓, ポン, チー, each by descending tile; the
    // first meld sits in slot 4.
    const AgariSit t = Sit(H("55s", "5s")
                               .Meld("chi 234m")
                               .Meld("pon 777p")
                               .Meld("ankan 1111z")
                               .Meld("pon 999s")
                               .From(3));
    ASSERT_EQ(t.MtSum, 4);
    EXPECT_EQ((std::vector<int>{t.MtPi[1], t.MtPi[2], t.MtPi[3], t.MtPi[4]}),
              (std::vector<int>{kTon, 39, 27, 13}));
    EXPECT_EQ((std::vector<int>{t.MtKind[1], t.MtKind[2], t.MtKind[3], t.MtKind[4]}),
              (std::vector<int>{kAnkan, kPon, kPon, kTii}));
    EXPECT_EQ(t.NakiFlg, 1);
    EXPECT_EQ(t.FuriZaKaze, 3);
    AgariEvaluator ev;
    ASSERT_EQ(ev.CheckAgari(t), 0);
    const MentsSets& sets = ev.ChosenNml().ments.sets;
    EXPECT_EQ(sets[4].Pi, kTon);
    EXPECT_EQ(sets[4].KindName, "暗槓");
    EXPECT_EQ(sets[1].Pi, 13);
    EXPECT_EQ(sets[0].AgariPi, 35);
    EXPECT_EQ(YakuLine(ev.ChosenNml(), Program::Calculator), "飜牌2");
}

TEST(CalculatorRules, DoraCountPointsBackToTheIndicator) {
    AgariSit s;
    const PiCode indicators[] = {4, 4, 7, 19, 39, 1};  // 北 北 中 9m 9s, and one past the list
    for (int i = 0; i < 6; ++i) s.DoraIndi[i + 1] = indicators[i];
    s.DoraIndiSum = 5;
    EXPECT_EQ(DoraCount(s, kTon), 2);   // 東 ← 北
    EXPECT_EQ(DoraCount(s, kHaku), 1);  // 白 ← 中
    EXPECT_EQ(DoraCount(s, 11), 1);     // 1m ← 9m
    EXPECT_EQ(DoraCount(s, 31), 1);     // 1s ← 9s
    EXPECT_EQ(DoraCount(s, 21), 0);     // 9p is no indicator here
    EXPECT_EQ(DoraCount(s, kNan), 0);   // 東 sits beyond DoraIndiSum
    EXPECT_EQ(DoraCount(s, kSya), 0);
    EXPECT_EQ(DoraCount(s, 12), 0);
}

TEST(CalculatorRules, SetMentsNameByHowTheTripletWasCompleted) {
    MentsSets sets;
    sets[0] = MakeMentsSet(2, kJanto, false);
    sets[1] = MakeMentsSet(13, kSyuntu, false);
    sets[2] = MakeMentsSet(15, kKootu, false);
    sets[2].AgariPi = 15;
    sets[3] = MakeMentsSet(37, kPon, true);
    sets[4] = MakeMentsSet(21, kAnkan, true);
    SetMentsName(sets, kRon);
    EXPECT_EQ(sets[0].KindName, "雀頭");
    EXPECT_EQ(sets[1].KindName, "順子");
    EXPECT_EQ(sets[2].KindName, "明刻");
    EXPECT_EQ(sets[3].KindName, "明刻");
    EXPECT_EQ(sets[4].KindName, "暗槓");
    EXPECT_EQ(sets[4].Naki, 0);
    SetMentsName(sets, kTumo);
    EXPECT_EQ(sets[2].KindName, "暗刻");
    sets[2].AgariPi = 0;
    sets[4] = MakeMentsSet(21, kMinkan, true);
    SetMentsName(sets, kRon);
    EXPECT_EQ(sets[2].KindName, "暗刻");
    EXPECT_EQ(sets[4].KindName, "明槓");
}

TEST(CalculatorRules, BasePoints) {
    struct Row {
        int han, fu, normal, beginner;
    };
    const Row rows[] = {
        {1, 30, 240, 240},    {1, 40, 320, 240},    {2, 25, 400, 480},    {3, 40, 1280, 960},
        {3, 70, 2000, 960},   {4, 30, 1920, 2000},  {4, 40, 2000, 2000},  {5, 30, 2000, 2000},
        {6, 30, 3000, 3000},  {7, 30, 3000, 3000},  {8, 30, 4000, 4000},  {10, 30, 4000, 4000},
        {11, 30, 6000, 6000}, {12, 30, 6000, 6000}, {13, 30, 8000, 8000}, {20, 30, 8000, 8000},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.han) + " han " + std::to_string(r.fu) + " fu");
        EXPECT_EQ(NmlUnitScore(r.han, r.fu), r.normal);
        EXPECT_EQ(BeginnerUnitScore(r.han), r.beginner);
    }
}

TEST(CalculatorRules, Payments) {
    struct Row {
        const char* what;
        int32_t unit;
        bool roundUp, oya, tumo, twoPly;
        int32_t total, oyaPay, koPay;
    };
    const Row rows[] = {
        {"1 han 30 fu ron", 240, true, false, false, false, 1000, 0, 0},
        {"1 han 30 fu dealer ron", 240, true, true, false, false, 1500, 0, 0},
        {"1 han 30 fu tsumo", 240, true, false, true, false, 1100, 500, 300},
        {"1 han 30 fu dealer tsumo", 240, true, true, true, false, 1500, 0, 500},
        {"3 han 40 fu ron", 1280, true, false, false, false, 5200, 0, 0},
        {"3 han 40 fu dealer ron", 1280, true, true, false, false, 7700, 0, 0},
        {"seven pairs 2 han ron", 400, true, false, false, false, 1600, 0, 0},
        {"mangan ron", 2000, false, false, false, false, 8000, 0, 0},
        {"mangan dealer ron", 2000, false, true, false, false, 12000, 0, 0},
        {"mangan tsumo", 2000, false, false, true, false, 8000, 4000, 2000},
        {"mangan dealer tsumo", 2000, false, true, true, false, 12000, 0, 4000},
        {"yakuman ron", 8000, false, false, false, false, 32000, 0, 0},
        {"yakuman dealer ron", 8000, false, true, false, false, 48000, 0, 0},
        {"double yakuman ron", 16000, false, false, false, false, 64000, 0, 0},
        {"two-player tsumo is paid as a ron", 2000, false, false, true, true, 8000, 0, 0},
        {"two-player dealer tsumo", 240, true, true, true, true, 1500, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const Payment p = CalPayment(r.unit, r.roundUp, r.oya, r.tumo, r.twoPly);
        EXPECT_EQ(p.TotalScore, r.total);
        EXPECT_EQ(p.OyaPay, r.oyaPay);
        EXPECT_EQ(p.KoPay, r.koPay);
    }
}

TEST(CalculatorRules, PointChangesWithSticks) {
    // Ron: the discarder pays the points plus 300 per honba; the winner also takes the sticks.
    Payment ron;
    ron.TotalScore = 5200;
    auto d = CalScorePM<4>(ron, 2, 1, 2, 3, 1, false);
    EXPECT_EQ((std::vector<int32_t>(d.begin(), d.end())),
              (std::vector<int32_t>{0, 6800, -5800, 0}));

    // Dealer tsumo: everyone pays KoPay plus 100 per honba.
    const Payment dealerTumo = CalPayment(240, true, true, true, false);
    d = CalScorePM<4>(dealerTumo, 1, 2, 1, 0, 1, false);
    EXPECT_EQ((std::vector<int32_t>(d.begin(), d.end())),
              (std::vector<int32_t>{3800, -600, -600, -600}));

    // Non-dealer tsumo: the dealer pays OyaPay, the others KoPay, each plus 100 per honba.
    const Payment tumo = CalPayment(2000, false, false, true, false);
    d = CalScorePM<4>(tumo, 1, 0, 3, 0, 2, false);
    EXPECT_EQ((std::vector<int32_t>(d.begin(), d.end())),
              (std::vector<int32_t>{-2100, -4100, 8300, -2100}));

    // Two-player: a non-dealer's mangan tsumo with 2 honba and 1 riichi stick.
    const Payment two = CalPayment(2000, false, false, true, true);
    const auto t = CalScorePM<2>(two, 2, 1, 1, 0, 2, true);
    EXPECT_EQ(t[2], -8600);
    EXPECT_EQ(t[1], 9600);
}

TEST(CalculatorRules, NumToStrModes) {
    struct Row {
        long value;
        int mode;
        Program program;
        const char* text;
    };
    const Program C = Program::Calculator, T = Program::TwoPlayer;
    const Row rows[] = {
        {1, 1, C, "役満"},
        {2, 1, C, "二倍役満"},
        {5, 1, C, "五倍役満"},
        {6, 1, C, ""},
        {0, 1, C, ""},
        {1, 2, C, "一"},
        {9, 2, C, "九"},
        {10, 2, C, "十"},
        {11, 2, C, "十一"},
        {20, 2, C, "二十"},
        {25, 2, C, "二十五"},
        {99, 2, C, "九十九"},
        {0, 2, C, ""},
        {100, 2, C, ""},
        {4, 3, C, ""},
        {5, 3, C, "満　貫　"},
        {7, 3, C, "ハネ満　"},
        {8, 3, C, "倍　満　"},
        {10, 3, C, "倍　満　"},
        {11, 3, C, "三倍満　"},
        {12, 3, C, "三倍満　"},
        {13, 3, C, "数え役満"},
        {20, 3, C, "数え役満"},
        {5, 3, T, "満貫"},
        {6, 3, T, "ハネ満"},
        {9, 3, T, "倍満"},
        {11, 3, T, "三倍満"},
        {13, 3, T, "数え役満"},
        {4, 3, T, ""},
        {0, 4, C, "０"},
        {8000, 4, C, "８０００"},
        {-300, 4, C, "－３００"},
        {0, 5, C, "±０"},
        {1500, 5, C, "＋１５００"},
        {-500, 5, C, "－５００"},
        {0, 6, T, "引き分け"},
        {1, 6, T, "勝ち"},
        {2, 6, T, "負け"},
        {3, 6, T, ""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(NumToStr(r.value, r.mode, r.program), r.text)
            << "value " << r.value << " mode " << r.mode;
    }
}

}  // namespace
}  // namespace core
