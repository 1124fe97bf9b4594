/*
 * Checks the table after each engine change and records what each settled win paid. AddSideTiles
 * counts a side's hand, melds and uncalled river tiles. Changed adds both sides, the indicator
 * slots and the undrawn wall, and requires the total to equal the pool. It then checks hand sizes,
 * hand order, the draw count and point conservation. ShowWindow logs every window, and for the
 * yaku window it stores the win and checks both score changes, so Attach must come before either
 * runs.
 */
#include "checking_view.h"

namespace saplomu::testing {

void AddSideTiles(const PlyDat& p, std::map<PiCode, int>& tiles) {
    // Hands, melds and rivers are indexed from 1.
    for (int i = 1; i <= p.TPiCnt; ++i) ++tiles[p.TPi[i]];
    for (int i = 1; i <= p.MtCnt; ++i) {
        const PiCode t = p.MtPi[i];
        switch (p.MtKind[i]) {
            case kMtChii:
                // A chii is stored by its lowest tile, so t, t+1 and t+2 are each counted once.
                ++tiles[t], ++tiles[t + 1], ++tiles[t + 2];
                break;
            case kMtPon:
                tiles[t] += 3;
                break;
            default:
                // Every meld kind other than chii and pon counts four tiles, as a kan.
                tiles[t] += 4;
                break;
        }
    }
    for (int i = 1; i <= p.SuteCnt; ++i) {
        // A river tile with a nonzero KuwarePi was called and is already counted in the caller's
        // meld, so counting it here would count it twice.
        if (p.KuwarePi[i] == 0) ++tiles[p.SutePi[i]];
    }
}

namespace {
std::string TableText(const Game& g) {
    std::string t;
    for (int side : {kUser, kCom}) {
        const PlyDat& p = g.ply[side];
        t += " side " + std::to_string(side) + " hand";
        for (int i = 1; i <= p.TPiCnt; ++i) t += " " + std::to_string(p.TPi[i]);
        t += " melds";
        for (int i = 1; i <= p.MtCnt; ++i) {
            t += " " + std::to_string(p.MtKind[i]) + "/" + std::to_string(p.MtPi[i]);
        }
    }
    return t + " state " + std::to_string(static_cast<int>(g.PlayState));
}
}  // namespace

void CheckingView::Changed() {
    ASSERT_NE(g_, nullptr);
    const Game& g = *g_;
    ++checks;
    std::map<PiCode, int> pool, wall, table;
    for (int i = 1; i <= g.pool.Cnt; ++i) ++pool[g.pool.Pi[i]];
    // The first Cnt wall entries must hold the same tiles as the pool, in any order.
    for (int i = 1; i <= g.pool.Cnt; ++i) ++wall[g.ba.WanPi[i]];
    ASSERT_EQ(pool, wall) << "the wall is not a shuffle of the pool";
    AddSideTiles(g.ply[kUser], table);
    AddSideTiles(g.ply[kCom], table);
    // Wall positions 1-27 were dealt and are counted in the hands. The indicator slots run from 28
    // up to firstDraw - 1, which is 28-33 with kan dora and 28-29 without.
    const int firstDraw = g.rule.KanDora == 1 ? 34 : 30;
    for (int i = 28; i < firstDraw; ++i) ++table[g.ba.WanPi[i]];
    // Entries after WanPtr have not been drawn yet.
    for (int i = g.ba.WanPtr + 1; i <= g.pool.Cnt; ++i) ++table[g.ba.WanPi[i]];
    ASSERT_EQ(pool, table) << "tiles lost or duplicated:" << TableText(g);
    for (int side : {kUser, kCom}) {
        const PlyDat& p = g.ply[side];
        // A meld counts as three even when it is a kan, so one kan plus 10 concealed tiles gives
        // 13.
        const int n = p.TPiCnt + 3 * p.MtCnt;
        ASSERT_TRUE(n == 13 || n == 14) << "side " << side << " holds " << n;
        // Sorted, but for a drawn tile at the last position.
        for (int i = 1; i + 1 < p.TPiCnt; ++i) ASSERT_LE(p.TPi[i], p.TPi[i + 1]);
        for (int i = 1; i <= p.TPiCnt; ++i) ASSERT_TRUE(core::IsTile(p.TPi[i]));
    }
    ASSERT_GE(g.ba.TumoRes, 0);
    ASSERT_LE(g.ba.TumoRes, kDrawLimit);
    // Each riichi stick is 1000 points taken from one side, and both sides started at StartScore.
    ASSERT_EQ(g.ply[kUser].Score + g.ply[kCom].Score + 1000 * g.ba.Reachboo, 2 * g.StartScore())
        << "points not conserved";
    // A failed ASSERT returns from Changed, so the hook runs only after every check has passed.
    if (onChanged) onChanged();
}

void CheckingView::ShowWindow(WindowKind w) {
    windows.push_back(w);
    if (onWindow) onWindow(w);
    if (w != WindowKind::Yaku) return;
    const AgariRes& r = g_->agariRes;
    PaidWin p;
    p.winner = g_->AgariSide;
    // A positive ManBai selects the yakuman total over the normal one.
    p.total = r.Man.ManBai > 0 ? r.Man.TotalScore : r.Nml.TotalScore;
    p.honba = g_->ba.Tumiboo;
    p.sticks = g_->ba.Reachboo;
    wins.push_back(p);
    winSit = g_->Eval().Sit();
    // The winner gains exactly what the loser pays plus the sticks.
    const int32_t base = p.total + 300 * g_->ba.Tumiboo;
    // With a total of 2000, one honba and one stick, base is 2300, the winner gains 3300 and the
    // loser pays 2300.
    const int32_t gain = base + 1000 * g_->ba.Reachboo;
    if (p.winner == kUser) {
        EXPECT_EQ(r.PlyScorePM, gain);
        EXPECT_EQ(r.ComScorePM, -base);
    } else {
        EXPECT_EQ(r.ComScorePM, gain);
        EXPECT_EQ(r.PlyScorePM, -base);
    }
}

}  // namespace saplomu::testing
