/*
 * Draws many question targets from a fixed-seed generator under eight settings. It checks each
 * target against the bounds of its han mode, and checks that the draws together reach exactly the
 * values the settings allow. A value the settings allow but no draw reaches fails the test, and so
 * does a value that appears but is not allowed.
 */
#include <gtest/gtest.h>

#include <set>

#include "dravelo/questions/ques_target.h"

namespace dravelo {
namespace {

using Values = std::set<int>;

// The same `on` value fills the four fields after the han mode, so one switch turns all the
// options on or off together. The last field is always zero.
QuesEnvDat Env(int agari, int oya, int han, int on) {
    // The cast is needed because brace initialisation rejects a narrowing conversion from int to
    // int16_t.
    const auto v = [](int x) { return static_cast<int16_t>(x); };
    return {v(agari), v(oya), v(han), v(on), v(on), v(on), v(on), 0};
}

// Every drawn target respects the settings and the bounds of its han mode, and the
// draws reach every value the settings allow.
TEST(SetQuesEnv, TargetsFollowTheSettings) {
    // Across the eight settings, agari kind, dealer setting and han mode each take the values 0 to
    // 2, and the options are on in some settings and off in others.
    const QuesEnvDat envs[] = {Env(0, 0, 0, 0), Env(1, 1, 0, 1), Env(2, 2, 0, 1), Env(2, 2, 1, 0),
                               Env(0, 1, 1, 1), Env(1, 0, 1, 1), Env(2, 2, 2, 0), Env(2, 0, 2, 1)};
    // The fixed seed makes the draws repeatable. With 3000 draws per setting, a missing value
    // signals a real gap rather than bad luck.
    QuesRng rng(5);
    for (const QuesEnvDat& env : envs) {
        SCOPED_TRACE(testing::Message() << "agari " << env.AgariKind << " oya " << env.Oya
                                        << " han " << env.HanMode << " options " << env.Reach);
        Values kinds, seats, reach, timing, sticks, hanLo, huLo, rounds, furikomi;
        bool twenty = false;
        for (int i = 0; i < 3000; ++i) {
            const QuesTarget t = SetQuesEnv(env, rng);
            kinds.insert(t.AgariKind);
            seats.insert(t.ZaKaze);
            reach.insert(t.ReachKind);
            timing.insert(t.TkKind);
            sticks.insert(t.Tumiboo);
            hanLo.insert(t.HanLo);
            huLo.insert(t.HuLo);
            rounds.insert(t.BaKaze);
            furikomi.insert(t.Furikomi);
            if (t.ReachKind == 0) {
                EXPECT_EQ(t.Ippatu, 0);
            }
            // A HanLo of 6 opens the range up to 99; any other HanLo is an exact han count.
            EXPECT_EQ(t.HanHi, t.HanLo == 6 ? 99 : t.HanLo);
            if (env.HanMode == kHanEasy) {
                EXPECT_LE(t.HanLo, 4);
                // An exact 20 fu target needs AgariKind 1 and TkKind 0, and more than one han left
                // after reach and ippatu. For example, HanLo 3 with ReachKind 1 and Ippatu 1
                // leaves only 1 han, which must never be drawn.
                if (t.HuLo == 20 && t.HuHi == 20) {
                    twenty = true;
                    EXPECT_EQ(t.AgariKind, 1);
                    EXPECT_EQ(t.TkKind, 0);
                    EXPECT_GT(t.HanLo - t.ReachKind - t.Ippatu, 1);
                } else {
                    // Other fu ranges are 10 wide, except that a HuLo of 40 opens up to 200.
                    EXPECT_EQ(t.HuHi, t.HuLo == 40 ? 200 : t.HuLo + 10);
                }
            } else if (env.HanMode == kHanHard) {
                EXPECT_LE(t.HanLo, 4);
                // Fu is capped by han. At 1 han HuLo stays at or below 60, and at 4 han at or
                // below 30; the highest allowed HuLo opens up to 200.
                EXPECT_LE(t.HuLo, 70 - 10 * t.HanLo);
                EXPECT_EQ(t.HuHi, t.HuLo == 70 - 10 * t.HanLo ? 200 : t.HuLo + 10);
            }
        }
        EXPECT_EQ(kinds, (env.AgariKind == 2 ? Values{0, 1} : Values{env.AgariKind}));
        EXPECT_EQ(seats, (env.Oya == 0   ? Values{2, 3, 4}
                          : env.Oya == 1 ? Values{1}
                                         : Values{1, 2, 3, 4}));
        EXPECT_EQ(reach, (env.Reach ? Values{0, 1, 2} : Values{0}));
        EXPECT_EQ(timing, (env.TkYaku ? Values{0, 1, 2, 3} : Values{0}));
        EXPECT_EQ(sticks, (env.Tumiboo ? Values{0, 1, 2, 3, 4, 5} : Values{0}));
        EXPECT_EQ(rounds, (Values{1, 2}));
        EXPECT_EQ(furikomi, (Values{1, 2, 3}));
        if (env.HanMode == kHanFree) {
            EXPECT_EQ(hanLo, (Values{1, 2, 3, 4, 5, 6, 7, 8}));
        } else {
            EXPECT_EQ(hanLo, (Values{1, 2, 3, 4}));
        }
        if (env.HanMode == kHanEasy) {
            // 20 fu needs AgariKind 1, so it can only appear when the agari setting allows kind 1,
            // that is, when the setting is not 0.
            EXPECT_EQ(twenty, env.AgariKind != 0);
        }
        if (env.HanMode == kHanHard) {
            EXPECT_EQ(huLo, (Values{20, 30, 40, 50, 60}));
        }
    }
}

}  // namespace
}  // namespace dravelo
