/*
 * Seeds a question set from the clock, and checks that records 1 to kDataSlots each load and
 * replay to a result.
 */
#include "ques_set.h"

#include <chrono>

namespace dravelo {

QuesSet::QuesSet()
    : Rng(static_cast<QuesRng::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count())) {}

bool IsQuesList(const DataList& list, const CalEnv& env) {
    Calculator c;
    c.env = env;
    std::string comment;
    for (int k = 1; k <= kDataSlots; ++k) {
        if (!UnpackHandRec(list[k], c, comment) || c.CalState != kStateResult) return false;
        // Derived lists are rebuilt before the stored win is replayed.
        RebuildAll(c.entry);
        c.ReplayStored();
        if (c.CalState != kStateResult) return false;
    }
    return true;
}

}  // namespace dravelo
