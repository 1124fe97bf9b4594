// The computer players' pieces that carry the most risk, on small hands.
#include <gtest/gtest.h>

#include "auto_player.h"
#include "com_think.h"
#include "scripted_table.h"

namespace quorint::test {
namespace {

class ComTest : public ::testing::Test {
  protected:
    ComTest() : g(screen, 1) {
        g.Files.Enabled = false;
        g.Ba.Phase = 2;
        g.Ba.RestPiSum = 60;
        g.Ba.BaKaze = 1;
        g.Ba.Oya = 1;
        for (int s = 1; s <= 4; ++s) {
            g.Ply[s].ZaKaze = static_cast<int16_t>(s);
            g.Ply[s].OyaFlg = s == 1;
        }
    }
    void Hand(int h, std::string_view tiles) {
        PlyInfo& p = g.Ply[h];
        const auto v = Tiles(tiles);
        p.TePi.fill(0);
        for (size_t i = 0; i < v.size(); ++i) p.TePi[static_cast<int>(i) + 1] = v[i];
        p.PiSum = static_cast<int16_t>(v.size());
        p.SuteFlg = p.PiSum % 3 == 2;
        g.SetPiMap(p);
    }
    // Seat h discarded these tiles (in the river and the table's history).
    void River(int h, std::string_view tiles) {
        PlyInfo& p = g.Ply[h];
        for (PiCode c : Tiles(tiles)) {
            p.SutePiList[++p.SuteSum] = SuteEntry{c, 0};
            ++p.KawaSum;
            ++p.SutePiCnt[c];
            g.Ba.SuteHist[++g.Ba.SuteCnt] = c;
            p.LastSuteIdx = g.Ba.SuteCnt;
        }
    }
    // Seat h holds a meld made from a discard of the seat before it.
    void Meld(int h, std::string_view tiles, int kind) {
        PlyInfo& p = g.Ply[h];
        const auto v = Tiles(tiles);
        MentsRec& m = p.Ments[++p.MentsCnt];
        m.Kind = static_cast<int16_t>(kind);
        m.Pi = kind == kMentsChii ? v[1] : v[0];
        for (int i = 1; i <= 3; ++i) m.MentsPi[i] = v[static_cast<size_t>(i - 1)];
        m.OpenFlg = 1;
        m.FromHNo = static_cast<int16_t>(h == 1 ? 4 : h - 1);
        m.Suit = static_cast<int16_t>(m.Pi / 10);
        ++p.NakiMentsSum;
        p.NakiMentsIdx[p.NakiMentsSum] = p.MentsCnt;
        if (kind == kMentsChii) ++p.ChiiSum;
        if (kind == kMentsPon) ++p.PonSum;
        g.SetPiMap(p);
    }
    // Seat h has just drawn its last tile.
    void Drawn(int h) {
        PlyInfo& p = g.Ply[h];
        p.SuteFlg = 1;
        p.TumoPi = p.TePi[p.PiSum];
        g.SetKanOpt(p);
    }
    ComThink Analyse(int h) {
        g.Com[h] = ComInfo{};
        g.Com[h].TurnsLeft = static_cast<int16_t>(g.Ba.RestPiSum / 4);
        ComThink t(g, h);
        t.BuildView();
        t.EvalHonours();
        t.EvalSuits();
        t.CountSets();
        t.SetReachOpp();
        return t;
    }
    TestScreen screen;
    Game g;
};

TEST_F(ComTest, KeepValuesOfASuit) {
    // 234m a run, 67p two-sided, 13s closed, 9p and 4z singles, 11z a pair.
    Hand(2, "234m67p9p13s114z");
    const ComThink t = Analyse(2);
    const ComInfo& ci = t.c_;
    const auto v = [&](std::string_view c) { return ci.KeepValue[T(c)]; };
    // The tiles of a complete run are kept before any tile of an unfinished block.
    for (const char* run : {"2m", "3m", "4m"}) {
        for (const char* block : {"6p", "7p", "1s", "3s", "9p", "1z", "4z"}) {
            EXPECT_GT(v(run), v(block)) << run << " against " << block;
        }
    }
    // Leftover tiles by base + base / 10 * (4 - |n - 5|), + 40% with outs unseen.
    // A lone 9 with unseen copies: 10 + 1 * 0 + 4.
    EXPECT_EQ(v("9p"), 14);
    // Two-sided 6-7 in the first pass: base 200, outs 5p/8p unseen.
    EXPECT_EQ(v("6p"), 200 + 20 * 3 + 80);
    EXPECT_EQ(v("7p"), 200 + 20 * 2 + 80);
    // Closed wait 1-3: base 100.
    EXPECT_EQ(v("1s"), 100 + 10 * 0 + 40);
    // 東 pair for the seat 南 in round 東: a value wind, two unseen.
    EXPECT_EQ(v("1z"), 2 * 10 + 150);
    // 北 single, no value wind: 1.
    EXPECT_EQ(v("4z"), 1);
    // The least useful tile is the default discard.
    EXPECT_EQ(ci.DefaultSute, T("4z"));
}

TEST_F(ComTest, DecompositionsValueEveryReading) {
    // 1233m: the run 123 leaves 3 single, or 12 / 33 blocks without the run.
    Hand(2, "1233m456p789s1234z");
    const ComThink t = Analyse(2);
    const ComInfo& ci = t.c_;
    EXPECT_EQ(ci.Group[1].DecCnt, 1);  // only readings with the most sets are kept
    EXPECT_LE(ci.KeepValueMin[T("3m")], ci.KeepValue[T("3m")]);
    // Three sets and no two-tile block: still far from ready.
    EXPECT_EQ(ci.SetsM, 3);
    EXPECT_EQ(ci.BlocksB, 0);
    EXPECT_TRUE(ci.Far);
}

TEST_F(ComTest, SafetyLevelsAgainstOneRiichi) {
    Hand(2, "1m4m5m1p9p5z");
    // Seat 3 in riichi with 4m and 5p among his discards.
    River(3, "4m5p3z");
    g.Ply[3].Reach = 2;
    g.Ply[3].ReachSuteCnt = 1;
    g.Ba.ReachCnt = 1;
    River(4, "9s");  // discarded after the riichi: safe against it
    ComThink t = Analyse(2);
    t.CalSafePiLevelR();
    const ComInfo& ci = t.c_;
    const auto lv = [&](std::string_view c) { return ci.SafeLevel[T(c)][3]; };
    EXPECT_EQ(lv("4m"), 100);  // his own discard
    EXPECT_EQ(lv("9s"), 100);  // passed since his riichi
    EXPECT_EQ(lv("1m"), 70);   // suji of 4m
    EXPECT_EQ(lv("7m"), 70);   // suji of 4m from above
    EXPECT_EQ(lv("1p"), 40);   // no suji
    EXPECT_EQ(lv("2p"), 70);   // suji of 5p
    EXPECT_EQ(lv("5m"), 10);   // a middle tile with no suji
    EXPECT_EQ(lv("3z"), 100);  // his discard
    EXPECT_EQ(lv("5z"), 40);   // honour seen once at most outside the hand
    EXPECT_EQ(ci.SafeAvg[T("1m")], 70);
    EXPECT_EQ(ci.ReachOpp[0], 1);
    // Defence picks among held tiles by keep value limits and safety.
    const PiCode d = t.Defence();
    EXPECT_NE(Game::FindPi(g.Ply[2], d), 0);
    EXPECT_GE(ci.SafeAvg[d], 40);
}

TEST_F(ComTest, CheckMachiAnaListsReadyDiscards) {
    // 123m456p789s 5z 5z 4s 5s + 9m: discarding 9m waits on 3s/6s.
    Hand(2, "123m456p789s55z45s9m");
    River(2, "6s");
    ComThink t = Analyse(2);
    t.CheckMachiAna();
    const ComInfo& ci = t.c_;
    EXPECT_EQ(ci.ListA[T("9m")], 2);  // ready but furiten on 6s
    EXPECT_EQ(ci.MachiAna[T("9m")].MachiSum, 2);
    EXPECT_EQ(ci.ListA[T("4s")], 0);
    int listA = 0;
    for (PiCode c : core::kAllTiles) {
        listA += ci.ListA[c] != 0;
        if (ci.ListC[c] != 0) {
            EXPECT_NE(ci.ListB[c], 0);
            EXPECT_NE(ci.ListA[c], 0);
        }
    }
    EXPECT_GE(listA, 1);
}

TEST_F(ComTest, DecReachByTheWaits) {
    // Discarding 9m leaves 平和 on 3s/6s.
    Hand(2, "123m456p789s22p45s9m");
    g.Ply[2].SuteSum = 0;
    ComThink t = Analyse(2);
    t.CheckMachiAna();
    // No call in the hand and no discard yet: double riichi at once.
    EXPECT_TRUE(t.DecReach(T("9m")));
    // After a discard: value 1 (平和) with two winning tiles.
    River(2, "1z");
    ComThink t2 = Analyse(2);
    t2.CheckMachiAna();
    EXPECT_TRUE(t2.DecReach(T("9m")));
    // Furiten forbids it, as does a meld made from a discard, as does no turn left.
    River(2, "3s");
    ComThink t3 = Analyse(2);
    t3.CheckMachiAna();
    EXPECT_FALSE(t3.DecReach(T("9m")));
    g.Ply[2].SutePiCnt[T("3s")] = 0;
    g.Ba.RestPiSum = 3;
    ComThink t4 = Analyse(2);
    t4.CheckMachiAna();
    EXPECT_FALSE(t4.DecReach(T("9m")));
}

TEST_F(ComTest, ThinkingAlwaysDiscardsAHeldTile) {
    const char* hands[] = {"119m19p19s1234567z", "11123456789999m", "22334455667788p",
                           "11223344556677z"};
    for (const char* h : hands) {
        Hand(2, h);
        g.Ply[2].SuteFlg = 1;
        g.Ply[2].TumoPi = g.Ply[2].TePi[g.Ply[2].PiSum];
        const ThinkResult r = g.PlyThink(2, kActSuteTumo);
        if (r.KanPi == 0) {
            EXPECT_NE(Game::FindPi(g.Ply[2], r.SutePi), 0) << h;
        }
    }
    EXPECT_TRUE(screen.thinkErrors.empty());
}

TEST_F(ComTest, KokusiTargetByTurnsLeft) {
    // Nine terminal and honour kinds with 17 turns left reach the threshold 9.
    Hand(2, "19m19p19s123z23456m");
    g.Ba.RestPiSum = 69;
    g.PlyThink(2, kActSuteTumo);
    EXPECT_EQ(g.Com[2].Target[kKokusi], 1);
    g.Com[2] = ComInfo{};
    Hand(2, "19m19p19s12z234567m");
    g.PlyThink(2, kActSuteTumo);
    EXPECT_EQ(g.Com[2].Target[kKokusi], 0);
}

TEST_F(ComTest, TargetMakesTheAddedKanOfItsPon) {
    // The fourth tile of a pon has nothing left unseen, yet it belongs to the target:
    // after a draw the strategy makes the added kan instead of discarding.
    struct Case {
        const char* meld;
        const char* hand;  // the drawn tile last
        const char* kan;
        int target;
    };
    const Case cases[] = {
        {"555z", "667z148m26p39s5z", "5z", kSyousan},  // dragons
        {"222m", "555p99p77s341z2m", "2m", kToitoi},   // a simple of a pon hand
    };
    for (const Case& c : cases) {
        g.Ply[2] = PlyInfo{};
        g.Ply[2].HNo = 2;
        g.Ply[2].ZaKaze = 2;
        g.Com[2] = ComInfo{};
        Hand(2, c.hand);
        Meld(2, c.meld, kMentsPon);
        Drawn(2);
        ASSERT_EQ(g.Ply[2].KanOpt[T(c.kan)], 1) << c.hand;
        const ThinkResult r = g.PlyThink(2, kActSuteTumo);
        EXPECT_EQ(g.Com[2].Target[c.target], 1) << c.hand;
        EXPECT_EQ(r.KanPi, T(c.kan)) << c.hand;
        EXPECT_EQ(r.KanKind, 3) << c.hand;
        // After a call there is no kan: a tile of the hand is discarded.
        const ThinkResult after = g.PlyThink(2, kActSuteNaki);
        EXPECT_EQ(after.KanPi, 0) << c.hand;
        EXPECT_NE(Game::FindPi(g.Ply[2], after.SutePi), 0) << c.hand;
    }
    EXPECT_TRUE(screen.thinkErrors.empty());
}

TEST_F(ComTest, HonourTripletIsNeverChosenByValue) {
    // Winds pursued (three wind pairs and 北) with a 白 triplet and a lone 9p as the
    // unneeded tiles: the triplet's value 0 must not make it the discard.
    Hand(2, "112233z4z555z9p");
    Meld(2, "234m", kMentsChii);
    const ThinkResult r = g.PlyThink(2, kActSuteNaki);
    EXPECT_EQ(g.Com[2].Target[kSyousuu], 1);
    EXPECT_EQ(r.SutePi, T("9p"));

    // Defence with no tile safe enough by the limits: among tiles at 40 or more the
    // lowest value, never a tile of the triplet.
    Hand(3, "555z1m5m8m2p5p9p1s5s9s2z");
    River(4, "9m");
    g.Ply[4].Reach = 2;
    g.Ply[4].ReachSuteCnt = g.Ba.SuteCnt;
    g.Ba.ReachCnt = 1;
    ComThink t = Analyse(3);
    t.CalSafePiLevelR();
    const PiCode d = t.Defence();
    EXPECT_NE(d, T("5z"));
    EXPECT_NE(Game::FindPi(g.Ply[3], d), 0);
    EXPECT_GE(t.c_.SafeAvg[d], 40);
    EXPECT_GT(t.c_.KeepValueMin[d], 0);
}

TEST(ThinkTblTest, ThresholdsOnlyRiseAsTheWallShrinks) {
    for (int t = 1; t <= kTargetCnt; ++t) {
        if (t == 5) continue;  // not used
        EXPECT_GT(ThinkTbl(t, 17), 0) << t;
        for (int k = 0; k < 17; ++k) EXPECT_GE(ThinkTbl(t, k), ThinkTbl(t, k + 1)) << t << " " << k;
        // Outside the table the nearest column holds.
        EXPECT_EQ(ThinkTbl(t, 40), ThinkTbl(t, 17)) << t;
        EXPECT_EQ(ThinkTbl(t, -1), ThinkTbl(t, 0)) << t;
    }
}

TEST(ComPlay, CallsOnlyThroughTargetsAndNeverInRiichi) {
    // Whole games with the thinking on every seat: every call a computer seat makes
    // comes from a pursued target, is a chii or a pon (never an open kan), and no
    // seat in riichi calls or is offered a call.
    TestScreen screen;
    Game g(screen, 20261213);
    g.Files.Enabled = false;
    std::string failure;
    Dim<int16_t, 4> naki;
    long calls = 0;
    g.Observer = [&](const Game& gm) {
        for (int s = 1; s <= 4; ++s) {
            const PlyInfo& p = gm.Ply[s];
            if (p.NakiMentsSum < naki[s]) naki[s] = 0;  // a new hand
            if (p.Reach >= 1) {
                for (const NakiOptEntry& e : p.NakiOpt) {
                    for (int d : e.Decide) {
                        // A ron stays open to a seat in riichi.
                        if (d != 0 && d != kDecRon && failure.empty())
                            failure = "call option in riichi";
                    }
                }
            }
            if (p.NakiMentsSum == naki[s]) continue;
            naki[s] = p.NakiMentsSum;
            ++calls;
            const MentsRec& m = p.Ments[p.NakiMentsIdx[p.NakiMentsSum]];
            if (p.Reach != 0 && failure.empty()) failure = "call in riichi";
            if (s == 1) continue;
            bool pursued = false;
            for (int t = 1; t <= kTargetCnt; ++t) pursued = pursued || gm.Com[s].Target[t] != 0;
            if (!pursued && failure.empty()) failure = "call without a target";
            if (m.Kind != kMentsChii && m.Kind != kMentsPon && failure.empty())
                failure = "computer open kan";
        }
    };
    g.HandObserver = [&](const Game&) { naki.fill(0); };
    AutoPlayer user(g);
    g.Set.SiaiSum = 5;
    for (int game = 0; game < 4 && failure.empty(); ++game) {
        g.StartGame();
        user.PlayGame();
    }
    EXPECT_EQ(failure, "");
    EXPECT_GT(calls, 0);
    EXPECT_TRUE(screen.thinkErrors.empty());
}

}  // namespace
}  // namespace quorint::test
