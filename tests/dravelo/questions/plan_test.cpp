#include <gtest/gtest.h>

#include <vector>

#include "core/check_agari.h"
#include "dravelo/model/hand_over.h"
#include "dravelo/questions/plan_makers.h"
#include "hand_checks.h"

namespace dravelo {
namespace {

// Every feature, alone and with each feature it may be combined with, shapes the plans
// that the tiles can make.
TEST(SetMakeMt, PlansHaveTheShapeOfTheirTargets) {
    QuesRng rng(21);
    QuesTarget t;
    for (int f = 1; f <= kFeatCount; ++f) {
        for (int g = f; g <= kFeatCount; ++g) {
            if (!YakuPtn(f, g)) continue;
            YakuFlg flags;
            flags[f] = flags[g] = 1;
            int realised = 0;
            for (int i = 0; i < 300; ++i) {
                t.BaKaze = static_cast<int16_t>(RndRange(rng, 1, 2));
                t.ZaKaze = static_cast<int16_t>(RndRange(rng, 1, 4));
                QuesPlan plan;
                SetMakeMt(rng, flags, plan);
                DetMakeMt(rng, t, plan);
                // A plan the tiles cannot make is refused and drawn again.
                PiSum pool = FullPiSum();
                Entry e;
                if (!SetQuesDat(plan, pool, e)) continue;
                ++realised;
                ASSERT_TRUE(HasFeature(plan, f) && HasFeature(plan, g))
                    << "features " << f << " and " << g << ", plan " << i;
                EXPECT_EQ(plan.MtPlan[0].Kind, kPlanPair);
                for (int k = 1; k <= 4; ++k) {
                    const MtPlanEntry& m = plan.MtPlan[k];
                    EXPECT_TRUE(m.Kind == kPlanRun || m.Kind == kPlanTriplet);
                    EXPECT_TRUE(m.KanFlg == 0 || m.Kind == kPlanTriplet);
                }
            }
            EXPECT_GT(realised, 50) << "features " << f << " and " << g;
        }
    }
}

// SetQuesDat puts exactly the planned tiles into the hand and takes them from the pool,
// or refuses and leaves the pool as it was.
TEST(SetQuesDat, RealisesThePlanOrLeavesThePoolAlone) {
    QuesRng rng(8);
    QuesTarget t;
    int refused = 0, realised = 0;
    for (int i = 0; i < 3000; ++i) {
        QuesPlan plan;
        YakuFlg flags;
        MakeQuesYakuNml(rng, t, plan, flags);
        // A pool with some tiles already gone, so that plans also run short.
        PiSum pool = FullPiSum();
        for (int k = 0; k < 12; ++k) {
            const PiCode gone = DrawFreeTile(rng, pool, 1);
            core::DecVal(pool[gone]);
        }
        const PiSum before = pool;
        const PiMap planned = PlannedTiles(plan);
        int open = 0, melds = 0;
        for (const MtPlanEntry& m : plan.MtPlan) {
            open += m.Kind != kPlanPair && m.NakiFlg;
            melds += m.Kind != kPlanPair && (m.NakiFlg || m.KanFlg);
        }
        Entry e;
        if (SetQuesDat(plan, pool, e) == 0) {
            ++refused;
            EXPECT_EQ(pool, before);
            bool short_ = false;
            for (PiCode c : core::kAllTiles) short_ = short_ || planned[c] > before[c];
            EXPECT_TRUE(short_);
            continue;
        }
        ++realised;
        RebuildTPiList(e);
        ExpectLegalEntry(e);
        EXPECT_EQ(UsedTiles(e), planned);
        EXPECT_EQ(e.Mt.Sum, melds);
        EXPECT_EQ(e.InSide.NakiFlg, open > 0);
        for (PiCode c : core::kAllTiles) EXPECT_EQ(pool[c], before[c] - planned[c]);
    }
    EXPECT_GT(refused, 50);
    EXPECT_GT(realised, 1500);
}

core::AgariEvaluator& Evaluator() {
    static core::AgariEvaluator ev;
    return ev;
}

// Evaluates the realised plan as a tsumo of a non-dealer with the given winning tile.
int EvaluateTsumo(const Entry& e, PiCode win) {
    AgariDat dat;
    dat.AgariKind = 1;
    dat.AgariPi = win;
    dat.ZaKaze = e.InSide.ZaKaze;
    return Evaluator().CheckAgari(MakeAgariSit(e, dat, AgariInSide{}, false, RuleFlags{}));
}

// Each yakuman pattern gives that yakuman whichever of its tiles completes it.
TEST(MakeQuesYakuMan, EveryPatternWinsAsItsYakuman) {
    using core::YakuMan;
    const YakuMan expected[kManPatterns] = {
        YakuMan::Daisangen, YakuMan::Syousuusii, YakuMan::Daisuusii, YakuMan::Tuuiisou,
        YakuMan::Tinroutou, YakuMan::Suuankou,   YakuMan::Suukantu,  YakuMan::Ryuuiisou,
        YakuMan::Daisyarin, YakuMan::Tyuuren,    YakuMan::Kokusi};
    QuesRng rng(13);
    for (int p = 1; p <= kManPatterns; ++p) {
        const int id = core::YakuManId(core::Program::Calculator, expected[p - 1]);
        int realised = 0;
        for (int i = 0; i < 100; ++i) {
            QuesPlan plan;
            PiSum pool = FullPiSum();
            ASSERT_TRUE(MakeQuesYakuManPattern(p, rng, pool, plan));
            Entry e;
            e.InSide.ZaKaze = 2;
            if (!SetQuesDat(plan, pool, e)) continue;
            ++realised;
            RebuildTPiList(e);
            ExpectLegalEntry(e);
            if (p == 6) {
                EXPECT_EQ(e.InSide.NakiFlg, 0);
            }
            for (PiCode win : core::kAllTiles) {
                if (e.TPi.Cnt[win] == 0) continue;
                ASSERT_EQ(EvaluateTsumo(e, win), 0) << "pattern " << p;
                EXPECT_EQ(Evaluator().Summary.Kind, 1) << "pattern " << p;
                EXPECT_TRUE(Evaluator().ManCand[0].YakuManFlg[id]) << "pattern " << p;
            }
        }
        EXPECT_GT(realised, 80) << "pattern " << p;
    }
}

// Seven pairs: seven different kinds, all terminals and honours, all simples, or mixed.
TEST(MakeQuesChiitoi, GivesSevenDifferentPairsOfTheDrawnClass) {
    QuesRng rng(17);
    int yaoHands = 0, simpleHands = 0;
    for (int i = 0; i < 500; ++i) {
        QuesPlan plan;
        PiSum pool = FullPiSum();
        ASSERT_TRUE(MakeQuesChiitoi(rng, pool, plan));
        int kinds = 0, yao = 0, simple = 0;
        for (PiCode c : core::kAllTiles) {
            if (plan.PlanTPi[c] == 0) continue;
            EXPECT_EQ(plan.PlanTPi[c], 2);
            ++kinds;
            yao += core::PiAttrTbl[c].IsYao;
            simple += core::PiAttrTbl[c].IsTyun;
        }
        EXPECT_EQ(kinds, 7);
        yaoHands += yao == 7;
        simpleHands += simple == 7;
        Entry e;
        ASSERT_EQ(SetQuesDat(plan, pool, e), 1);
        RebuildTPiList(e);
        const PiCode win = e.TPi.List[1];
        EXPECT_EQ(EvaluateTsumo(e, win), 0);
    }
    EXPECT_GT(yaoHands, 25);
    EXPECT_GT(simpleHands, 100);
}

// The easy mode's plain plans never run short and come out as varied hands.
TEST(MakeQuesYakuNml4, PlansFitThePoolTheyWereDrawnFrom) {
    QuesRng rng(23);
    QuesTarget t;
    int open = 0, triplets = 0;
    for (int i = 0; i < 2000; ++i) {
        QuesPlan plan;
        PiSum pool = FullPiSum();
        ASSERT_TRUE(MakeQuesYakuNml4(rng, t, pool, plan));
        Entry e;
        ASSERT_EQ(SetQuesDat(plan, pool, e), 1);
        RebuildTPiList(e);
        ExpectLegalEntry(e);
        open += e.InSide.NakiFlg;
        for (int k = 1; k <= 4; ++k) triplets += plan.MtPlan[k].Kind == kPlanTriplet;
        EXPECT_EQ(core::SumDimInt(e.Mt.MinKan) + core::SumDimInt(e.Mt.AnKan), 0);
    }
    EXPECT_GT(open, 600);
    EXPECT_GT(triplets, 1500);
}

}  // namespace
}  // namespace dravelo
