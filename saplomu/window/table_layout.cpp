#include "table_layout.h"

#include "saplomu/engine/records.h"

namespace saplomu {
using namespace layout;

QPoint HandSlot(int side, int i) {
    return side == kUser ? kPlyHand + QPoint(kStep * (i - 1), 0)
                         : kComHand - QPoint(kStep * (i - 1), 0);
}

QPoint MeldSlot(int side, int m, int k) {
    if (side == kUser) return kPlyHand + QPoint(500 - 99 * m + 12 + kStep * k, 8);
    return kComHand + QPoint(-500 + 99 * m - kStep * k, -8);
}

QPoint RiverSlot(int side, int s) {
    if (side == kUser) {
        // A lower row of 13 (slots 1-13, right to left), an upper row of 9 above 5-13.
        if (s <= 13) return kPlyRiver - QPoint(kStep * (s - 1), 0);
        return kPlyRiver - QPoint(kStep * (4 + s - 14), kRowStep);
    }
    // A lower row of 9 (slots 1-9), an upper row of 13 from the right end.
    if (s <= 9) return kComRiver - QPoint(kStep * (s - 1), 0);
    return kComRiver - QPoint(kStep * (s - 10), kRowStep);
}

int RiverSlotOf(int side, int k) {
    return side == kUser ? kSuteMax + 1 - k : k;
}

QPoint MarkerAt(int side, int s) {
    const QPoint t = RiverSlot(side, s);
    const bool upper = side == kUser ? s >= 14 : s >= 10;
    return upper ? t - QPoint(0, 8) : t + QPoint(0, 48);
}

}  // namespace saplomu
