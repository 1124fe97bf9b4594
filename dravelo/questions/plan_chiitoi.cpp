/*
 * Plans seven pairs of distinct kinds from a working copy of the pool, leaving the caller's pool
 * untouched.
 */
#include "plan_makers.h"

namespace dravelo {

bool MakeQuesChiitoi(QuesRng& rng, const PiSum& pool, QuesPlan& plan) {
    plan = QuesPlan{};
    PiSum work = pool;
    // a = 0 (one in ten) restricts the pairs to IsYao tiles, and a = 1 to 3 restricts them to
    // IsTyun tiles.
    const int a = RndInt(rng, 10);
    for (int i = 0; i < 7; ++i) {
        const PiCode pi = DrawTile(rng, [&](PiCode c) {
            if (work[c] < 4) return false;
            if (a == 0) return core::PiAttrTbl[c].IsYao != 0;
            if (a <= 3) return core::PiAttrTbl[c].IsTyun != 0;
            return true;
        });
        if (pi == 0) return false;
        plan.PlanTPi[pi] = 2;
        core::DecVal(work[pi], int16_t{2});
    }
    return true;
}

}  // namespace dravelo
