/*
 * Plans a plain pair-and-four-groups hand for the easy han mode. Each tile is drawn from a working
 * copy of the pool, so the plan never takes more copies than are free.
 */
#include "plan_makers.h"

namespace dravelo {

bool MakeQuesYakuNml4(QuesRng& rng, const QuesTarget& t, const PiSum& pool, QuesPlan& plan) {
    plan = QuesPlan{};
    PiSum work = pool;
    MtPlanEntry& pair = plan.MtPlan[0];
    pair.Kind = kPlanPair;
    // When the round and seat winds match, the pair is that wind one time in five, provided two
    // copies remain.
    pair.Pi = t.BaKaze == t.ZaKaze && RndInt(rng, 5) == 0 && work[t.BaKaze] >= 2
                  ? t.BaKaze
                  : DrawFreeTile(rng, work, 2);
    if (pair.Pi == 0) return false;
    core::DecVal(work[pair.Pi], int16_t{2});
    for (int i = 1; i <= 4; ++i) {
        MtPlanEntry& m = plan.MtPlan[i];
        // Each group is a run three times in four. Runs are opened one time in four and triplets
        // one time in two.
        if (RndInt(rng, 4) != 0) {
            m.Kind = kPlanRun;
            m.Pi = DrawTile(rng, [&](PiCode c) {
                return core::PiAttrTbl[c].IsTyun && work[c - 1] > 0 && work[c] > 0 &&
                       work[c + 1] > 0;
            });
            if (m.Pi == 0) return false;
            for (int d = -1; d <= 1; ++d) core::DecVal(work[m.Pi + d]);
            m.NakiFlg = RndInt(rng, 4) == 0;
        } else {
            m.Kind = kPlanTriplet;
            m.Pi = DrawFreeTile(rng, work, 3);
            if (m.Pi == 0) return false;
            core::DecVal(work[m.Pi], int16_t{3});
            m.NakiFlg = RndInt(rng, 2) == 0;
        }
    }
    return true;
}

}  // namespace dravelo
