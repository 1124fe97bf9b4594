/*
 * Scans from the declaring discard for the first one not called away; 0 when none remains.
 */
#include "river_mark.h"

namespace core {

int RiverMarkDiscard(std::span<const bool> calledAway, int declaring) {
    const int n = static_cast<int>(calledAway.size());
    if (declaring < 1) return 0;
    for (int i = declaring; i <= n; ++i) {
        if (!calledAway[static_cast<size_t>(i - 1)]) return i;
    }
    return 0;
}

}  // namespace core
