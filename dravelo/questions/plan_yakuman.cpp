/*
 * Plans yakuman hands by pattern number. PlanClosed writes patterns 4 and 9 to 11 straight into
 * the closed counts. The other patterns go through ManBuilder, which fills the pair and groups
 * while charging a working copy of the pool. Kans and open groups are then added at random. The
 * evaluator and Accept decide what the finished hand actually scores.
 */
#include <algorithm>
#include <array>

#include "plan_makers.h"

namespace dravelo {
namespace {

// A bounded number of redraws for the 緑一色 entries; a full pool never needs many.
constexpr int kMaxGreenDraws = 1000;

struct ManBuilder {
    QuesRng& rng;
    PiSum work;
    QuesPlan& plan;

    // The group's tiles are charged to the working copy: one each of pi-1, pi and pi+1 for a run,
    // otherwise two or three copies of pi.
    bool Set(int i, PiCode pi, int kind) {
        MtPlanEntry& m = plan.MtPlan[i];
        m.Pi = pi;
        m.Kind = static_cast<int16_t>(kind);
        const int need = kind == kPlanPair ? 2 : 3;
        if (kind == kPlanRun) {
            for (int d = -1; d <= 1; ++d) core::DecVal(work[pi + d]);
        } else {
            core::DecVal(work[pi], static_cast<int16_t>(need));
        }
        return true;
    }
    // A tile with all four copies still free.
    PiCode Free() { return DrawFreeTile(rng, work, 4); }
    bool SetFree(int i, int kind) {
        const PiCode pi = Free();
        return pi != 0 && Set(i, pi, kind);
    }
    // Group 4 of 大三元 and 小四喜: a simple may also be the middle of a run.
    bool SetFourth() {
        const PiCode pi = Free();
        if (pi == 0) return false;
        // A simple becomes a run half the time; otherwise the group is a triplet.
        const bool run = core::PiAttrTbl[pi].IsTyun && RndInt(rng, 2) == 0;
        return Set(4, pi, run ? kPlanRun : kPlanTriplet);
    }
    bool Green(int i) {
        static constexpr std::array<PiCode, 6> kGreen = {core::kHatu, 32, 33, 34, 36, 38};
        for (int n = 0; n < kMaxGreenDraws; ++n) {
            // Draws are repeated until a candidate fits. The pair needs two free copies. Tile 33
            // becomes a run over 32 to 34 half the time when each of them is free. Other groups
            // need three copies. After kMaxGreenDraws misses the draw fails.
            const PiCode pi = kGreen[RndInt(rng, 6)];
            if (i == 0) {
                if (work[pi] >= 2) return Set(i, pi, kPlanPair);
            } else if (pi == 33 && RndInt(rng, 2) == 0) {
                if (work[32] > 0 && work[33] > 0 && work[34] > 0) return Set(i, pi, kPlanRun);
            } else if (work[pi] >= 3) {
                return Set(i, pi, kPlanTriplet);
            }
        }
        return false;
    }
};

bool PlanGroups(int pattern, ManBuilder& b) {
    switch (pattern) {
        case 1:
            // Pattern 1 makes triplets of kHaku and the two codes after it, then adds a free pair
            // and the fourth group.
            for (int i = 1; i <= 3; ++i)
                b.Set(i, static_cast<PiCode>(core::kHaku + i - 1), kPlanTriplet);
            return b.SetFree(0, kPlanPair) && b.SetFourth();
        case 2: {
            std::array<PiCode, 4> winds = {core::kTon, core::kNan, core::kSya, core::kPei};
            // The shuffle picks which wind is the pair; the other three winds become triplets.
            std::shuffle(winds.begin(), winds.end(), b.rng);
            b.Set(0, winds[0], kPlanPair);
            for (int i = 1; i <= 3; ++i) b.Set(i, winds[i], kPlanTriplet);
            return b.SetFourth();
        }
        case 3:
            // Pattern 3 makes triplets of codes 1 to 4 and draws the pair freely.
            for (int i = 1; i <= 4; ++i) b.Set(i, static_cast<PiCode>(i), kPlanTriplet);
            return b.SetFree(0, kPlanPair);
        case 5: {
            std::array<PiCode, 6> terminals = {11, 19, 21, 29, 31, 39};
            // After the shuffle, the first tile is the pair and the next four are triplets; the
            // sixth tile is unused.
            std::shuffle(terminals.begin(), terminals.end(), b.rng);
            b.Set(0, terminals[0], kPlanPair);
            for (int i = 1; i <= 4; ++i) b.Set(i, terminals[i], kPlanTriplet);
            return true;
        }
        case 6:
        case 7: {
            if (!b.SetFree(0, kPlanPair)) return false;
            for (int i = 1; i <= 4; ++i) {
                if (!b.SetFree(i, kPlanTriplet)) return false;
                // Pattern 7 turns every triplet into a kan; pattern 6 has the same shape without
                // kans.
                if (pattern == 7) b.plan.MtPlan[i].KanFlg = 1;
            }
            return true;
        }
        case 8:
            for (int i = 0; i <= 4; ++i) {
                if (!b.Green(i)) return false;
            }
            return true;
        default:
            return false;
    }
}

void PlanClosed(int pattern, QuesRng& rng, PiMap& tpi) {
    switch (pattern) {
        case 4:
            for (int c = core::kTon; c <= core::kTyun; ++c) tpi[c] = 2;
            break;
        case 9:
            // Pattern 9 takes two each of codes 22 to 28.
            for (int c = 22; c <= 28; ++c) tpi[c] = 2;
            break;
        case 10: {
            const int s = RndRange(rng, 1, 3);
            // Pattern 10 takes 1 and 9 three times each and 2 to 8 once each, 13 tiles in total.
            // One more copy of a random number makes 14 tiles, all in one suit.
            for (int n = 1; n <= 9; ++n) tpi[SuitTile(s, n)] = n == 1 || n == 9 ? 3 : 1;
            ++tpi[SuitTile(s, RndRange(rng, 1, 9))];
            break;
        }
        default: {
            std::array<PiCode, 13> yao{};
            int n = 0;
            for (const PiCode c : core::kAllTiles) {
                if (core::PiAttrTbl[c].IsYao) {
                    tpi[c] = 1;
                    yao[n++] = c;
                }
            }
            // Patterns 11 and above take one of each IsYao tile, with one kind doubled.
            ++tpi[yao[RndInt(rng, n)]];
            break;
        }
    }
}

}  // namespace

bool MakeQuesYakuManPattern(int pattern, QuesRng& rng, const PiSum& pool, QuesPlan& plan) {
    plan = QuesPlan{};
    // Closed patterns are not charged against the pool here, but SetQuesDat still returns 0 when
    // the pool runs short.
    if (pattern == 4 || pattern >= 9) {
        PlanClosed(pattern, rng, plan.PlanTPi);
        return true;
    }
    ManBuilder b{rng, pool, plan};
    if (!PlanGroups(pattern, b)) return false;
    auto& mt = plan.MtPlan;
    for (int i = 1; i <= 4; ++i) {
        // Triplets become kans one time in ten.
        if (mt[i].Kind == kPlanTriplet && RndInt(rng, 10) == 0) mt[i].KanFlg = 1;
        // 四暗刻 stays concealed.
        if (pattern != 6) mt[i].NakiFlg = RndInt(rng, 4) == 0;
    }
    return true;
}

bool MakeQuesYakuMan(QuesRng& rng, const PiSum& pool, QuesPlan& plan) {
    // The pattern is drawn uniformly from 1 to kManPatterns.
    return MakeQuesYakuManPattern(RndRange(rng, 1, kManPatterns), rng, pool, plan);
}

}  // namespace dravelo
