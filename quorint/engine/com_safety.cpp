// Computer players: how safe each tile is against riichi, and how easy to let go.
#include "com_think.h"

namespace quorint {

// A tile the player cannot win on: his own discards, and for a riichi player also
// every discard made since his riichi.
bool ComThink::Genbutsu(int c, int opp) const {
    const PlyInfo& o = g_.Ply[opp];
    if (o.SutePiCnt[c] > 0) return true;
    if (o.Reach != 2) return false;
    // Starting after ReachSuteCnt, every discard in the table history counts, whoever made it.
    for (int i = o.ReachSuteCnt + 1; i <= g_.Ba.SuteCnt; ++i) {
        if (g_.Ba.SuteHist[i] == c) return true;
    }
    return false;
}

// The level of a tile by its kind against one player: riichi uses 40 and the
// wall test on Seen, the easy levels 30 and SeenOthers.
int ComThink::SafeBase(int c, int opp, bool riichi) const {
    const ComView& v = c_.View[c];
    if (core::PiAttrTbl[c].IsJi) {
        if (riichi) {
            // Against riichi, an honour with all four copies seen, own tiles included, gives 100.
            // Otherwise only tiles seen outside the hand count.
            if (v.Seen >= 4) return 100;
            return v.SeenOthers <= 1 ? 40 : v.SeenOthers == 2 ? 70 : 100;
        }
        return v.SeenOthers < 2 ? 30 : 70;
    }
    const int low = riichi ? 40 : 30;
    const int s = core::Suit(c), n = core::Num(c);
    auto seen = [&](int m) {
        if (m < 1 || m > 9) return 0;
        const ComView& w = c_.View[s * 10 + m];
        return static_cast<int>(riichi ? w.Seen : w.SeenOthers);
    };
    // A side is covered when the tile three away on that side is genbutsu for this opponent, or
    // when either of the next two numbers that way is seen three or more times.
    auto covered = [&](int dir) {  // dir +1: the side above, -1: below
        const int suji = n + 3 * dir;
        if (suji >= 1 && suji <= 9 && Genbutsu(s * 10 + suji, opp)) return true;
        return seen(n + dir) >= 3 || seen(n + 2 * dir) >= 3;
    };
    // The ends 1-3 and 7-9 need only their inner side covered and otherwise fall to low. 4-6 need
    // both sides and otherwise fall to 10. Example: a 5 with the 2 genbutsu but nothing above is
    // 10; with the 8 genbutsu as well it is 70.
    if (n <= 3) return covered(+1) ? 70 : low;
    if (n >= 7) return covered(-1) ? 70 : low;
    return covered(+1) && covered(-1) ? 70 : 10;
}

void ComThink::CalSafePiLevelR() {
    for (auto& l : c_.SafeLevel) l.fill(0);
    c_.SafeAvg.fill(0);
    const int cnt = g_.Ba.ReachCnt;
    // With no riichi at the table, every level stays 0 and an error is reported.
    if (cnt == 0) {
        g_.Scr().ThinkError("CalSafePiLevelR() Error !!");
        return;
    }
    for (PiCode c : core::kAllTiles) {
        int sum = 0;
        for (int r = 1; r <= 4; ++r) {
            if (c_.ReachOpp[r] == 0) continue;
            int lv = SafeBase(c, r, true);
            // Genbutsu overrides the tile-kind level with the top value.
            if (Genbutsu(c, r)) lv = 100;
            c_.SafeLevel[c][r] = static_cast<int16_t>(lv);
            sum += lv;
        }
        // The divisor is the table's ReachCnt, with integer division: levels 100 and 10 against
        // two riichi give 55.
        c_.SafeAvg[c] = static_cast<int16_t>(sum / cnt);
    }
}

void ComThink::CalEasyPiLevel() {
    for (auto& l : c_.EaseLevel) l.fill(0);
    c_.EaseSum.fill(0);
    for (PiCode c : core::kAllTiles) {
        bool safeVsRiichi = false;
        for (int r = 1; r <= 4; ++r) {
            // Only opponents whose ReachOpp is 1 make a genbutsu count here.
            if (c_.ReachOpp[r] == 1 && Genbutsu(c, r)) safeVsRiichi = true;
        }
        int sum = 0;
        for (int o = 1; o <= 4; ++o) {
            if (o == h_) continue;
            int lv;
            // A seat already in riichi (Reach 2) scores 100. Each level is 10-100, so EaseSum over
            // the three other seats runs from 30 to 300.
            if (g_.Ply[o].Reach == 2) {
                lv = 100;
            } else if (safeVsRiichi) {
                lv = 90;
            } else {
                lv = SafeBase(c, o, false);
            }
            c_.EaseLevel[c][o] = static_cast<int16_t>(lv);
            sum += lv;
        }
        c_.EaseSum[c] = static_cast<int16_t>(sum);
        if (sum == 0) g_.Scr().ThinkError("CalEasyPiLevel() Error !!");
    }
}

PiCode ComThink::Defence() {
    auto held = [&](PiCode c) { return c_.View[c].Te > 0; };
    auto safest = [&](auto ok) {
        PiCode best = 0;
        for (PiCode c : core::kAllTiles) {
            if (!held(c) || !ok(c)) continue;
            if (best == 0 || c_.SafeAvg[c] > c_.SafeAvg[best]) best = c;
        }
        return best;
    };
    // With three or more riichi, or with fewer than 6 turns left against riichi while far from
    // ready, value is ignored and the safest held tile goes.
    if (g_.Ba.ReachCnt > 2 || (c_.TurnsLeft < 6 && c_.ReachOpp[0] >= 1 && c_.Far)) {
        return safest([](PiCode) { return true; });
    }
    // The value caps widen step by step. The safest tile below the cap is taken only if its
    // SafeAvg is at least 50. Example: if the safest tile below 50 is at 40, the cap rises to 100.
    for (int32_t limit : {50, 100, 200, 10000}) {
        const PiCode c =
            safest([&](PiCode t) { return c_.KeepValueMin[t] > 0 && c_.KeepValueMin[t] < limit; });
        if (c != 0 && c_.SafeAvg[c] >= 50) return c;
    }
    // A value of 0 (an honour triplet) is never chosen by value.
    PiCode best = 0;
    // The last resort takes the lowest-value tile still at SafeAvg 40 or more. A result of 0
    // leaves the caller's default discard.
    for (PiCode c : core::kAllTiles) {
        if (!held(c) || c_.SafeAvg[c] < 40 || c_.KeepValueMin[c] <= 0) continue;
        if (best == 0 || c_.KeepValueMin[c] < c_.KeepValueMin[best]) best = c;
    }
    return best;
}

PiCode ComThink::DetSafePiT() {
    // Non-furiten waits (ListA 1) come first and are taken only with a SafeAvg above 0. Otherwise
    // the safest furiten one (ListA 2) goes.
    for (int flag : {1, 2}) {
        PiCode best = 0;
        for (PiCode c : core::kAllTiles) {
            if (c_.ListA[c] != flag) continue;
            if (best == 0 || c_.SafeAvg[c] > c_.SafeAvg[best]) best = c;
        }
        if (best != 0 && (flag == 2 || c_.SafeAvg[best] > 0)) return best;
    }
    g_.Scr().ThinkError("DetSafePiT() Error !!");
    return 0;
}

PiCode ComThink::DetEasyPi() {
    PiCode best = 0, last2 = 0;
    for (PiCode c : core::kAllTiles) {
        // last2 ends as the last ListC 2 tile in kAllTiles order, the fallback when no ListC 1
        // tile exists.
        if (c_.ListC[c] == 2) last2 = c;
        if (c_.ListC[c] != 1) continue;
        if (best == 0 || c_.EaseSum[c] > c_.EaseSum[best]) best = c;
    }
    if (best == 0) best = last2;
    if (best == 0) g_.Scr().ThinkError("DetEasyPi() Error !!");
    return best;
}

}  // namespace quorint
