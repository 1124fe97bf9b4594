/*
 * Turns a plan into the entry. Group plans become closed counts or meld tables, and closed-count
 * plans are copied as they are. Every tile is charged to a working copy of the pool, which
 * replaces the pool only when no count went negative.
 */
#include "ques_plan.h"

namespace dravelo {
namespace {

bool WellFormed(const MtPlanEntry& m) {
    if (!core::IsTile(m.Pi)) return false;
    if (m.Kind != kPlanRun) return true;
    // A run needs a suited middle tile from 2 to 8 so that both neighbours exist.
    return core::Suit(m.Pi) >= 1 && core::Num(m.Pi) >= 2 && core::Num(m.Pi) <= 8;
}

}  // namespace

bool UsesPlanTPi(const QuesPlan& plan) {
    return core::SumDimInt(plan.PlanTPi) > 0;
}

int SetQuesDat(const QuesPlan& plan, PiSum& pool, Entry& e) {
    e.TPi.Cnt = {};
    e.Mt.Tii = e.Mt.Pon = e.Mt.MinKan = e.Mt.AnKan = {};
    PiSum work = pool;
    const auto take = [&](PiMap& to, PiCode pi, int n) {
        // Meld tables count one per group, while the pool is charged all n tiles.
        ++to[pi];
        core::DecVal(work[pi], static_cast<int16_t>(n));
    };
    const auto closed = [&](PiCode pi, int n) {
        core::IncVal(e.TPi.Cnt[pi], static_cast<int16_t>(n));
        core::DecVal(work[pi], static_cast<int16_t>(n));
    };
    if (!UsesPlanTPi(plan)) {
        for (int i = 0; i <= 4; ++i) {
            if (!WellFormed(plan.MtPlan[i])) return 0;
        }
        closed(plan.MtPlan[0].Pi, 2);
        for (int i = 1; i <= 4; ++i) {
            const MtPlanEntry& m = plan.MtPlan[i];
            if (m.Kind == kPlanRun) {
                if (m.NakiFlg) {
                    // An open run is recorded by its middle tile in Tii; its three tiles leave the
                    // pool but are not added to the closed counts.
                    ++e.Mt.Tii[m.Pi];
                    for (int d = -1; d <= 1; ++d) core::DecVal(work[m.Pi + d]);
                } else {
                    for (int d = -1; d <= 1; ++d) closed(static_cast<PiCode>(m.Pi + d), 1);
                }
            } else if (m.KanFlg) {
                take(m.NakiFlg ? e.Mt.MinKan : e.Mt.AnKan, m.Pi, 4);
            } else if (m.NakiFlg) {
                take(e.Mt.Pon, m.Pi, 3);
            } else {
                closed(m.Pi, 3);
            }
        }
    } else {
        for (const PiCode c : core::kAllTiles) closed(c, plan.PlanTPi[c]);
    }
    for (int c = 1; c <= core::kMaxCode; ++c) {
        if (work[c] < 0) {
            e.TPi.Cnt = {};
            e.Mt.Tii = e.Mt.Pon = e.Mt.MinKan = e.Mt.AnKan = {};
            return 0;
        }
    }
    pool = work;
    return 1;
}

}  // namespace dravelo
