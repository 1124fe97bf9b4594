/*
 * Prepares evaluator input and gives display text. Meld tiles are added to the concealed counts,
 * the presence bits are derived from the result, and the suit and tile-class flags are derived
 * from those bits. Also counts the dora indicators that point at a tile and names the wait kinds.
 */
#include "agari_result.h"
#include "check_agari.h"

namespace core {

void SetPiMapTotal(const AgariSit& sit, uint64_t handPresent, PiMapTotal& out) {
    out.total = sit.TPiMap;
    uint64_t present = handPresent;
    // Only meld slots 1 to 4 are read. A chi adds one of each of its three tiles and sets three
    // adjacent bits; for example, middle 15 sets bits 14 to 16. A chi whose neighbours are not
    // tiles adds nothing.
    for (int i = 1; i <= sit.MtSum && i <= 4; ++i) {
        const int pi = sit.MtPi[i];
        if (!IsTile(pi)) continue;
        if (sit.MtKind[i] == kTii) {
            if (IsTile(pi - 1) && IsTile(pi + 1)) {
                ++out.total[pi - 1];
                ++out.total[pi];
                ++out.total[pi + 1];
                present |= uint64_t{7} << (pi - 1);
            }
        } else {
            // A pon adds 3 to its tile and any other kind adds 4, with one presence bit either
            // way.
            out.total[pi] = static_cast<int16_t>(out.total[pi] + (sit.MtKind[i] == kPon ? 3 : 4));
            present |= uint64_t{1} << pi;
        }
    }
    static constexpr uint64_t kSuit[4] = {TileMask(1, 7), TileMask(11, 19), TileMask(21, 29),
                                          TileMask(31, 39)};
    // Ones and nines: 11, 19/21, 29/31, 39 (the codes between are no tiles).
    static constexpr uint64_t kTerminal =
        TileMask(11, 11) | TileMask(19, 21) | TileMask(29, 31) | TileMask(39, 39);
    // Masking with kTileBits drops bits at codes that are no tile.
    out.present = present & kTileBits;
    for (int s = 0; s <= 3; ++s) out.suitFlg[s] = (out.present & kSuit[s]) != 0;
    // atriFlg[0] means any tile at codes 1 to 7, atriFlg[1] any one or nine, and atriFlg[2] any
    // other tile, which leaves the suited 2 to 8.
    out.atriFlg[0] = (out.present & kSuit[0]) != 0;
    out.atriFlg[1] = (out.present & kTerminal) != 0;
    out.atriFlg[2] = (out.present & ~kSuit[0] & ~kTerminal) != 0;
}

int DoraCount(const AgariSit& sit, PiCode tile) {
    const PiCode indicator = IndicatorOf(tile);
    // The indicator count is clamped to 0..8, so only slots 1 to 8 are read. Every indicator equal
    // to IndicatorOf(tile) adds one; two equal indicators give 2.
    const int n = sit.DoraIndiSum < 0 ? 0 : (sit.DoraIndiSum > 8 ? 8 : sit.DoraIndiSum);
    int count = 0;
    for (int i = 1; i <= n; ++i) count += sit.DoraIndi[i] == indicator;
    return count;
}

std::string_view MachiName(int machiKind) {
    switch (machiKind) {
        case kRyanmen:
            return "両面";
        case kKanchan:
            return "間張";
        case kPenchan:
            return "辺張";
        case kSyanpon:
            return "シャンポン";
        case kTanki:
            return "単騎";
        // An unknown wait kind gets an empty name.
        default:
            return "";
    }
}

}  // namespace core
