/*
 * Runs the question generator over several environments and checks every question it returns. The
 * tiles must be legal and match the plan, and each flagged feature must be present. The situation
 * must follow the target and the environment switches, and the evaluator's result on the rebuilt
 * hand-over must agree with the stored answer. Further tests check that the output depends only on
 * the random stream, that payments add the honba per win kind, and that a target is replaced after
 * rejections. Each test builds a QuesGenerator from an environment made by Env and draws from a
 * seeded QuesRng.
 */
#include "dravelo/questions/make_ques_dat.h"

#include <gtest/gtest.h>

#include <string>

#include "dravelo/model/hand_over.h"
#include "hand_checks.h"

namespace dravelo {
namespace {

// The name becomes the test suffix, and count is how many questions are drawn for the case.
struct EnvCase {
    const char* name;
    QuesEnvDat env;
    int count;
};

// The arguments fill QuesEnvDat in field order, each narrowed to int16_t. The cases named easy,
// hard and free pass 0, 1 and 2 as the third argument.
QuesEnvDat Env(int agari, int oya, int han, int reach, int tk, int dora, int tumi, int huMode) {
    return {static_cast<int16_t>(agari), static_cast<int16_t>(oya),   static_cast<int16_t>(han),
            static_cast<int16_t>(reach), static_cast<int16_t>(tk),    static_cast<int16_t>(dora),
            static_cast<int16_t>(tumi),  static_cast<int16_t>(huMode)};
}

// The test only constrains the win kind when it is below 2 and the seat when oya is 0 or 1, so 2
// leaves either choice open.
const EnvCase kEnvCases[] = {
    {"easy_defaults", Env(2, 2, 0, 0, 0, 0, 0, 0), 2000},
    {"easy_everything_on", Env(2, 2, 0, 1, 1, 1, 1, 0), 2000},
    {"easy_dealer_tsumo", Env(1, 1, 0, 0, 0, 1, 0, 0), 1000},
    {"hard_defaults", Env(2, 2, 1, 0, 0, 0, 0, 0), 2000},
    {"hard_everything_on_raw_fu", Env(2, 2, 1, 1, 1, 1, 1, 1), 2000},
    {"hard_non_dealer_ron", Env(0, 0, 1, 1, 0, 1, 0, 0), 1000},
    {"free_defaults", Env(2, 2, 2, 0, 0, 0, 0, 0), 2000},
    {"free_everything_on", Env(2, 2, 2, 1, 1, 1, 1, 0), 2000},
};

class GeneratedQuestions : public ::testing::TestWithParam<EnvCase> {};

// Every generated question is a legal hand that wins as the calculator would evaluate it
// and meets its target.
TEST_P(GeneratedQuestions, AreLegalWinsWithinTheirBounds) {
    const EnvCase& c = GetParam();
    QuesGenerator gen(c.env);
    // A fixed seed makes any failing question repeat at the same index.
    QuesRng rng(20261213);
    core::AgariEvaluator ev;
    int yakuman = 0, twentyFu = 0, ura = 0;
    for (int i = 0; i < c.count; ++i) {
        const std::optional<QuesDat> got = gen.MakeQuesDat(rng);
        ASSERT_TRUE(got.has_value());
        const QuesDat& q = *got;
        SCOPED_TRACE("question " + std::to_string(i));
        ExpectLegalEntry(q.entry);
        // UsedTiles also counts the indicators, which the plan never holds, so they are removed
        // before the comparison.
        PiMap inHand = UsedTiles(q.entry);
        for (PiCode c : core::kAllTiles)
            inHand[c] = static_cast<int16_t>(inHand[c] - q.entry.Dora.Cnt[c]);
        EXPECT_EQ(inHand, PlannedTiles(q.Plan));
        for (int f = 1; f <= kFeatCount; ++f) {
            // A set flag requires the shape; features without a flag are not checked, because they
            // may still appear.
            EXPECT_TRUE(!q.Flags[f] || HasFeature(q.Plan, f)) << "feature " << f;
        }
        const QuesTarget& t = q.Target;

        // The situation is the target's, and what was evaluated is the calculator's hand-over.
        EXPECT_EQ(q.entry.InSide.ZaKaze, t.ZaKaze);
        EXPECT_EQ(q.dat.AgariKind, t.AgariKind);
        EXPECT_EQ(q.entry.InSide.Tumiboo, t.Tumiboo);
        // The winning tile must be among the closed tiles.
        EXPECT_GT(q.entry.TPi.Cnt[q.dat.AgariPi], 0);
        if (c.env.AgariKind < 2) {
            EXPECT_EQ(t.AgariKind, c.env.AgariKind);
        }
        if (c.env.Oya == 0) {
            // Seat wind 1 is the dealer's, so a non-dealer environment must never give it.
            EXPECT_NE(t.ZaKaze, 1);
        }
        if (c.env.Oya == 1) {
            EXPECT_EQ(t.ZaKaze, 1);
        }
        if (!c.env.Reach) {
            EXPECT_EQ(q.used.ReachKind, 0);
        }
        if (!c.env.TkYaku) {
            EXPECT_EQ(q.used.TkKind, 0);
        }
        if (!c.env.Tumiboo) {
            EXPECT_EQ(t.Tumiboo, 0);
        }
        // The reach and tk kinds recomputed from the entry and dat must equal the ones stored as
        // used.
        const AgariInSide used = SetInSide(q.entry.InSide, q.entry.Mt, q.dat);
        EXPECT_EQ(used.ReachKind, q.used.ReachKind);
        EXPECT_EQ(used.TkKind, q.used.TkKind);
        const core::AgariSit sit = MakeAgariSit(q.entry, q.dat, q.used, false, RuleFlags{});

        // Indicators: none without dora; the ura one only for a riichi that stands.
        const int expectedDora = !c.env.Dora ? 0 : q.used.ReachKind > 0 ? 2 : 1;
        EXPECT_EQ(q.entry.Dora.Sum, expectedDora);
        ura += expectedDora == 2;

        // CheckAgari returns 0 for a winning hand; a failure here ends the whole test.
        ASSERT_EQ(ev.CheckAgari(sit), 0);
        EXPECT_EQ(ev.Summary.Kind, q.Summary.Kind);
        if (ev.Summary.Kind == kAnsYakuman) {
            ++yakuman;
            EXPECT_EQ(c.env.HanMode, kHanFree);
            EXPECT_TRUE(q.ManAsked || q.used.TkKind == core::kTkFirstTurn);
            // For a yakuman answer, HanSum holds the yakuman multiple instead of a han total.
            EXPECT_EQ(q.Crct.HanSum, ev.ManCand[0].ManBai);
            continue;
        }
        const core::YakuNmlRes& r = ev.NmlCand[0];
        EXPECT_EQ(r.HanTotal, q.Nml.HanTotal);
        EXPECT_GE(r.HanTotal, t.HanLo);
        EXPECT_LE(r.HanTotal, t.HanHi);
        // The fu bounds and the cap of four han apply only outside free mode.
        if (c.env.HanMode != kHanFree) {
            EXPECT_GE(r.Kihonhu, t.HuLo);
            EXPECT_LE(r.Kihonhu, t.HuHi);
            EXPECT_LE(r.HanTotal, 4);
        }
        twentyFu += r.Kihonhu == 20;
        // When KihonhuMode is set, the expected fu is the raw value, not the rounded one.
        EXPECT_EQ(q.Crct.Kihonhu, c.env.KihonhuMode ? r.HuRaw : r.Kihonhu);
        EXPECT_EQ(q.Crct.DoraSum, r.DoraSum);
    }
    // These checks cover the whole run: free mode must produce some yakuman, easy mode that allows
    // tsumo must produce some 20 fu hands, and dora with riichi must produce some ura indicators.
    if (c.env.HanMode == kHanFree) {
        EXPECT_GT(yakuman, 0) << "no yakuman question at all";
    }
    if (c.env.HanMode == kHanEasy && c.env.AgariKind != 0) {
        EXPECT_GT(twentyFu, 0);
    }
    if (c.env.Dora && c.env.Reach) {
        EXPECT_GT(ura, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(AllModes, GeneratedQuestions, ::testing::ValuesIn(kEnvCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Compares what the player sees and the stored answer, but not the plan or the flags.
bool SameQuestion(const QuesDat& a, const QuesDat& b) {
    return a.entry.TPi.Cnt == b.entry.TPi.Cnt && a.entry.Mt.Tii == b.entry.Mt.Tii &&
           a.entry.Mt.Pon == b.entry.Mt.Pon && a.entry.Mt.MinKan == b.entry.Mt.MinKan &&
           a.entry.Mt.AnKan == b.entry.Mt.AnKan && a.entry.Dora.Cnt == b.entry.Dora.Cnt &&
           a.dat.AgariPi == b.dat.AgariPi && a.dat.AgariKind == b.dat.AgariKind &&
           a.entry.InSide.ZaKaze == b.entry.InSide.ZaKaze &&
           a.entry.InSide.BaKaze == b.entry.InSide.BaKaze && a.Crct == b.Crct;
}

TEST(MakeQuesDat, IsReproducibleFromTheSeedAlone) {
    const QuesEnvDat env = Env(2, 2, 2, 1, 1, 1, 1, 0);
    QuesGenerator genA(env), genB(env);
    QuesRng a(7), b(7), other(8);
    int differs = 0;
    for (int i = 0; i < 50; ++i) {
        const QuesDat qa = *genA.MakeQuesDat(a);
        const QuesDat qb = *genB.MakeQuesDat(b);
        EXPECT_TRUE(SameQuestion(qa, qb)) << "question " << i;
        // genA also draws from the other stream between calls, so still matching genB shows that
        // the output follows only the stream passed in. At least 41 of the 50 must differ from the
        // other seed's question.
        differs += !SameQuestion(qa, *genA.MakeQuesDat(other));
    }
    EXPECT_GT(differs, 40);
}

// Payments follow the win kind and the dealer: a ron has one payer, a dealer's tsumo one
// amount from each, a non-dealer's tsumo a dealer's and a non-dealer's share; each
// honba adds 300 in all.
TEST(SetCrct, PaymentsIncludeTheHonbaForEachWinKind) {
    QuesRng rng(99);
    // Agari 0 is ron and 1 is tsumo; oya 1 is the dealer.
    const struct { int agari, oya; } kinds[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (const auto& k : kinds) {
        QuesGenerator gen(Env(k.agari, k.oya, 1, 0, 0, 0, 1, 0));
        for (int i = 0; i < 200; ++i) {
            const QuesDat q = *gen.MakeQuesDat(rng);
            const int32_t t = q.Target.Tumiboo;
            const core::YakuNmlRes& r = q.Nml;
            if (k.agari == 0) {
                // One payer covers everything; with t = 2 the score is the total plus 600.
                EXPECT_EQ(q.Crct.Score[0], r.TotalScore + 300 * t);
                EXPECT_EQ(q.Crct.Score[1], 0);
            } else if (k.oya == 1) {
                EXPECT_EQ(q.Crct.Score[0], r.KoPay + 100 * t);
                // All three pay the same share; a total of 6000 gives 2000 each, or 2100 with one
                // honba.
                EXPECT_EQ(3 * (q.Crct.Score[0] - 100 * t), r.TotalScore);
                EXPECT_EQ(q.Crct.Score[1], 0);
            } else {
                EXPECT_EQ(q.Crct.Score[0], r.KoPay + 100 * t);
                EXPECT_EQ(q.Crct.Score[1], r.OyaPay + 100 * t);
                // With a total of 4000 and t = 1: 2100 + 2 × 1100 − 300 = 4000.
                EXPECT_EQ(q.Crct.Score[1] + 2 * q.Crct.Score[0] - 300 * t, r.TotalScore);
            }
            EXPECT_EQ(q.Crct.Kind, kAnsNormal);
            for (int y = 1; y <= core::kNmlIds; ++y) {
                // A yaku flag is set exactly when that yaku scored a nonzero han.
                EXPECT_EQ(q.Crct.YakuFlg[y], r.YakuNmlHan[y] != 0);
            }
        }
    }
}

// A target that keeps failing is replaced: with one try per target every rejection draws
// a new one, and the questions still meet their (last) target.
TEST(MakeQuesDat, RedrawsTheTargetAfterTooManyRejections) {
    // The third argument allows one try per target, as the comment above says.
    QuesGenerator gen(Env(2, 2, 1, 1, 1, 1, 0, 0), false, 1);
    QuesRng rng(3);
    int redrawn = 0;
    for (int i = 0; i < 300; ++i) {
        const std::optional<QuesDat> q = gen.MakeQuesDat(rng);
        ASSERT_TRUE(q.has_value());
        // With one try per target, every try draws a new target, so the two counts match.
        EXPECT_EQ(q->TargetDraws, q->Tries);
        EXPECT_GE(q->Nml.HanTotal, q->Target.HanLo);
        EXPECT_LE(q->Nml.HanTotal, q->Target.HanHi);
        redrawn += q->TargetDraws > 1;
    }
    EXPECT_GT(redrawn, 0);
}

}  // namespace
}  // namespace dravelo
