#include "agari_result.h"
#include "check_agari.h"

namespace core {

void SetPiMapTotal(const AgariSit& sit, PiMapTotal& out) {
    out.total = sit.TPiMap;
    out.suitFlg.fill(0);
    out.atriFlg.fill(0);
    for (int i = 1; i <= sit.MtSum && i <= 4; ++i) {
        const int pi = sit.MtPi[i];
        if (!IsTile(pi)) continue;
        if (sit.MtKind[i] == kTii) {
            if (IsTile(pi - 1) && IsTile(pi + 1)) {
                ++out.total[pi - 1];
                ++out.total[pi];
                ++out.total[pi + 1];
            }
        } else {
            out.total[pi] = static_cast<int16_t>(out.total[pi] + (sit.MtKind[i] == kPon ? 3 : 4));
        }
    }
    for (const PiCode c : kAllTiles) {
        if (out.total[c] <= 0) continue;
        out.suitFlg[Suit(c)] = 1;
        out.atriFlg[PiAttrTbl[c].Atri] = 1;
    }
}

int DoraCount(const AgariSit& sit, PiCode tile) {
    const PiCode indicator = IndicatorOf(tile);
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
        default:
            return "";
    }
}

}  // namespace core
