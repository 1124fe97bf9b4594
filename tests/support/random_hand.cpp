/*
 * Makes random winning hands by drawing a pair and four sets, or now and then seven distinct
 * pairs, while counting every tile so that no tile is used more than four times. The first sets
 * drawn can become declared melds, stored in the MtSum, MtPi and MtKind fields; the others go into
 * the concealed list. Any draw that breaks the four-copy rule throws the whole attempt away and
 * starts again. Once a shape is accepted, the concealed tiles fill TPiMap and the win tile, winds,
 * riichi and dora indicators are chosen at random.
 */
#include "random_hand.h"

#include <vector>

#include "core/ments.h"

namespace testing_support {
namespace {

// Both bounds are inclusive.
int Pick(std::mt19937& rng, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

// Index 0 to 33 reads any of the first 34 entries of kAllTiles.
core::PiCode RandomTile(std::mt19937& rng) {
    return core::kAllTiles[static_cast<size_t>(Pick(rng, 0, 33))];
}

}  // namespace

core::AgariSit RandomWinningHand(std::mt19937& rng) {
    using namespace core;
    for (;;) {
        AgariSit s;
        PiMap all;  // every tile used, melds included
        std::vector<PiCode> concealed;
        const auto take = [&](PiCode t, int n) {
            // An over-limit take returns false and leaves the count unchanged, but earlier takes
            // in the same set stay counted; the retry loop discards that state anyway.
            if (all[t] + n > 4) return false;
            all[t] = static_cast<int16_t>(all[t] + n);
            return true;
        };
        bool ok = true;
        // There is one chance in ten of seven pairs, and all[t] == 0 keeps each pair distinct.
        if (Pick(rng, 0, 9) == 0) {
            for (int i = 0; i < 7 && ok; ++i) {
                const PiCode t = RandomTile(rng);
                ok = all[t] == 0 && take(t, 2);
                concealed.insert(concealed.end(), 2, t);
            }
        } else {
            const PiCode pair = RandomTile(rng);
            ok = take(pair, 2);
            concealed.insert(concealed.end(), 2, pair);
            // Four draws out of seven give no melds; the rest give 1 to 4 declared melds.
            const int melds = Pick(rng, 0, 6) < 4 ? 0 : Pick(rng, 1, 4);
            for (int i = 1; i <= 4 && ok; ++i) {
                PiCode t = RandomTile(rng);
                // A run needs a suited tile no higher than 7, so t+2 stays in the suit (7 gives
                // 7-8-9); such a tile becomes a run two times in three.
                const bool run = Suit(t) > 0 && Num(t) <= 7 && Pick(rng, 0, 2) > 0;
                if (i <= melds) {
                    // A non-run meld draws a kind from 2 to 4; kPon takes three copies and any
                    // other kind takes four.
                    const int kind = run ? kTii : Pick(rng, 2, 4);
                    if (run) {
                        ok = take(t, 1) && take(t + 1, 1) && take(t + 2, 1);
                        // A run meld is stored under its middle tile, t+1.
                        t = static_cast<PiCode>(t + 1);
                    } else {
                        ok = take(t, kind == kPon ? 3 : 4);
                    }
                    ++s.MtSum;
                    s.MtPi[s.MtSum] = t;
                    s.MtKind[s.MtSum] = static_cast<int16_t>(kind);
                    // Every meld kind except kAnkan marks the hand as open.
                    if (kind != kAnkan) s.NakiFlg = 1;
                } else if (run) {
                    ok = take(t, 1) && take(t + 1, 1) && take(t + 2, 1);
                    concealed.insert(concealed.end(),
                                     {t, static_cast<PiCode>(t + 1), static_cast<PiCode>(t + 2)});
                } else {
                    ok = take(t, 3);
                    concealed.insert(concealed.end(), 3, t);
                }
            }
        }
        if (!ok) continue;
        for (PiCode t : concealed) ++s.TPiMap[t];
        // The win tile is picked from the concealed tiles, so it is always in TPiMap and never
        // part of a meld.
        s.AgariPi =
            concealed[static_cast<size_t>(Pick(rng, 0, static_cast<int>(concealed.size()) - 1))];
        s.AgariKind = static_cast<int16_t>(Pick(rng, 0, 1));
        s.BaKaze = static_cast<int16_t>(Pick(rng, 1, 2));
        s.ZaKaze = static_cast<int16_t>(Pick(rng, 1, 4));
        s.OyaFlg = s.ZaKaze == 1;
        // On a ron, the discarder is the seat after ZaKaze, wrapping around: seat 2 gives 3 and
        // seat 4 gives 1.
        s.FuriZaKaze = s.AgariKind == kTumo ? 0 : static_cast<int16_t>(s.ZaKaze % 4 + 1);
        // Riichi happens only on a hand without NakiFlg, one time in three, and Ippatu only with
        // riichi, one time in five.
        if (!s.NakiFlg && Pick(rng, 0, 2) == 0) s.ReachKind = 1;
        s.Ippatu = s.ReachKind && Pick(rng, 0, 4) == 0;
        s.TkKind = static_cast<int16_t>(Pick(rng, 0, 9) == 0 ? Pick(rng, 2, 3) : 0);
        s.DoraIndiSum = static_cast<int16_t>(Pick(rng, 1, 2));
        // Dora indicators start at index 1 and are drawn without take, so they do not count toward
        // the four-copy limit.
        for (int i = 1; i <= s.DoraIndiSum; ++i) s.DoraIndi[i] = RandomTile(rng);
        return s;
    }
}

}  // namespace testing_support
