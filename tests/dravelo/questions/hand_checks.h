// Checks on a generated entry shared by the generator's tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "dravelo/model/entry.h"
#include "dravelo/questions/ques_plan.h"
#include "dravelo/questions/yaku_ptn.h"

namespace dravelo {

// Tiles taken by the closed hand, the melds and the indicators.
inline PiMap UsedTiles(const Entry& e) {
    // Starts from the closed-hand counts and adds each indicator once, three tiles for each pon
    // and four for each open or closed kan.
    PiMap used = e.TPi.Cnt;
    for (int c = 1; c <= core::kMaxCode; ++c) {
        used[c] = static_cast<int16_t>(used[c] + e.Dora.Cnt[c] + 3 * e.Mt.Pon[c] +
                                       4 * (e.Mt.MinKan[c] + e.Mt.AnKan[c]));
        // A chii recorded at code c stands for the run c-1, c, c+1, so each of the three codes
        // gains Tii[c]; for example, Tii[5] = 1 adds one to codes 4, 5 and 6. The loop condition
        // skips codes that have no chii.
        for (int d = -1; d <= 1 && e.Mt.Tii[c] > 0; ++d) {
            used[c + d] = static_cast<int16_t>(used[c + d] + e.Mt.Tii[c]);
        }
    }
    return used;
}

// Fourteen tiles (three per meld), real tiles only, no fifth copy anywhere, a チー only
// on a suit middle 2-8, and the lists rebuilt from the counts.
inline void ExpectLegalEntry(const Entry& e) {
    // The counts include the indicators, so the limit of four copies covers hand, melds and
    // indicators together.
    const PiMap used = UsedTiles(e);
    for (int c = 1; c <= core::kMaxCode; ++c) {
        // Codes in the code range that are not tiles must stay at zero.
        if (!core::IsTile(c)) {
            EXPECT_EQ(used[c], 0) << "code " << c;
            continue;
        }
        EXPECT_LE(used[c], 4) << "code " << c;
        if (e.Mt.Tii[c] > 0) {
            // A chii's middle must be a suited simple tile, so that its run stays within 1 to 9 of
            // one suit.
            EXPECT_TRUE(core::PiAttrTbl[c].IsTyun && core::Suit(c) >= 1) << "chii at " << c;
        }
    }
    EXPECT_EQ(HandSize(e), 14);
    // The list length and the sums must equal totals recomputed from the count arrays, so a list
    // left stale after the counts change fails here.
    EXPECT_EQ(e.TPi.ListLen, core::SumDimInt(e.TPi.Cnt));
    EXPECT_EQ(e.Dora.Sum, core::SumDimInt(e.Dora.Cnt));
    EXPECT_EQ(e.Mt.Sum, MeldCount(e.Mt));
}

inline bool IsHonour(PiCode pi) {
    return core::PiAttrTbl[pi].IsJi != 0;
}

// The tiles of one plan entry.
inline std::vector<PiCode> TilesOf(const MtPlanEntry& m) {
    // A run is stored by its middle tile. A pair gives two copies, and any other kind gives three,
    // or four when KanFlg is set.
    if (m.Kind == kPlanRun)
        return {static_cast<PiCode>(m.Pi - 1), m.Pi, static_cast<PiCode>(m.Pi + 1)};
    return std::vector<PiCode>(m.Kind == kPlanPair ? 2 : m.KanFlg ? 4 : 3, m.Pi);
}

inline bool RunAt(const QuesPlan& p, PiCode middle) {
    // Slots 1 to 4 hold the melds; slot 0 is the pair and is never matched here.
    for (int i = 1; i <= 4; ++i) {
        if (p.MtPlan[i].Kind == kPlanRun && p.MtPlan[i].Pi == middle) return true;
    }
    return false;
}

inline bool TripletAt(const QuesPlan& p, PiCode pi) {
    for (int i = 1; i <= 4; ++i) {
        if (p.MtPlan[i].Kind == kPlanTriplet && p.MtPlan[i].Pi == pi) return true;
    }
    return false;
}

// Whether the plan has the shape of the target feature.
inline bool HasFeature(const QuesPlan& p, int f) {
    const auto& mt = p.MtPlan;
    std::set<int> suits;
    bool honour = false, allSimple = true, allYao = true;
    // Walks all five slots, the pair included. Suits gathers the suit of every numbered tile, and
    // allYao needs every group to hold at least one terminal or honour.
    for (const MtPlanEntry& m : mt) {
        const std::vector<PiCode> tiles = TilesOf(m);
        bool yao = false;
        for (PiCode t : tiles) {
            if (IsHonour(t))
                honour = true;
            else
                suits.insert(core::Suit(t));
            if (!core::PiAttrTbl[t].IsTyun) allSimple = false;
            if (core::PiAttrTbl[t].IsYao) yao = true;
        }
        allYao = allYao && yao;
    }
    switch (f) {
        case kFeatHoniti:
            // A pair of honours with four groups in one suit gives one suit, so it counts for
            // honiti but not for tinitu.
            return suits.size() <= 1;
        case kFeatTinitu:
            return suits.size() == 1 && !honour;
        case kFeatTanyao:
            return allSimple;
        case kFeatTyanta:
            return allYao;
        case kFeatJuntyan:
            return allYao && !honour;
        case kFeatIttuu:
            // Runs centred on 2, 5 and 8 of one suit cover 1 to 9.
            for (int s = 1; s <= 3; ++s) {
                if (RunAt(p, SuitTile(s, 2)) && RunAt(p, SuitTile(s, 5)) &&
                    RunAt(p, SuitTile(s, 8)))
                    return true;
            }
            return false;
        case kFeatSanDoujun:
            // The same run middle must appear in all three suits.
            for (int n = 2; n <= 8; ++n) {
                if (RunAt(p, SuitTile(1, n)) && RunAt(p, SuitTile(2, n)) &&
                    RunAt(p, SuitTile(3, n)))
                    return true;
            }
            return false;
        case kFeatSanDoukou:
            for (int n = 1; n <= 9; ++n) {
                if (TripletAt(p, SuitTile(1, n)) && TripletAt(p, SuitTile(2, n)) &&
                    TripletAt(p, SuitTile(3, n)))
                    return true;
            }
            return false;
        case kFeatSyousangen: {
            int dragons = 0;
            for (PiCode d = core::kHaku; d <= core::kTyun; ++d) dragons += TripletAt(p, d);
            // The pair in slot 0 must be a dragon, with exactly two dragon triplets among the
            // melds; each TripletAt result adds 0 or 1.
            return core::IsDragon(mt[0].Pi) && dragons == 2;
        }
        // Any other feature number needs four runs whose sorted middles form two equal pairs, for
        // example {3,3,6,6}; {4,4,4,4} also passes.
        default: {
            std::array<PiCode, 4> runs{};
            for (int i = 1; i <= 4; ++i) {
                if (mt[i].Kind != kPlanRun) return false;
                runs[i - 1] = mt[i].Pi;
            }
            std::sort(runs.begin(), runs.end());
            return runs[0] == runs[1] && runs[2] == runs[3];
        }
    }
}

// The tiles the plan puts into the hand and its melds.
inline PiMap PlannedTiles(const QuesPlan& p) {
    // When UsesPlanTPi holds, the plan's own tile map is returned as is; otherwise the counts are
    // summed from the expanded slots, without indicators.
    if (UsesPlanTPi(p)) return p.PlanTPi;
    PiMap planned;
    for (const MtPlanEntry& m : p.MtPlan) {
        for (PiCode pi : TilesOf(m)) ++planned[pi];
    }
    return planned;
}

}  // namespace dravelo
