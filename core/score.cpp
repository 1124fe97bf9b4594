/*
 * Computes base points from han and fu and splits them into payments by dealer, ツモ and the
 * two-player rule.
 */
#include "score.h"

namespace core {
namespace {
constexpr int32_t Round100(int32_t x) {
    // Rounds up to the next 100: 7680 becomes 7700.
    return (x + 99) / 100 * 100;
}

int32_t LimitUnit(int han) {
    if (han >= 13) return 8000;
    if (han >= 11) return 6000;
    if (han >= 8) return 4000;
    if (han >= 6) return 3000;
    return 2000;
}
}  // namespace

int32_t NmlUnitScore(int han, int fu) {
    if (han <= 0) return 0;
    if (han >= 5) return LimitUnit(han);
    // fu times 2^(han+2), capped at 2000: 30 fu 3 han gives 960, and 40 fu 4 han gives 2560, which
    // is capped.
    const int32_t u = fu << (han + 2);
    return u > 2000 ? 2000 : u;
}

int32_t BeginnerUnitScore(int han) {
    if (han <= 0) return 0;
    if (han <= 3) return 30 << (han + 2);
    return LimitUnit(han);
}

Payment CalPayment(int32_t unit, bool roundUp, bool oya, bool tumo, bool twoPly) {
    const auto r = [roundUp](int32_t x) { return roundUp ? Round100(x) : x; };
    Payment p;
    // Rounding is applied per payer before summing: a non-dealer ron on 960 gives 3840, which
    // becomes 3900.
    if (twoPly || !tumo) {
        p.TotalScore = r((oya ? 6 : 4) * unit);
    } else if (oya) {
        p.KoPay = r(2 * unit);
        p.TotalScore = 3 * p.KoPay;
    } else {
        p.OyaPay = r(2 * unit);
        p.KoPay = r(unit);
        p.TotalScore = p.OyaPay + 2 * p.KoPay;
    }
    return p;
}

}  // namespace core
