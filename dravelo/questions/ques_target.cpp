/*
 * Draws a question target from the settings. The win kind, seat, riichi, special timing and
 * tsumibo come first. Next comes the han and fu window, which in easy mode reads the win kind,
 * timing, riichi and ippatsu already drawn. The round wind and discarder come last.
 */
#include "ques_target.h"

namespace dravelo {
namespace {

void SetHanHu(const QuesEnvDat& env, QuesRng& rng, QuesTarget& t) {
    switch (env.HanMode) {
        case kHanEasy: {
            const int h = RndRange(rng, 1, 4);
            t.HanLo = static_cast<int16_t>(h);
            t.HuLo = static_cast<int16_t>(20 + 10 * RndRange(rng, 0, 2));
            // The easy fu windows are 20 to 30, 30 to 40, or 40 to 200.
            t.HuHi = static_cast<int16_t>(t.HuLo == 40 ? 200 : t.HuLo + 10);
            // A 20-fu question needs 平和 and ツモ, so two han must be left for them.
            if (t.AgariKind == 1 && t.TkKind == 0 && h - t.ReachKind - t.Ippatu > 1 &&
                RndInt(rng, 3) == 0) {
                t.HuLo = t.HuHi = 20;
            }
            break;
        }
        case kHanHard: {
            const int h = RndRange(rng, 1, 4);
            t.HanLo = static_cast<int16_t>(h);
            // In hard mode, the fu range narrows as han grows. For h = 4, HuLo is 20 or 30, and 30
            // opens up to 200. For h = 1, HuLo runs from 20 to 60, and 60 opens up.
            t.HuLo = static_cast<int16_t>(20 + 10 * RndRange(rng, 0, 5 - h));
            t.HuHi = static_cast<int16_t>(t.HuLo == 70 - 10 * h ? 200 : t.HuLo + 10);
            break;
        }
        default:
            t.HanLo = static_cast<int16_t>(RndRange(rng, 1, 8));
            break;
    }
    // A HanLo of 6 means 6 or more; only the free mode can draw it.
    t.HanHi = t.HanLo == 6 ? 99 : t.HanLo;
}

}  // namespace

QuesTarget SetQuesEnv(const QuesEnvDat& env, QuesRng& rng) {
    QuesTarget t;
    t.AgariKind = static_cast<int16_t>(env.AgariKind == 0   ? 0
                                       : env.AgariKind == 1 ? 1
                                                            : RndInt(rng, 2));
    if (env.Oya == 0) {
        t.ZaKaze = static_cast<int16_t>(RndRange(rng, 2, 4));
    } else if (env.Oya == 1) {
        t.ZaKaze = 1;
    } else {
        t.ZaKaze = static_cast<int16_t>(RndInt(rng, 2) == 1 ? RndRange(rng, 2, 4) : 1);
    }
    if (env.Reach) {
        const int a = RndRange(rng, 1, 10);
        // Riichi comes up 4 times in 10 and double riichi once in 10. With either, ippatsu follows
        // half the time.
        t.ReachKind = static_cast<int16_t>(a <= 4 ? 1 : a == 5 ? 2 : 0);
        if (t.ReachKind > 0) t.Ippatu = static_cast<int16_t>(RndInt(rng, 2));
    }
    if (env.TkYaku) {
        const int a = RndRange(rng, 1, 20);
        t.TkKind = static_cast<int16_t>(a <= 3 ? a : 0);
    }
    if (env.Tumiboo) t.Tumiboo = static_cast<int16_t>(RndInt(rng, 6));
    SetHanHu(env, rng, t);
    t.BaKaze = static_cast<int16_t>(OneOf(rng, {1, 2}));
    t.Furikomi = static_cast<int16_t>(RndRange(rng, 1, 3));
    return t;
}

}  // namespace dravelo
