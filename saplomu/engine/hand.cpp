#include "hand.h"

#include <algorithm>

namespace saplomu {
namespace {

bool Mentsu(int8_t* c, int pos, bool pair) {
    while (pos <= core::kMaxCode && c[pos] == 0) ++pos;
    if (pos > core::kMaxCode) return true;
    if (pos > 9 && pos % 10 <= 7 && c[pos + 1] > 0 && c[pos + 2] > 0) {
        --c[pos], --c[pos + 1], --c[pos + 2];
        const bool ok = Mentsu(c, pos, pair);
        ++c[pos], ++c[pos + 1], ++c[pos + 2];
        if (ok) return true;
    }
    if (c[pos] >= 3) {
        c[pos] -= 3;
        const bool ok = Mentsu(c, pos, pair);
        c[pos] += 3;
        if (ok) return true;
    }
    if (!pair && c[pos] >= 2) {
        c[pos] -= 2;
        const bool ok = Mentsu(c, pos, true);
        c[pos] += 2;
        if (ok) return true;
    }
    return false;
}

bool Chiitoi(const PiMap& c) {
    int pairs = 0;
    for (PiCode t : core::kAllTiles) {
        if (c[t] == 2) {
            ++pairs;
        } else if (c[t] != 0) {
            return false;
        }
    }
    return pairs == 7;
}

bool Kokusi(const PiMap& c) {
    int present = 0, pairs = 0;
    for (PiCode t : kYaoTiles) {
        present += c[t] >= 1;
        pairs += c[t] == 2;
    }
    return present == 13 && pairs == 1 && SumDimInt(c) == 14;
}

}  // namespace

void SortHand(PlyDat& p) {
    std::sort(p.TPi.begin(), p.TPi.end(), [](PiCode a, PiCode b) {
        if (a == 0 || b == 0) return a != 0 && b == 0;
        return a < b;
    });
    p.TPiCnt = 0;
    while (p.TPiCnt < kHandMax && p.TPi[p.TPiCnt + 1] != 0) ++p.TPiCnt;
}

bool RemoveFromHand(PlyDat& p, PiCode tile) {
    for (int i = 1; i <= p.TPiCnt; ++i) {
        if (p.TPi[i] == tile) {
            p.TPi[i] = 0;
            SortHand(p);
            return true;
        }
    }
    return false;
}

bool TakePon(PlyDat& p, PiCode tile) {
    int held = 0;
    for (int i = 1; i <= p.TPiCnt; ++i) held += p.TPi[i] == tile;
    if (held < 2 || p.MtCnt >= 4) return false;
    int used = 0;
    for (int i = 1; i <= p.TPiCnt && used < 2; ++i) {
        if (p.TPi[i] == tile) p.TPi[i] = 0, ++used;
    }
    ++p.MtCnt;
    p.MtPi[p.MtCnt] = tile;
    p.MtKind[p.MtCnt] = kMtPon;
    p.MtLast = p.MtCnt;
    p.NakiFlg = 1;
    SortHand(p);
    return true;
}

PlyCounts CountPly(const PlyDat& p) {
    PlyCounts k;
    for (int i = 1; i <= p.TPiCnt; ++i) ++k.concealed[p.TPi[i]];
    for (int i = 1; i <= p.MtCnt; ++i) {
        const PiCode t = p.MtPi[i];
        switch (p.MtKind[i]) {
            case kMtChii:
                ++k.meld[t], ++k.meld[t + 1], ++k.meld[t + 2];
                break;
            case kMtPon:
                k.meld[t] = static_cast<int16_t>(k.meld[t] + 3);
                k.ponIdx[t] = static_cast<int16_t>(i);
                break;
            default:
                k.meld[t] = static_cast<int16_t>(k.meld[t] + 4);
                break;
        }
    }
    for (int c = 1; c <= core::kMaxCode; ++c)
        k.all[c] = static_cast<int16_t>(k.concealed[c] + k.meld[c]);
    return k;
}

bool CheckMentsu(const PiMap& counts) {
    int8_t c[core::kMaxCode + 3] = {};
    for (int i = 1; i <= core::kMaxCode; ++i) c[i] = static_cast<int8_t>(counts[i]);
    return Mentsu(c, 1, false);
}

int CalMachi(const PlyDat& p, PiCode without, MachiDat& machi) {
    PlyCounts k = CountPly(p);
    if (without != 0) {
        --k.all[without];
        --k.concealed[without];
    }
    machi = MachiDat{};
    for (PiCode c : core::kAllTiles) {
        if (k.all[c] >= 4) continue;
        ++k.concealed[c];
        if (CheckMentsu(k.concealed)) {
            ++machi.m[0];
            machi.m[c] = 1;
        }
        --k.concealed[c];
    }
    if (machi.m[0] > 0) return 1;
    if (p.MtCnt > 0) return 0;
    int singles = 0, pairs = 0;
    PiCode single = 0;
    for (PiCode c : core::kAllTiles) {
        if (k.concealed[c] == 1) ++singles, single = c;
        if (k.concealed[c] == 2) ++pairs;
    }
    if (singles == 1 && pairs == 6) {
        machi.m[0] = 1;
        machi.m[single] = 1;
        return 1;
    }
    int present = 0, yaoPairs = 0;
    PiCode missing = 0;
    for (PiCode c : kYaoTiles) {
        const int n = k.concealed[c];
        if (n == 1 || n == 2) {
            ++present;
        } else {
            missing = c;
        }
        yaoPairs += n == 2;
    }
    if (present == 13) {
        machi.m[0] = 13;
        for (PiCode c : kYaoTiles) machi.m[c] = 1;
    } else if (present == 12 && yaoPairs == 1) {
        machi.m[0] = 1;
        machi.m[missing] = 1;
    }
    return machi.m[0] > 0 ? 1 : 0;
}

int CheckFuriten(const PlyDat& side, const PlyDat& opp, const MachiDat& machi) {
    for (int i = 1; i <= side.SuteCnt; ++i) {
        if (machi.m[side.SutePi[i]] == 1) return 1;
    }
    if (side.Reach > 0) {
        for (int i = side.ReachCnt[2] + 1; i <= opp.SuteCnt - 1; ++i) {
            if (machi.m[opp.SutePi[i]] == 1) return 1;
        }
    }
    return 0;
}

bool IsAgariShape(const PiMap& concealed, bool open) {
    if (CheckMentsu(concealed)) return true;
    if (open) return false;
    return Chiitoi(concealed) || Kokusi(concealed);
}

}  // namespace saplomu
