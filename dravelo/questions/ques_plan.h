// The plan of one generated hand: MtPlan (pair and four groups) or, for seven pairs
// and the special yakuman shapes, the closed counts PlanTPi; and SetQuesDat, which
// turns the plan into the calculator's entry.
#pragma once

#include <cstdint>

#include "dravelo/model/entry.h"
#include "pi_sum.h"

namespace dravelo {

enum PlanKind : int16_t { kPlanFree = 0, kPlanPair = 1, kPlanRun = 2, kPlanTriplet = 3 };
// Tile class of an entry: free, simples only, terminals (or honours when allowed).
enum PlanAtri : int16_t { kAtriFree = 0, kAtriSimple = 1, kAtriTerminal = 2 };

struct MtPlanEntry {
    PiCode Pi = 0;  // 0 = not yet chosen; a run by its middle tile
    int16_t Num = 0;
    int16_t Suit = 0;   // 0 = free
    int16_t JiFlg = 0;  // honours allowed
    int16_t Kind = kPlanFree;
    int16_t KanFlg = 0;
    int16_t Atri = kAtriFree;
    int16_t NakiFlg = 0;  // open
};

struct QuesPlan {
    core::DimRange<MtPlanEntry, 0, 4> MtPlan;  // 0 the pair, 1-4 the groups
    PiMap PlanTPi;                             // all zero when MtPlan is used
};

// The tile code of a suit and number.
inline PiCode SuitTile(int suit, int num) {
    return static_cast<PiCode>(10 * suit + num);
}

bool UsesPlanTPi(const QuesPlan& plan);

// Realises the plan in the entry's closed counts and meld tables, taking its tiles from
// the pool. 1 on success; 0 when the pool runs short (pool unchanged, entry cleared).
int SetQuesDat(const QuesPlan& plan, PiSum& pool, Entry& e);

}  // namespace dravelo
