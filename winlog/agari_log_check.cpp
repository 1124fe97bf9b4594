/*
 * Checks a win-log record before the calculator loads it. Fields are checked against ranges that
 * depend on the two- or four-player source, then the tile lists, then the melds. Every tile seen
 * goes into one PiMap, so the final pass can refuse a fifth copy of any tile. The hand is complete
 * when the closed tiles plus three per meld make fourteen.
 */
#include "winlog/agari_log_check.h"

#include "core/ments.h"

namespace winlog {
namespace {

bool In(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// Real tiles first, then only zeros; adds the tiles to the counts.
template <int N>
bool TakeTileList(const Dim<PiCode, N>& list, core::PiMap& count, int& used) {
    used = 0;
    for (int i = 1; i <= N; ++i) {
        if (list[i] == 0) continue;
        // A zero before a later tile breaks the rule. For example, with {5, 0, 7}, at i=3 used is
        // 1, not 2, so the record is refused.
        if (used != i - 1 || !core::IsTile(list[i])) return false;
        ++count[list[i]];
        ++used;
    }
    return true;
}

}  // namespace

bool IsValidAgariLogRec(const AgariLogRec& rec, LogSource source) {
    const bool two = source == LogSource::Saplomu;
    const int winds = two ? 2 : 4;
    if (!In(rec.SiaiNo, 1, 5) || !In(rec.BaKaze, 1, winds) || !In(rec.KyokuNo, 1, winds) ||
        !In(rec.Tumiboo, 0, kMaxLogSticks) || !In(rec.ZaKaze, 1, winds) ||
        !In(rec.Reachboo, 0, kMaxLogSticks) || !In(rec.ReachKind, 0, 2) || !In(rec.Ippatu, 0, 1) ||
        !In(rec.TkKind, 0, 3) || !In(rec.AgariKind, 0, 1) || !core::IsTile(rec.AgariPi) ||
        !In(rec.PlyNo, 1, two ? 2 : 4) || !In(rec.FuriPos, 1, 3)) {
        return false;
    }

    core::PiMap count;
    int closed = 0, dora = 0, ura = 0;
    // The winning tile must appear among the closed tiles, since the log lists it there even for a
    // ron.
    if (!TakeTileList(rec.TPi, count, closed) || count[rec.AgariPi] == 0) return false;
    if (!TakeTileList(rec.DoraIndi, count, dora) || !TakeTileList(rec.UraIndi, count, ura)) {
        return false;
    }
    if (rec.ReachKind == 0 && ura > 0) return false;

    int melds = 0;
    for (int i = 1; i <= 4; ++i) {
        const int kind = rec.MtKind[i];
        const PiCode pi = rec.MtPi[i];
        if (kind == core::kNakiNone) {
            if (pi != 0) return false;
            continue;
        }
        if (!In(kind, core::kTii, core::kAnkan) || !core::IsTile(pi)) return false;
        if (kind == core::kTii) {
            if (!core::PiAttrTbl[pi].IsSuu || !In(core::Num(pi), 2, 8)) return false;
            // A chii is named by its middle tile, so a number of 2 to 8 keeps pi-1 and pi+1 in the
            // same suit. All three tiles are counted.
            for (int d = -1; d <= 1; ++d) ++count[pi + d];
        } else {
            // Both kan kinds add four copies to the count, though each meld still counts as three
            // toward the fourteen below.
            count[pi] = static_cast<int16_t>(count[pi] + (kind == core::kPon ? 3 : 4));
        }
        ++melds;
    }
    // For example, 8 closed tiles and 2 melds give 8 + 6 = 14; 11 closed tiles and 1 meld give 14
    // too.
    if (closed + 3 * melds != 14) return false;
    for (const int16_t n : count) {
        if (n > 4) return false;
    }
    return true;
}

}  // namespace winlog
