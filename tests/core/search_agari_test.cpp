/*
 * Drives FourAgariEvaluator::SearchAgari over four-player hands built by MakeFourHand and checks
 * the reading it settles on: the yaku line, the result kind, HanKey and, for normal hands, the fu.
 * Most tests pass a table of Case rows to ExpectCases, which runs every row through one evaluator,
 * so any state left by an earlier row would show up in later ones. Variants copy a base hand and
 * change one or two fields through With, so neighbouring rows differ only in what their labels
 * say. The later tests look past the chosen result into the candidate list through YakuResSum and
 * Cand, to check how readings rank and that the list stays within kYakuResMax.
 */
#include "core/search_agari.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/core/four_hand.h"

namespace core {
namespace {

using test::FirstDraw;
using test::FourHand;
using test::MakeFourHand;

// "平和1 タンヤオ1" (normal yaku with han) or "天和 国士無双" (yakuman), in four-player id order.
std::string FourYakuLine(const YakuRes& r) {
    std::string s;
    // Names are joined by one space, and the han is appended only when positive, so 平和 with 1
    // prints as "平和1" while yakuman names, passed 0, print bare.
    const auto add = [&s](std::string_view name, int han) {
        if (!s.empty()) s += ' ';
        s += name;
        if (han > 0) s += std::to_string(han);
    };
    // A yakuman result lists only the YakuManFlg ids and never reads YakuNmlHan, so a yakuman
    // row's expected string holds no normal yaku.
    if (r.ResKind == kResMan) {
        // Ids are 1-based and the bound is inclusive, so slot 0 of each array is never read.
        for (int id = 1; id <= kFourManIds; ++id) {
            if (r.YakuManFlg[id] != 0) add(YakuManById(Program::FourPlayer, id)->name, 0);
        }
        return s;
    }
    // Dora come through here as an ordinary entry, so a hand with only dora still prints "ドラ2"
    // while its ResKind says no yaku.
    for (int id = 1; id <= kFourNmlIds; ++id) {
        if (r.YakuNmlHan[id] != 0) add(YakuById(Program::FourPlayer, id)->name, r.YakuNmlHan[id]);
    }
    return s;
}

// The reference comes straight from SearchAgari, and each test reads it before the next call on
// the same evaluator.
const YakuRes& Eval(FourAgariEvaluator& ev, const FourHand& h) {
    return ev.SearchAgari(h.ply, h.ba, h.req);
}

// The hand is taken by value, so a base such as kPinfu stays unchanged and each row alters only
// its own copy.
FourHand With(FourHand h, const std::function<void(FourHand&)>& change) {
    change(h);
    return h;
}

// One table row: a label for the failure trace, the hand, the expected yaku line, ResKind, HanKey
// and fu.
struct Case {
    const char* what;
    FourHand hand;
    std::string yaku;
    int resKind;
    int hanKey;
    int fu = -1;  // -1: not checked (yakuman)
};

// SCOPED_TRACE puts the row's label on every failure, and because the checks are EXPECTs the
// remaining rows still run after one fails.
void ExpectCases(const std::vector<Case>& cases) {
    FourAgariEvaluator ev;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const YakuRes& r = Eval(ev, c.hand);
        EXPECT_EQ(FourYakuLine(r), c.yaku);
        EXPECT_EQ(r.ResKind, c.resKind);
        EXPECT_EQ(r.HanKey(), c.hanKey);
        if (c.fu >= 0) {
            EXPECT_EQ(r.Hu, c.fu);
        }
    }
}

// Closed 234m 456p 678s 88p with 34s waiting on both sides for 5s, won by ron; the empty second
// argument means no melds. Many rows start from this hand.
const FourHand kPinfu = MakeFourHand("234m456p678s34s88p", "", "5s", kFourRon);

TEST(SearchAgari, NormalYakuAndFu) {
    // The fu follow riichi scoring: a pinfu ron is 20 base plus 10 for a closed ron, a pinfu tsumo
    // stays at 20 with no tsumo fu, and seven pairs are a flat 25. The nine-gates-shaped row
    // passes -1, so its fu is not compared.
    ExpectCases({
        {"pinfu tanyao ron is 30 fu", kPinfu, "平和1 タンヤオ1", kResNml, 2, 30},
        {"pinfu tsumo is 20 fu", MakeFourHand("234m456p678s34s88p", "", "5s", kFourTumo),
         "門前清ツモ1 平和1 タンヤオ1", kResNml, 3, 20},
        {"a seat-wind pair rules out pinfu", MakeFourHand("234m456p678s34s22z", "", "5s", kFourRon),
         "", kResNoYaku, 0, 40},
        {"open pinfu shape is 30 fu with kuitan",
         MakeFourHand("234m456p34s88p", "C678s", "5s", kFourRon), "タンヤオ1", kResNml, 1, 30},
        {"no kuitan leaves the open simples without yaku",
         With(MakeFourHand("234m456p34s88p", "C678s", "5s", kFourRon),
              [](FourHand& h) { h.ba.KuitanFlg = 0; }),
         "", kResNoYaku, 0, 30},
        {"open honitsu and ittsu lose one han each",
         MakeFourHand("456789m444z9m", "C123m", "9m", kFourRon), "一気通貫1 混一色2", kResNml, 3,
         30},
        {"junchan with pinfu", MakeFourHand("123m789m123p9s789s", "", "9s", kFourRon),
         "平和1 純チャン3", kResNml, 4, 30},
        {"open chanta with a round-wind triplet",
         MakeFourHand("123m111z99s12s", "C789p", "3s", kFourRon), "飜牌1 チャンタ1", kResNml, 2,
         30},
        {"shousangen takes the two dragon fanpai han",
         MakeFourHand("555666z7z234678m", "", "7z", kFourRon), "混一色3 小三元4", kResNml, 7, 50},
        {"sanshoku doukou, toitoi and a dragon triplet with two open kans",
         MakeFourHand("222s555z9m", "M2m M2p", "9m", kFourRon), "飜牌1 対々和2 三色同刻2", kResNml,
         5, 50},
        {"tsumo with three concealed triplets and an open chii is sanankou",
         MakeFourHand("111m333p55s77z", "C234s", "5s", kFourTumo), "三暗刻2", kResNml, 2, 40},
        {"a ron triplet beside a chii of the same tile is no sanankou",
         MakeFourHand("111m333p55s77z", "C345s", "5s", kFourRon), "", kResNoYaku, 0, 40},
        {"shanpon ron on four concealed triplets is sanankou and toitoi",
         MakeFourHand("111m333p55s777z99s", "", "5s", kFourRon), "飜牌1 対々和2 三暗刻2", kResNml,
         5, 60},
        {"seven pairs are 25 fu", MakeFourHand("1122m3344p5566s7z", "", "7z", kFourRon), "七対子2",
         kResNml, 2, 25},
        {"seven pairs of terminals and honours",
         MakeFourHand("1199m1199p11s112z", "", "2z", kFourRon), "七対子2 混老頭2", kResNml, 4, 25},
        {"seven simple pairs by tsumo", MakeFourHand("2233m4455p6677s8s", "", "8s", kFourTumo),
         "門前清ツモ1 タンヤオ1 七対子2", kResNml, 4, 25},
        {"nine gates shape with a declared ankan is only a flush",
         MakeFourHand("2345678999m", "A1m", "5m", kFourTumo), "門前清ツモ1 清一色6", kResNml, 7,
         -1},
    });
}

TEST(SearchAgari, WayOfWinningRiichiAndDora) {
    // Reach 2 is a riichi in force, since the row that sets 1 loses both 立直 and the ura. ReachKind
    // 2 is double riichi. Copying SuteSum and NakiCnt into the Reach fields marks the riichi as
    // made on this very turn, and that is what lets 一発 count.
    const auto riichi = [](FourHand h) {
        h.ply.Reach = 2;
        h.ply.ReachKind = 1;
        h.ply.ReachSuteSum = h.ply.SuteSum;
        h.ply.ReachNakiCnt = h.ba.NakiCnt;
        // Two dora from the 88p pair plus one ura from the 2m make the ドラ3 of the riichi rows;
        // when the riichi is not yet in force the ura drops out, leaving ドラ2.
        h.ba.DoraCnt = 1;
        h.ba.DoraPi[1] = 28;  // the 8筒 pair: 2
        h.ba.UraCnt = 1;
        h.ba.UraDoraPi[1] = 12;  // one 2萬
        return h;
    };
    // The same tiles as kPinfu won by tsumo, used as the base for the last-tile-tsumo row.
    const FourHand tsumo = MakeFourHand("234m456p678s34s88p", "", "5s", kFourTumo);
    ExpectCases({
        {"riichi with ippatsu and ura dora", riichi(kPinfu), "平和1 タンヤオ1 立直1 一発1 ドラ3",
         kResNml, 3, 30},
        {"a call after the riichi breaks ippatsu",
         With(riichi(kPinfu), [](FourHand& h) { ++h.ba.NakiCnt; }), "平和1 タンヤオ1 立直1 ドラ3",
         kResNml, 3, 30},
        {"a riichi not yet in force counts neither riichi nor ura",
         With(riichi(kPinfu), [](FourHand& h) { h.ply.Reach = 1; }), "平和1 タンヤオ1 ドラ2",
         kResNml, 2, 30},
        {"double riichi", With(riichi(kPinfu), [](FourHand& h) { h.ply.ReachKind = 2; }),
         "平和1 タンヤオ1 ダブル立直2 一発1 ドラ3", kResNml, 4, 30},
        {"no ippatsu on a replacement draw",
         With(riichi(MakeFourHand("444p67s567s99s", "A2m", "8s", kFourTumo)),
              [](FourHand& h) {
                  // Dora and ura are cleared so the expected line carries no ドラ. ReachNakiCnt is
                  // set equal to NakiCnt again, so no call since the riichi can account for the
                  // missing 一発; only the replacement draw set by RinFlg can.
                  h.ply.RinFlg = 1;
                  h.ba.DoraCnt = 0;
                  h.ba.UraCnt = 0;
                  h.ply.ReachNakiCnt = h.ba.NakiCnt;
              }),
         "門前清ツモ1 嶺上開花1 立直1", kResNml, 3, 40},
        {"last tile tsumo", With(tsumo, [](FourHand& h) { h.ba.RestPiSum = 0; }),
         "門前清ツモ1 平和1 タンヤオ1 海底撈月1", kResNml, 4, 20},
        {"last discard ron", With(kPinfu, [](FourHand& h) { h.ba.RestPiSum = 0; }),
         "平和1 タンヤオ1 河底撈魚1", kResNml, 3, 30},
        {"robbing a kan is not also the last discard",
         With(kPinfu,
              [](FourHand& h) {
                  // With the wall empty and TyanFlg set, the expected line holds 槍槓 alone, so 河底撈魚
                  // must not be added on a robbed kan.
                  h.ba.RestPiSum = 0;
                  h.req.TyanFlg = 1;
              }),
         "平和1 タンヤオ1 槍槓1", kResNml, 3, 30},
        {"dora alone is no yaku",
         With(MakeFourHand("123m456p789s24s99p", "", "3s", kFourRon),
              [](FourHand& h) {
                  // Dora 29 lands on the 99p pair and gives ドラ2; the line still shows it, yet
                  // ResKind stays kResNoYaku because dora alone are no yaku.
                  h.ba.DoraCnt = 1;
                  h.ba.DoraPi[1] = 29;
              }),
         "ドラ2", kResNoYaku, 0, 40},
    });
}

TEST(SearchAgari, RinshanGetsNoTsumoFu) {
    // For the fu, 20 base, 16 for the closed simple 2m kan and 4 for the concealed 444p make 40 on
    // the replacement draw. From the live wall the 2 tsumo fu make 42, which rounds up to 50.
    const FourHand h = MakeFourHand("444p67s567s99s", "A2m", "8s", kFourTumo);
    ExpectCases({
        {"rinshan", With(h, [](FourHand& x) { x.ply.RinFlg = 1; }), "門前清ツモ1 嶺上開花1",
         kResNml, 2, 40},
        {"the same hand from the live wall", h, "門前清ツモ1", kResNml, 1, 50},
    });
}

TEST(SearchAgari, AtoFlgAndCalledFanpai) {
    FourAgariEvaluator ev;
    // Each row gives the expected AtoFlg, the number of called fanpai han in NakiFanCnt, and
    // HanKey.
    struct AtoCase {
        const char* what;
        FourHand hand;
        int ato, nakiFan, hanKey;
    };
    // Melds are read in the order written, so the first two rows differ only in "P2m P7z" against
    // "P7z P2m", and AtoFlg goes from 1 to 0. Setting ZaKaze to 1 makes the called 1z count twice
    // as a called han.
    const AtoCase cases[] = {
        {"中 called after a 2萬 pon", MakeFourHand("345p678s9s", "P2m P7z", "9s", kFourRon), 1, 1,
         1},
        {"中 called first", MakeFourHand("345p678s9s", "P7z P2m", "9s", kFourRon), 0, 1, 1},
        {"a concealed 中 triplet is not a called han",
         MakeFourHand("345p678s777z9s", "P2m", "9s", kFourRon), 1, 0, 1},
        {"a called double wind gives two called han",
         With(MakeFourHand("345p678s9s", "C345m P1z", "9s", kFourRon),
              [](FourHand& h) { h.ply.ZaKaze = 1; }),
         1, 2, 2},
        {"an open shousangen has no called fanpai left",
         MakeFourHand("666z7z234678m", "P5z", "7z", kFourRon), 0, 0, 6},
        {"a closed hand has no AtoFlg", kPinfu, 0, 0, 2},
    };
    // Only AtoFlg, NakiFanCnt and HanKey are compared here; the yaku line and the fu are not.
    for (const AtoCase& c : cases) {
        SCOPED_TRACE(c.what);
        const YakuRes& r = Eval(ev, c.hand);
        EXPECT_EQ(r.AtoFlg, c.ato);
        EXPECT_EQ(r.NakiFanCnt, c.nakiFan);
        EXPECT_EQ(r.HanKey(), c.hanKey);
    }
}

TEST(SearchAgari, YakumanAndTheirMultiples) {
    // Thirteen orphans with a 1z pair, won by tsumo. It is used plain and again as a dealer's
    // first draw.
    const FourHand kokusi = MakeFourHand("19m19p19s1234567z", "", "1z", kFourTumo);
    // Each yakuman adds 100 to HanKey, so the rows with two yakuman expect 200 and the all-honours
    // hand with three expects 300.
    ExpectCases({
        {"four concealed triplets by tsumo",
         MakeFourHand("111m333p555s777z9s", "", "9s", kFourTumo), "四暗刻", kResMan, 100},
        {"three concealed triplets and a declared ankan by tsumo",
         MakeFourHand("111m333p777z9s", "A5s", "9s", kFourTumo), "四暗刻", kResMan, 100},
        {"four concealed triplets, ron on the pair",
         MakeFourHand("111m333p555s777z9s", "", "9s", kFourRon), "四暗刻", kResMan, 100},
        {"big three dragons", MakeFourHand("555666777z234m9m", "", "9m", kFourRon), "大三元",
         kResMan, 100},
        {"all honours, big four winds and four concealed triplets",
         MakeFourHand("111222333444z5z", "", "5z", kFourRon), "四暗刻 大四喜 字一色", kResMan, 300},
        {"little four winds", MakeFourHand("111222333z4z234m", "", "4z", kFourRon), "小四喜",
         kResMan, 100},
        {"all green without 発", MakeFourHand("2222334466688s", "", "8s", kFourRon), "緑一色",
         kResMan, 100},
        {"all terminals", MakeFourHand("111999m111999p1s", "", "1s", kFourRon), "四暗刻 清老頭",
         kResMan, 200},
        {"four kans", MakeFourHand("9m", "M2m A3p M4s A5s", "9m", kFourRon), "四槓子", kResMan,
         100},
        {"nine gates", MakeFourHand("1112345678999m", "", "5m", kFourTumo), "九連宝燈", kResMan,
         100},
        {"nine gates by ron on a terminal", MakeFourHand("1123456789999m", "", "1m", kFourRon),
         "九連宝燈", kResMan, 100},
        {"big wheel", MakeFourHand("2233445566778p", "", "8p", kFourTumo), "大車輪", kResMan, 100},
        {"seven pairs of honours", MakeFourHand("1122334455667z", "", "7z", kFourRon), "字一色",
         kResMan, 100},
        {"thirteen orphans", kokusi, "国士無双", kResMan, 100},
        {"Heavenly Hand with thirteen orphans", FirstDraw(kokusi, true), "天和 国士無双", kResMan,
         200},
        {"Heavenly Hand with nine gates",
         FirstDraw(MakeFourHand("1112345678999m", "", "5m", kFourTumo), true), "天和 九連宝燈",
         kResMan, 200},
        {"Earthly Hand", FirstDraw(MakeFourHand("234m456p678s34s88p", "", "5s", kFourTumo), false),
         "地和", kResMan, 100},
        {"Hand of Man", FirstDraw(kPinfu, false), "人和", kResMan, 100},
    });
}

TEST(SearchAgari, HeavenlyThirteenOrphansIsOneCandidateOfTwoCategories) {
    FourAgariEvaluator ev;
    // FirstDraw with true is the dealer's first draw, so this hand reads as 天和 plus 国士無双.
    const FourHand h = FirstDraw(MakeFourHand("19m19p19s1234567z", "", "1z", kFourTumo), true);
    const YakuRes& r = Eval(ev, h);
    // Both yakuman come from one reading, so the list holds a single candidate, and ManCat marks
    // it in two categories at once.
    EXPECT_EQ(ev.YakuResSum(), 1);
    EXPECT_EQ(r.ManCat[1], 1);
    EXPECT_EQ(r.ManCat[2], 1);
    EXPECT_EQ(r.Sums, (Dim<int16_t, 7>{{100, 100, 0, 0, 200, 100, 200}}));
    // The same tiles also form 十三不搭; the rule adds that reading, which ranks below.
    FourHand withRule = h;
    withRule.ba.SiisanputooFlg = 1;
    const YakuRes& r2 = Eval(ev, withRule);
    // Comparing the list size before and after shows that the rule adds a candidate rather than
    // replacing the existing one.
    EXPECT_EQ(ev.YakuResSum(), 2);
    EXPECT_EQ(FourYakuLine(r2), "天和 国士無双");
}

TEST(SearchAgari, SiisanputooOnlyOnTheFirstDraw) {
    // 147m 258p 369s keep every gap within a suit at three, and 1234z plus the drawn 4z give the
    // hand's one pair. It is a non-dealer's first tsumo, with the rule flag set on the copy.
    const FourHand first =
        With(FirstDraw(MakeFourHand("147m258p369s1234z", "", "4z", kFourTumo), false),
             [](FourHand& h) { h.ba.SiisanputooFlg = 1; });
    // Every failing row expects kResNone with HanKey 0: without the 十三不搭 reading these tiles form
    // no shape at all, not merely a hand with no yaku.
    ExpectCases({
        {"first draw", first, "十三不搭", kResMan, 100},
        {"dealer's first draw", FirstDraw(first, true), "十三不搭", kResMan, 100},
        {"rule off", With(first, [](FourHand& h) { h.ba.SiisanputooFlg = 0; }), "", kResNone, 0},
        {"after a discard", With(first, [](FourHand& h) { h.ply.SuteSum = 1; }), "", kResNone, 0},
        {"after a call at the table", With(first, [](FourHand& h) { h.ba.NakiCnt = 1; }), "",
         kResNone, 0},
        {"not on a ron",
         With(first,
              [](FourHand& h) {
                  // Besides switching to ron, one copy of index 4, the winning 4z, is taken off
                  // both count maps, and the ron is expected to give no 十三不搭.
                  h.req.AgariKind = kFourRon;
                  --h.ply.PiMapTe[4];
                  --h.ply.PiMapAll[4];
              }),
         "", kResNone, 0},
        {"two suit tiles closer than three",
         With(FirstDraw(MakeFourHand("146m258p369s1234z", "", "4z", kFourTumo), false),
              [](FourHand& h) { h.ba.SiisanputooFlg = 1; }),
         "", kResNone, 0},
        {"two pairs",
         With(FirstDraw(MakeFourHand("147m258p369s1133z", "", "4z", kFourTumo), false),
              [](FourHand& h) { h.ba.SiisanputooFlg = 1; }),
         "", kResNone, 0},
    });
}

// The tiles read either as three concealed triplets 111 222 333m or as three 123m runs. Both carry
// 2 han, so the triplet reading's 50 fu beats the 30 fu of 平和 一盃口, even though that reading was
// found first.
TEST(SearchAgari, TripletReadingBeatsRunReadingOnFuNotPoints) {
    FourAgariEvaluator ev;
    const YakuRes& r = Eval(ev, MakeFourHand("111222333m45p77s", "", "6p", kFourRon));
    EXPECT_EQ(FourYakuLine(r), "三暗刻2");
    EXPECT_EQ(r.HanKey(), 2);
    EXPECT_EQ(r.Hu, 50);
    ASSERT_EQ(ev.YakuResSum(), 2);
    EXPECT_EQ(FourYakuLine(ev.Cand(1)), "平和1 一盃口1");  // found first
    EXPECT_EQ(ev.Cand(1).Hu, 30);
}

TEST(SearchAgari, AYakumanReadingBeatsEveryNormalReading) {
    FourAgariEvaluator ev;
    // The 四暗刻 reading wins over the 門前清ツモ 一盃口 reading of the same tiles, whatever the normal
    // reading scores.
    const YakuRes& r = Eval(ev, MakeFourHand("111222333m555p7s", "", "7s", kFourTumo));
    EXPECT_EQ(FourYakuLine(r), "四暗刻");
    ASSERT_EQ(ev.YakuResSum(), 2);
    EXPECT_EQ(FourYakuLine(ev.Cand(1)), "門前清ツモ1 一盃口1");
}

TEST(SearchAgari, NoShapeAtAll) {
    FourAgariEvaluator ev;
    // 1357z plus 6z form no shape, so the result is kResNone with an empty list, rather than the
    // kResNoYaku given to complete hands that lack a yaku.
    const YakuRes& r = Eval(ev, MakeFourHand("123m456p789s1357z", "", "6z", kFourRon));
    EXPECT_EQ(r.ResKind, kResNone);
    EXPECT_EQ(r.HanKey(), 0);
    EXPECT_EQ(ev.YakuResSum(), 0);
}

// Every one-suit hand of fourteen tiles, won by tsumo on its lowest tile: the list never
// overflows, and the chosen reading ranks at least as high as every other one.
TEST(SearchAgari, EveryOneSuitHandFitsTheCandidateList) {
    FourAgariEvaluator ev;
    // Only the counts and AgariPi are replaced for each hand; the rest of this hand, with no melds
    // and won by tsumo, stays as built.
    FourHand h = MakeFourHand("1112345678999m", "", "5m", kFourTumo);
    int hands = 0, readings = 0;
    // n[k] holds the count of the k-th tile of the suit, from 1 to 9; slot 0 is unused.
    int n[10] = {};
    // Each level sets n[num] from 0 to 4 but never above the tiles left, so a path that reaches
    // num 10 with left at 0 is one hand of exactly 14 tiles.
    const std::function<void(int, int)> walk = [&](int num, int left) {
        if (num == 10) {
            if (left != 0) return;
            // The map is cleared first so only this hand's counts remain, and then the nine counts
            // go to codes 11 to 19.
            h.ply.PiMapTe = PiMap{};
            for (int k = 1; k <= 9; ++k) h.ply.PiMapTe[10 + k] = static_cast<int16_t>(n[k]);
            // With no melds, the all-tiles map equals the hand.
            h.ply.PiMapAll = h.ply.PiMapTe;
            // A 14-tile hand has a nonzero count somewhere, so the scan stops. For example, counts
            // that begin {0, 0, 3, ...} give a lowest of 2 and an AgariPi of 12.
            int lowest = 1;
            while (n[lowest] == 0) ++lowest;
            h.req.AgariPi = static_cast<PiCode>(10 + lowest);
            const YakuRes& r = Eval(ev, h);
            ++hands;
            readings += ev.YakuResSum();
            // The candidate list never grows past kYakuResMax for any hand.
            ASSERT_LE(ev.YakuResSum(), FourAgariEvaluator::kYakuResMax);
            for (int i = 1; i <= ev.YakuResSum(); ++i) {
                const YakuRes& c = ev.Cand(i);
                // The chosen reading must rank first by HanKey, with Hu breaking ties, which is
                // the same order the triplet-versus-run test relies on.
                ASSERT_TRUE(c.HanKey() < r.HanKey() || (c.HanKey() == r.HanKey() && c.Hu <= r.Hu));
            }
            return;
        }
        for (int k = 0; k <= 4 && k <= left; ++k) {
            n[num] = k;
            walk(num + 1, left - k);
        }
        // Cleared so that this level's last trial count does not stay behind once control returns
        // to the caller.
        n[num] = 0;
    };
    walk(1, 14);
    // A floor on the hand count shows that the walk covered the space rather than stopping early.
    EXPECT_GT(hands, 10000);
    EXPECT_GT(readings, 0);
}

}  // namespace
}  // namespace core
