/*
 * Table-driven tests for AgariEvaluator::CheckAgari. Each Case builds a hand with the H builder
 * and turns it into an AgariSit through Sit. ExpectCase then requires a win (CheckAgari returns 0)
 * and compares the yaku text, han, fu and payments of the chosen yakuman or normal candidate.
 * Within a test one evaluator is reused across cases, so every check reads only the latest
 * CheckAgari call's candidates. The remaining tests cover refusals (return 1), impossible input,
 * wait and fu readings, set names, summary flags, special yaku behind a switch, and the evaluator
 * built with EvalVariant::TwoPlayer().
 */
#include "core/check_agari.h"

#include <gtest/gtest.h>

#include "tests/support/hand_builder.h"

namespace core {
namespace {

using testing_support::H;
using testing_support::Sit;
using testing_support::YakuLine;
using testing_support::YakuManLine;

// One expected result. The numeric fields default to 0, and ExpectCase compares all of them, so a
// ron case that stops after total is asserting OyaPay and KoPay of 0.
struct Case {
    const char* what;
    H hand;
    std::string yaku;  // normal yaku with han, or the yakuman names
    int han = 0;       // HanTotal; 0 for a yakuman
    int fu = 0;
    int total = 0;
    int oyaPay = 0;
    int koPay = 0;
};

// SCOPED_TRACE tags every failure with the case text. An ASSERT here returns only from this
// helper, so the calling loop still moves on to the next case. A han of 0 selects the yakuman
// branch; otherwise the normal candidate is checked.
void ExpectCase(const Case& c, AgariEvaluator& ev, Program p) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(ev.CheckAgari(Sit(c.hand)), 0);
    if (c.han == 0) {
        ASSERT_GT(ev.ManCandSum, 0);
        EXPECT_EQ(YakuManLine(ev.ChosenMan(), p), c.yaku);
        EXPECT_EQ(ev.ChosenMan().TotalScore, c.total);
        EXPECT_EQ(ev.ChosenMan().OyaPay, c.oyaPay);
        EXPECT_EQ(ev.ChosenMan().KoPay, c.koPay);
        return;
    }
    // A hand expected to score normally must leave no yakuman candidate, because a yakuman, when
    // present, becomes the result instead of ChosenNml.
    ASSERT_EQ(ev.ManCandSum, 0);
    const YakuNmlRes& r = ev.ChosenNml();
    EXPECT_EQ(YakuLine(r, p), c.yaku);
    EXPECT_EQ(r.HanTotal, c.han);
    EXPECT_EQ(r.Kihonhu, c.fu);
    EXPECT_EQ(r.TotalScore, c.total);
    EXPECT_EQ(r.OyaPay, c.oyaPay);
    EXPECT_EQ(r.KoPay, c.koPay);
}

// Normal scoring under the calculator rules. For example, 3 han 40 fu pays 5200 on a non-dealer
// ron, and the same hand pays 7700 when the dealer wins with From(2). A dealer tsumo lists OyaPay
// 0 and a KoPay that each player pays: 1 han 30 fu gives 500 each, 1500 in all.
TEST(CheckAgari, CalculatorScoresTheseHands) {
    const Case cases[] = {
        {"pinfu tanyao ron", H("234m456p234567s88p", "4m").Seat(2), "平和1 タンヤオ1", 2, 30, 2000},
        {"pinfu tsumo is 20 fu", H("234m456p234567s88p", "4m").Seat(2).Tsumo(),
         "門前清ツモ1 平和1 タンヤオ1", 3, 20, 2700, 1300, 700},
        {"1 han 30 fu dealer tsumo", H("123456m789p123s55z", "2s").Tsumo(), "門前清ツモ1", 1, 30,
         1500, 0, 500},
        {"1 han 30 fu non-dealer tsumo", H("123456m789p123s55z", "2s").Tsumo().Seat(2),
         "門前清ツモ1", 1, 30, 1100, 500, 300},
        {"3 han 40 fu non-dealer ron", H("12334567899m444z", "9m").Seat(2), "混一色3", 3, 40, 5200},
        {"3 han 40 fu dealer ron", H("12334567899m444z", "9m").From(2), "混一色3", 3, 40, 7700},
        {"mangan tsumo with dora",
         H("234m456p234567s88p", "4m").Seat(2).Tsumo().Riichi().Dora("1m"),
         "門前清ツモ1 平和1 タンヤオ1 立直1", 5, 20, 8000, 4000, 2000},
        {"4 han 30 fu is not a mangan", H("234m456p234567s88p", "4m").Seat(2).Riichi().Ippatsu(),
         "平和1 タンヤオ1 立直1 一発1", 4, 30, 7700},
        {"beginner scoring makes 4 han a mangan",
         H("234m456p234567s88p", "4m").Seat(2).Riichi().Ippatsu().Beginner(),
         "平和1 タンヤオ1 立直1 一発1", 4, 30, 8000},
        {"seven pairs 25 fu", H("1122m3344p5566s77z", "7z").Seat(2), "七対子2", 2, 25, 1600},
        {"shanpon ron halves the completed triplet, 3 concealed",
         H("111m333p555777s22z", "7s").Seat(3), "対々和2 三暗刻2", 4, 50, 8000},
        {"open honitsu and ittsu lose one han each",
         H("456789m444z99m", "9m").Meld("chi 123m").Seat(2), "一気通貫1 混一色2", 3, 30, 3900},
        {"shousangen replaces two fanpai han", H("123456m555666z77z", "3m").Seat(2),
         "混一色3 小三元4", 7, 50, 12000},
        {"a third value set still gives fanpai", H("123m111555666z77z", "3m").Seat(2),
         "飜牌1 三暗刻2 チャンタ2 混一色3 小三元4", 12, 60, 24000},
        {"double wind pair is 4 fu", H("234m456p678s345s11z", "2m").Riichi(), "立直1", 1, 40, 2000},
        {"the triplet reading of 111222333 wins on points", H("111222333m45p77s6p", "6p").Seat(2),
         "三暗刻2", 2, 50, 3200},
        {"ryanpeikou beats seven pairs", H("22334455667788m", "8m").Seat(2),
         "平和1 タンヤオ1 二盃口3 清一色6", 11, 30, 24000},
        {"counted yakuman is a limit, not a yakuman", H("22334455667788m", "8m").Seat(2).Dora("1m"),
         "平和1 タンヤオ1 二盃口3 清一色6", 13, 30, 32000},
        {"ron on a tile a chii could hold gives no sanankou",
         H("222p444s555m88p", "5m").Meld("chi 456m").Seat(2), "タンヤオ1", 1, 30, 1000},
        {"tsumo makes the same triplets sanankou",
         H("222p444s555m88p", "5m").Meld("chi 456m").Seat(2).Tsumo(), "タンヤオ1 三暗刻2", 3, 40,
         5200, 2600, 1300},
        {"open fanpai with a guest wind triplet",
         H("111z123m456p99s", "3m").Meld("pon 777z").Round(2).Seat(3).Tsumo(), "飜牌1", 1, 40, 1500,
         700, 400},
        {"tanki tsumo without pinfu", H("123456m789p23455s", "5s").Seat(2).Tsumo(), "門前清ツモ1",
         1, 30, 1100, 500, 300},
        {"open hand with no fu is 30",
         H("234m456p88p", "4m").Meld("chi 234s").Meld("pon 666s").Seat(2), "タンヤオ1", 1, 30,
         1000},
        {"honroutou with toitoi", H("111999m11z999p", "1z").Meld("pon 111s").Seat(2).Round(2),
         "対々和2 三暗刻2 混老頭2", 6, 50, 12000},
        {"haitei and houtei", H("123456m789p123s55z", "2s").Seat(2).Timing(2), "河底撈魚1", 1, 40,
         1300},
        {"chankan", H("123456m789p123s55z", "2s").Seat(2).Timing(3), "槍槓1", 1, 40, 1300},
        {"rinshan tsumo", H("123m789p123s55z", "2s").Meld("ankan 4444m").Seat(2).Tsumo().Timing(3),
         "門前清ツモ1 嶺上開花1", 2, 50, 3200, 1600, 800},
        {"double wind triplet gives fanpai 2", H("111z234m456p789s22p", "2p"), "飜牌2", 2, 40,
         3900},
        {"seat wind pair blocks pinfu on a two-sided wait",
         H("234m456p234567s22z", "4m").Seat(2).Riichi(), "立直1", 1, 40, 1300},
        {"1-2-3 won on its 3 alone is no pinfu", H("123m456p567s678s88p", "3m").Seat(2).Riichi(),
         "立直1", 1, 40, 1300},
        {"the same tile as the outer end of another run gives pinfu",
         H("123345m456p678s88p", "3m").Seat(2), "平和1", 1, 30, 1000},
        {"kanchan ron on a closed hand is 32 fu", H("123m456p678s789s55p", "2m").Seat(2).Riichi(),
         "立直1", 1, 40, 1300},
        {"honroutou with seven pairs is 4 han", H("1199m1199p11s1122z", "2z").Seat(2),
         "七対子2 混老頭2", 4, 25, 6400},
        {"two east with a north indicator are dora 2",
         H("123456m789p123s11z", "2s").Seat(2).Tsumo().Dora("4z"), "門前清ツモ1", 3, 30, 4000, 2000,
         1000},
        {"a seven-pairs chankan", H("1122m3344p5566s77z", "7z").Seat(2).Timing(3), "槍槓1 七対子2",
         3, 25, 3200},
        // 20 + tsumo 2 + concealed honour triplet 8 + concealed simple triplet 4, shanpon
        // wait 0: 34, rounded to 40; 2 han 40 fu pays 1300 and 700.
        {"round-wind triplet won by tsumo on the shanpon",
         H("111z222m456p789s55p", "1z").Seat(2).Tsumo(), "門前清ツモ1 飜牌1", 2, 40, 2700, 1300,
         700},
        // 三色同順 loses a han once open; 20 + tanki 2 = 22, rounded to 30.
        {"open sanshoku on a pair wait", H("234m234p678m99p", "9p").Meld("chi 234s").Seat(2),
         "三色同順1", 1, 30, 1000},
    };
    // The evaluator is shared: each CheckAgari call replaces the previous case's candidates and
    // Summary.
    AgariEvaluator ev;
    for (const Case& c : cases) ExpectCase(c, ev, Program::Calculator);
}

// Yakuman cases keep han and fu at 0. The totals follow the payment table: 32000 for a non-dealer,
// 48000 for the dealer's heavenly hand, and 64000 when two yakuman stack.
TEST(CheckAgari, CalculatorFindsYakuman) {
    const Case cases[] = {
        {"suuankou tanki ron", H("111m333p555777s22z", "2z").Seat(2), "四暗刻", 0, 0, 32000},
        {"kokushi", H("119m19p19s1234567z", "1m").Seat(2), "国士無双", 0, 0, 32000},
        {"daisangen with tsuuiisou is a double", H("555666777z11222z", "2z").Seat(3),
         "大三元 字一色", 0, 0, 64000},
        {"ryuuiisou without hatsu", H("22333344666888s", "6s").Seat(2).Tsumo(), "緑一色", 0, 0,
         32000, 16000, 8000},
        {"chuuren on the middle tile", H("11123455678999m", "5m").Seat(2), "九連宝燈", 0, 0, 32000},
        {"chuuren on a terminal", H("11112345678999m", "1m").Seat(2), "九連宝燈", 0, 0, 32000},
        {"daisharin beats riichi", H("22334455667788p", "8p").Seat(2).Riichi(), "大車輪", 0, 0,
         32000},
        {"suuankou with an ankan", H("111m333p777s55s", "5s").Meld("ankan 2222z").Seat(3).Tsumo(),
         "四暗刻", 0, 0, 32000, 16000, 8000},
        {"heavenly hand", H("234m456p234567s88p", "4m").Tsumo().Timing(1), "天和", 0, 0, 48000, 0,
         16000},
        {"earthly hand", H("234m456p234567s88p", "4m").Seat(3).Tsumo().Timing(1), "地和", 0, 0,
         32000, 16000, 8000},
        {"hand of man from an earlier seat",
         H("234m456p234567s88p", "4m").Seat(3).From(2).Timing(1), "人和", 0, 0, 32000},
        {"shousuushii", H("111222333z44z123m", "3m").Seat(2), "小四喜", 0, 0, 32000},
    };
    AgariEvaluator ev;
    for (const Case& c : cases) ExpectCase(c, ev, Program::Calculator);
}

// Every refusal is the return value 1: a hand with no winning shape, one with dora but no yaku,
// open tanyao with the kuitan switch off, and a first-turn ron that fails Hand of Man.
TEST(CheckAgari, RefusesHandsWithoutShapeOrYaku) {
    AgariEvaluator ev;
    // No winning shape.
    EXPECT_EQ(ev.CheckAgari(Sit(H("123456m789p124s55z", "4s"))), 1);
    // A shape with only dora.
    EXPECT_EQ(ev.CheckAgari(
                  Sit(H("234m456p88p", "4m").Meld("chi 789s").Meld("pon 666s").Seat(2).Dora("5p"))),
              1);
    // Open tanyao with 食いタン off.
    EXPECT_EQ(ev.CheckAgari(
                  Sit(H("234m456p88p", "4m").Meld("chi 234s").Meld("pon 666s").Seat(2).NoKuitan())),
              1);
    // First-turn ron from a later seat is no Hand of Man, and nothing else here.
    EXPECT_EQ(ev.CheckAgari(Sit(H("123456m789p123s55z", "2s").Seat(2).From(3).Timing(1))), 1);
}

// Each mutation starts from a hand known to win, so the return value 1 can only come from the
// altered field.
TEST(CheckAgari, ImpossibleInputNeverWins) {
    AgariEvaluator ev;
    const AgariSit good = Sit(H("234m456p234567s88p", "4m").Seat(2));
    ASSERT_EQ(ev.CheckAgari(good), 0);
    AgariSit s = good;
    s.TPiMap[8] = 2;  // not a tile
    EXPECT_EQ(ev.CheckAgari(s), 1);
    s = good;
    // Five copies of one tile cannot exist in a real hand.
    s.TPiMap[12] = 5;
    EXPECT_EQ(ev.CheckAgari(s), 1);
    s = Sit(H("456p234567s88p", "4p").Meld("chi 234m").Seat(2));
    s.MtPi[1] = 11;  // a chii cannot centre on a one
    EXPECT_EQ(ev.CheckAgari(s), 1);
    // A declared meld's tile code of 0 must also refuse, not just a code off the chii's range.
    s.MtPi[1] = 0;
    EXPECT_EQ(ev.CheckAgari(s), 1);
    s = good;
    s.AgariPi = 30;
    EXPECT_EQ(ev.CheckAgari(s), 1);
}

// 48 fu traced: 20 base, 10 for a closed ron, 8 for the concealed 111m terminal triplet, 4 each
// for 333p and 555s, and 2 for the ron-completed 777s. The 22z pair adds nothing at this seat.
TEST(CheckAgari, ShanponRonCompletingATripletIsNoSuuankou) {
    AgariEvaluator ev;
    ASSERT_EQ(ev.CheckAgari(Sit(H("111m333p555777s22z", "7s").Seat(3))), 0);
    EXPECT_EQ(ev.ManCandSum, 0);
    const YakuNmlRes& r = ev.ChosenNml();
    EXPECT_EQ(r.MachiKind, kSyanpon);
    // The ron-completed 777s counts as an open triplet: 2 fu and named 明刻.
    const MentsSet* seven = nullptr;
    for (int i = 1; i <= 4; ++i) {
        // The loop finds the completed triplet by its code rather than its slot, because the
        // search decides which slot each set occupies.
        if (r.ments.sets[i].Pi == 37) seven = &r.ments.sets[i];
    }
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->Hu, 2);
    EXPECT_EQ(seven->KindName, "明刻");
    EXPECT_EQ(r.HuRaw, 48);
}

// 455556m won on 5m can be read either as 456m with 555m or as 55m pair plus 4-5?-6 shapes. The
// chosen reading keeps 555m concealed and calls the wait a kanchan.
TEST(CheckAgari, RunReadingIsPreferredForTheWait) {
    // 5m completes 456m or the 555m triplet: read as the run, the triplet stays 暗刻.
    AgariEvaluator ev;
    ASSERT_EQ(ev.CheckAgari(Sit(H("455556m777p22s678s", "5m").Seat(2).Riichi())), 0);
    const YakuNmlRes& r = ev.ChosenNml();
    EXPECT_EQ(r.MachiKind, kKanchan);
    EXPECT_EQ(r.MachiHu, 2);
    // 20 base, 10 closed ron, 2 kanchan, 4 for the concealed 555m and 4 for 777p.
    EXPECT_EQ(r.HuRaw, 20 + 10 + 2 + 4 + 4);
}

// 36 fu traced: 20 base, 2 tsumo, 2 penchan (123m won on 3m), 8 for the concealed 東 triplet and 4
// for the open 中 pon. The open hand earns no MenzenHu.
TEST(CheckAgari, FuBreakdownItems) {
    AgariEvaluator ev;
    ASSERT_EQ(
        ev.CheckAgari(Sit(H("111z123m456p99s", "3m").Meld("pon 777z").Round(2).Seat(3).Tsumo())),
        0);
    const YakuNmlRes& r = ev.ChosenNml();
    EXPECT_EQ(r.FuteiHu, 20);
    EXPECT_EQ(r.MenzenHu, 0);
    EXPECT_EQ(r.TumoHu, 2);
    EXPECT_EQ(r.MachiKind, kPenchan);
    EXPECT_EQ(r.MachiHu, 2);
    EXPECT_EQ(r.HuRaw, 36);
    int hu[5];
    for (int i = 0; i <= 4; ++i) hu[i] = r.ments.sets[i].Hu;
    // Slot 4 holds the declared 中 pon; the search filled slots 1-3 from the lowest code.
    EXPECT_EQ(r.ments.sets[4].Pi, 7);
    EXPECT_EQ(r.ments.sets[4].KindName, "明刻");
    EXPECT_EQ(r.ments.sets[4].HuMark, "■");
    // Slot 0 holds the 99s pair at 0 fu. Slot 1 holds the 東 triplet at 8, and the two runs hold 0.
    EXPECT_EQ((std::vector<int>(hu, hu + 5)), (std::vector<int>{0, 8, 0, 0, 4}));

    // Double wind pair.
    ASSERT_EQ(ev.CheckAgari(Sit(H("234m456p678s345s11z", "2m").Riichi())), 0);
    // With the default round and seat, 11z matches both winds, giving 2 + 2 = 4 fu and the 連風
    // mark.
    EXPECT_EQ(ev.ChosenNml().ments.sets[0].Hu, 4);
    EXPECT_EQ(ev.ChosenNml().ments.sets[0].HuMark, "連風");
}

// With a tsumo the shanpon completion stays concealed, so all four triplets are named 暗刻. Compare
// the ron on the same hand above, where 777s became 明刻 and no yakuman was found.
TEST(CheckAgari, NamesTheSetsByHowTheyWereCompleted) {
    AgariEvaluator ev;
    ASSERT_EQ(ev.CheckAgari(Sit(H("111m333p555777s22z", "7s").Seat(3).Tsumo())), 0);
    // A tsumo makes it 四暗刻; check the names on the yakuman candidate's sets.
    const YakuManRes& m = ev.ChosenMan();
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(m.ments.sets[i].KindName, "暗刻");
    EXPECT_EQ(m.ments.sets[0].KindName, "雀頭");
}

// Summary.Kind is 2 for a normal result and 1 for a yakuman, as the seven-pairs and kokushi checks
// show. The riichi-tsumo hand with dora 1m reaches 5 han, which sets LimitFlg.
TEST(CheckAgari, SummaryFlags) {
    AgariEvaluator ev;
    ASSERT_EQ(ev.CheckAgari(Sit(H("1122m3344p5566s77z", "7z").Seat(2))), 0);
    EXPECT_EQ(ev.Summary.Kind, 2);
    EXPECT_EQ(ev.Summary.ChiitoiFlg, 1);
    ASSERT_EQ(ev.CheckAgari(Sit(H("234m456p234567s88p", "4m").Seat(2).Tsumo().Riichi().Dora("1m"))),
              0);
    EXPECT_EQ(ev.Summary.PinhuFlg, 1);
    EXPECT_EQ(ev.Summary.LimitFlg, 1);
    ASSERT_EQ(ev.CheckAgari(Sit(H("119m19p19s1234567z", "1m").Seat(2))), 0);
    EXPECT_EQ(ev.Summary.Kind, 1);
    EXPECT_EQ(ev.Summary.ChiitoiFlg, 0);
    // 110 fu: concealed 暗槓 of honours and terminals, ron on a kanchan.
    ASSERT_EQ(ev.CheckAgari(Sit(H("123m789s11s", "2m")
                                    .Meld("ankan 1111z")
                                    .Meld("ankan 9999p")
                                    .Seat(2)
                                    .Riichi()
                                    .Dora("3m"))),
              0);
    // Two concealed kans of honours and terminals push the fu above 80, which is what sets
    // Over80Flg.
    EXPECT_EQ(ev.Summary.Over80Flg, 1);
}

// The hand also reads as the 222m, 333m and 444m triplets. For that reason the checks pick the
// candidate with four runs instead of relying on ChosenNml.
TEST(CheckAgari, SpecialYakuAndTheTwoPlayerIipeikouRule) {
    // 234m three times: the calculator counts 一盃口; the two-player rule with special yaku
    // on counts 一色三順 alone.
    const H hand = H("222333444m567p99s", "7p").Seat(2);
    // Returns null when no candidate has four runs, and each caller asserts against that before
    // dereferencing.
    const auto runReading = [](const AgariEvaluator& ev) -> const YakuNmlRes* {
        for (int i = 1; i <= ev.NmlCandSum; ++i) {
            if (ev.NmlCand[i].ments.stat.SyunSum == 4) return &ev.NmlCand[i];
        }
        return nullptr;
    };
    AgariEvaluator calc;
    ASSERT_EQ(calc.CheckAgari(Sit(hand)), 0);
    ASSERT_NE(runReading(calc), nullptr);
    EXPECT_EQ(YakuLine(*runReading(calc), Program::Calculator), "平和1 一盃口1");

    // With the special switch on, the calculator counts 一色三順 on top of 一盃口. The two-player
    // evaluator with the same switch keeps only 一色三順, and without the switch it falls back to 一盃口.
    H special = hand;
    special.Special().TwoPlayer();
    ASSERT_EQ(calc.CheckAgari(Sit(special)), 0);
    EXPECT_EQ(YakuLine(*runReading(calc), Program::Calculator), "平和1 一盃口1 一色三順2");

    AgariEvaluator two(EvalVariant::TwoPlayer());
    ASSERT_EQ(two.CheckAgari(Sit(special)), 0);
    EXPECT_EQ(YakuLine(*runReading(two), Program::TwoPlayer), "平和1 一色三順2");
    H plain = hand;
    plain.TwoPlayer();
    ASSERT_EQ(two.CheckAgari(Sit(plain)), 0);
    EXPECT_EQ(YakuLine(*runReading(two), Program::TwoPlayer), "平和1 一盃口1");
}

// Each case runs twice: as built with the special switch, then as a copy with the switch cleared.
// An empty off text means that without special yaku the hand has no yaku left and must not win.
TEST(CheckAgari, SpecialYakuOnlyWithTheSwitch) {
    struct SpecialCase {
        const char* what;
        H hand;
        std::string on, off;  // the yaku with the special yaku and without; "" no win
    };
    const SpecialCase cases[] = {
        {"sanrenkou", H("333444555p789s11z", "1z").Seat(2).Special(), "三暗刻2 三連刻2", "三暗刻2"},
        {"kinkei dokuritsu",
         H("55p", "5p")
             .Meld("chi 234m")
             .Meld("pon 777s")
             .Meld("chi 456s")
             .Meld("pon 888p")
             .Seat(2)
             .Tsumo()
             .Special(),
         "タンヤオ1 金鶏独立1", "タンヤオ1"},
        {"suji triplets", H("111444m234p99s", "4p").Meld("pon 777m").Seat(2).Special(), "筋牌刻2",
         ""},
        {"guest winds", H("222333444z567m99p", "7m").Seat(1).Special(), "三暗刻2 客風三刻2",
         "三暗刻2"},
    };
    AgariEvaluator ev;
    for (const SpecialCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(ev.CheckAgari(Sit(c.hand)), 0);
        EXPECT_EQ(YakuLine(ev.ChosenNml(), Program::Calculator), c.on);
        H off = c.hand;
        // The builder's flag is cleared directly, leaving every other setting of the hand
        // unchanged.
        off.special = false;
        const bool wins = ev.CheckAgari(Sit(off)) == 0;
        EXPECT_EQ(wins, !c.off.empty());
        if (wins) {
            EXPECT_EQ(YakuLine(ev.ChosenNml(), Program::Calculator), c.off);
        }
    }
}

// Special yakuman found only with the switch. Where two yakuman stack, the line lists both names,
// as with 四暗刻 and 四連刻 on the tsumo.
TEST(CheckAgari, SpecialYakuman) {
    const Case cases[] = {
        {"isshoku yonjun", H("22223333444455m", "5m").Seat(2).Special(), "一色四順"},
        {"suurenkou", H("33344455566677s", "7s").Seat(2).Tsumo().Special(), "四暗刻 四連刻"},
        {"hyakumangoku",
         H("99m", "9m")
             .Meld("pon 777m")
             .Meld("pon 888m")
             .Meld("chi 789m")
             .Meld("pon 666m")
             .Seat(2)
             .Special(),
         "百万石"},
        {"benikujaku", H("111555s777z99s", "9s").Meld("pon 777s").Seat(2).Special(), "紅孔雀"},
    };
    AgariEvaluator ev;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(ev.CheckAgari(Sit(c.hand)), 0);
        ASSERT_GT(ev.ManCandSum, 0);
        EXPECT_EQ(YakuManLine(ev.ChosenMan(), Program::Calculator), c.yaku);
    }
}

// The two-player evaluator uses different units, meld slots and yaku ids, yet the payments tested
// here still match the calculator's amounts.
TEST(CheckAgari, TwoPlayerVariant) {
    AgariEvaluator two(EvalVariant::TwoPlayer());
    // Yakuman base points are ManBai x 2000 in this game; the payment is the same.
    ASSERT_EQ(two.CheckAgari(Sit(H("111m333p555777s22z", "2z").Seat(2).TwoPlayer())), 0);
    // The base unit is 2000 here, against 8000 in the calculator's payment table, while the 32000
    // total is the same.
    EXPECT_EQ(two.ChosenMan().UnitScore, 2000);
    EXPECT_EQ(two.ChosenMan().TotalScore, 32000);
    // A tsumo is paid like a ロン by the one opponent.
    ASSERT_EQ(two.CheckAgari(Sit(H("123456m789p123s55z", "2s").Tsumo().Seat(2).TwoPlayer())), 0);
    // 1 han 30 fu by tsumo comes to 1000 paid by the single opponent, with no dealer or non-dealer
    // shares.
    EXPECT_EQ(two.ChosenNml().TotalScore, 1000);
    EXPECT_EQ(two.ChosenNml().OyaPay, 0);
    EXPECT_EQ(two.ChosenNml().KoPay, 0);
    EXPECT_EQ(YakuLine(two.ChosenNml(), Program::TwoPlayer), "門前清ツモ1");
    // Ids: 立直 is 9 and 飜牌 8 in this game.
    ASSERT_EQ(two.CheckAgari(Sit(H("234m456p678s345s11z", "2m").Riichi().TwoPlayer())), 0);
    EXPECT_EQ(two.ChosenNml().YakuNmlHan[9], 1);
    // Declared melds sit in slots 1..MtSum.
    ASSERT_EQ(two.CheckAgari(
                  Sit(H("111z123m456p99s", "3m").Meld("pon 777z").Round(2).Seat(3).TwoPlayer())),
              0);
    // The declared 中 pon sits in slot 1 here, whereas under the calculator the same hand puts it
    // in slot 4.
    EXPECT_EQ(two.ChosenNml().ments.sets[1].Pi, 7);
    EXPECT_EQ(two.ChosenNml().YakuNmlHan[8], 1);
    // 国士無双 with a closed kan cannot exist, but an open hand skips the test either way.
    EXPECT_EQ(two.CheckAgari(Sit(H("119m19p19s1234567z", "1m").Seat(2).TwoPlayer())), 0);
}

}  // namespace
}  // namespace core
