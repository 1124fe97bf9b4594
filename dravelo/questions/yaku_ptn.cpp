#include "yaku_ptn.h"

#include <string_view>

namespace dravelo {
namespace {

// Row f, column g (both from 1): '1' when the two may be combined.
constexpr std::string_view kYakuPtn[kFeatCount] = {
    "1001010011", "0110110001", "0110001101", "1001001111", "0100101101",
    "1100010000", "0011101000", "0011100100", "1001000010", "1111100001",
};

// A selection is redrawn until it gives a pair; far below this bound in practice.
constexpr int kMaxSelections = 10000;

YakuFlg DrawSelection(QuesRng& rng) {
    YakuFlg sel;
    const int a = RndRange(rng, 1, 10);
    if (a <= 2) sel[kFeatHoniti] = 1;
    if (a == 3) sel[kFeatTinitu] = 1;
    const int b = RndRange(rng, 1, 15);
    if (b <= 4) sel[kFeatTanyao] = 1;
    if (b == 5 || b == 6) sel[kFeatTyanta] = 1;
    if (b == 8) sel[kFeatJuntyan] = 1;
    const int c = RndRange(rng, 1, 20);
    if (c <= 3) sel[kFeatIttuu] = 1;
    if (c == 5) sel[kFeatSanDoujun] = 1;
    if (c == 10) sel[kFeatSanDoukou] = 1;
    if (c == 15) sel[kFeatSyousangen] = 1;
    if (c == 16) sel[kFeatRyanpeikou] = 1;
    return sel;
}

// The pair of targets a selection gives; false when it gives none.
bool PairOf(const YakuFlg& sel, QuesRng& rng, YakuFlg& out) {
    int twos[kFeatCount], threes[kFeatCount];
    int nTwo = 0, nThree = 0;
    for (int f = 1; f <= kFeatCount; ++f) {
        if (!sel[f]) continue;
        int count = 0;
        for (int g = 1; g <= kFeatCount; ++g) count += sel[g] && YakuPtn(f, g);
        if (count == 2) twos[nTwo++] = f;
        if (count == 3) threes[nThree++] = f;
    }
    if (nTwo != 2 || nThree > 1) return false;
    out = YakuFlg{};
    if (nThree == 0) {
        out[twos[0]] = out[twos[1]] = 1;
    } else {
        out[threes[0]] = 1;
        out[twos[RndInt(rng, 2)]] = 1;
    }
    return true;
}

}  // namespace

bool YakuPtn(int f, int g) {
    return kYakuPtn[f - 1][g - 1] == '1';
}

YakuFlg SetSetYakuFlg(QuesRng& rng) {
    const int m = RndInt(rng, 3);
    YakuFlg flags;
    if (m == 1) {
        flags[RndRange(rng, 1, kFeatCount)] = 1;
    } else if (m == 2) {
        for (int i = 0; i < kMaxSelections; ++i) {
            if (PairOf(DrawSelection(rng), rng, flags)) break;
        }
    }
    return flags;
}

}  // namespace dravelo
