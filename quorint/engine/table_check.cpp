// The table's invariants, checked after every action: every tile of the 136 in exactly
// one place, and the points on the table (scores and riichi sticks) always the same sum.
#include <string>

#include "game.h"

namespace quorint {

// Returns an empty string while the table holds, else a short text for the first broken rule;
// outside a hand (Phase not 2) nothing is checked.
std::string Game::CheckTable() const {
    if (Ba.Phase != 2) return "";
    core::PiMap cnt;
    for (int s = 1; s <= 4; ++s) {
        const PlyInfo& p = Ply[s];
        for (int i = 1; i <= p.PiSum; ++i) ++cnt[p.TePi[i]];
        for (int i = p.PiSum + 1; i <= 14; ++i) {
            if (p.TePi[i] != 0) return "stray tile in a hand";
        }
        for (int i = 1; i <= p.MentsCnt; ++i) {
            const MentsRec& m = p.Ments[i];
            if (m.Kind == kMentsChii) {
                // A chii records its middle tile, so it counts Pi-1 to Pi+1; a pon adds three, any
                // other meld four.
                for (int t = m.Pi - 1; t <= m.Pi + 1; ++t) ++cnt[t];
            } else {
                cnt[m.Pi] = static_cast<int16_t>(cnt[m.Pi] + (m.Kind == kMentsPon ? 3 : 4));
            }
        }
        for (int i = 1; i <= p.SuteSum; ++i) {
            // A claimed discard is counted in the caller's meld, not in the river.
            if (p.SutePiList[i].NakiHNo == 0) ++cnt[p.SutePiList[i].Pi];
        }
        // Hand plus three per meld, less a drawn tile awaiting discard, must be 13.
        if (p.PiSum + 3 * p.MentsCnt - p.SuteFlg != 13) return "seat tile count";
    }
    for (int i = 1; i <= 69; ++i) {
        if (Ba.YamaPi[i] != 0) ++cnt[Ba.YamaPi[i]];
    }
    for (int i = 1; i <= 14; ++i) {
        if (Ba.WanPi[i].Pi != 0) ++cnt[Ba.WanPi[i].Pi];
    }
    for (int c = 1; c <= core::kMaxCode; ++c) {
        const int want = core::IsTile(c) ? 4 : 0;
        if (cnt[c] != want) {
            return "code " + std::to_string(c) + " counted " + std::to_string(cnt[c]);
        }
    }
    // Scores plus 1000 per riichi stick must equal four times Motiten.
    int32_t points = 1000 * Ba.ReachbooSum;
    for (int s = 1; s <= 4; ++s) points += Ply[s].Score;
    if (points != 4 * Ba.Motiten) return "points on the table " + std::to_string(points);
    return "";
}

}  // namespace quorint
