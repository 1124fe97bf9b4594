// Computer players: the view table, keep values, blocks and call wishes.
#include <algorithm>
#include <cstdlib>

#include "com_think.h"
#include "seat.h"

namespace quorint {

// Counts the tiles this seat can see: every seat's unclaimed discards, every seat's melds and the
// dora indicators. For each tile it then stores the seat's own counts, the sightings, Seen
// (sightings plus own concealed copies, at most 4) and Rest.
void ComThink::BuildView() {
    const BaInfo& ba = g_.Ba;
    core::PiMap seen;
    for (int s = 1; s <= 4; ++s) {
        const PlyInfo& q = g_.Ply[s];
        for (int i = 1; i <= q.SuteSum; ++i) {
            // A claimed discard is skipped here because the meld loop below counts it.
            if (q.SutePiList[i].NakiHNo == 0) ++seen[q.SutePiList[i].Pi];
        }
        for (int i = 1; i <= q.MentsCnt; ++i) {
            const MentsRec& m = q.Ments[i];
            if (m.Kind == kMentsChii) {
                // A chii meld's Pi is its middle tile, so the run covers Pi-1 through Pi+1.
                for (int t = m.Pi - 1; t <= m.Pi + 1; ++t) ++seen[t];
            } else {
                // Every meld kind other than chii and pon counts four tiles.
                seen[m.Pi] = static_cast<int16_t>(seen[m.Pi] + (m.Kind == kMentsPon ? 3 : 4));
            }
        }
    }
    // The i-th indicator sits at WanPi[3 + 2*i], so the first one is at 5 and the second at 7.
    for (int i = 1; i <= ba.DoraCnt; ++i) ++seen[ba.WanPi[3 + 2 * i].Pi];
    for (PiCode c : core::kAllTiles) {
        ComView& v = c_.View[c];
        const PiCount& m = p_.PiMap[c];
        v.All = m.All;
        v.Te = m.Te;
        v.Ments = m.Ments;
        v.Open = m.Open;
        v.Dora = ba.DoraMap[c];
        v.SeenOthers = seen[c];
        // The cap keeps Rest at 0 or above: 3 sightings plus 2 held gives Seen 4 and Rest 0.
        v.Seen = static_cast<int16_t>(std::min(4, seen[c] + m.Te));
        v.Rest = static_cast<int16_t>(4 - v.Seen);
    }
}

// Index 0 holds the count and indexes 1 to 4 flag each other seat whose Reach is 2; this seat h_
// is never flagged.
void ComThink::SetReachOpp() {
    c_.ReachOpp.fill(0);
    for (int s = 1; s <= 4; ++s) {
        if (s == h_ || g_.Ply[s].Reach != 2) continue;
        c_.ReachOpp[s] = 1;
        ++c_.ReachOpp[0];
    }
}

// Sets keep values for held honours 1 to 7. A pair or a single is weighted by copies still out,
// with a double wind above a value tile (round wind, seat wind or dragon) and that above the rest,
// plus a dora bonus. Example: a value pair with 2 out and one dora gives 2*10+150+200 = 370.
void ComThink::EvalHonours() {
    GroupEval& ge = c_.Group[0];
    const int ba = g_.Ba.BaKaze, za = p_.ZaKaze;
    for (int c = 1; c <= 7; ++c) {
        const ComView& v = c_.View[c];
        const int n = v.Te;
        if (n == 0) continue;
        const bool dbl = c == ba && c == za;
        const bool value = c == ba || c == za || core::IsDragon(c);
        int32_t val;
        // A complete triplet gets 0, and the default-discard search skips values of 0 or less, so
        // a triplet is never the default discard.
        if (n == 3) {
            val = 0;
        } else if (n == 4) {
            val = 1;
        } else if (n == 2) {
            val = dbl ? v.Rest * 20 + 300 : value ? v.Rest * 10 + 150 : v.Rest * 5 + 30;
            val += v.Dora * 200;
        } else if (v.Rest > 0) {
            val = dbl ? v.Rest * 2 + 20 : value ? v.Rest + 10 : 1;
            val += v.Dora * 100;
        } else {
            val = 1;
        }
        c_.KeepValue[c] = val;
        c_.KeepValueMin[c] = val;
    }
    // Honour melds (Suit 0) count in group 0 as pons.
    for (int i = 1; i <= p_.MentsCnt; ++i) {
        if (p_.Ments[i].Suit != 0) continue;
        ++ge.MentsAll;
        ++ge.PonCnt;
    }
}

namespace {

// Searches, depth first, the splits of one suit's concealed counts c[1..9] into triplets and runs.
// It keeps only the splits with the most sets, up to kDecompMax of them, each with its leftover
// tiles in Left.
struct DecompSearch {
    int c[12] = {};
    SuitDecomp cur;
    Dim<SuitDecomp, kDecompMax>* out;
    int16_t* cnt;
    int best = -1;

    // Sets are taken in non-decreasing order of (number, kind) so each split is found once.
    void Run(int fromPos) {
        // Even pos is a triplet of pos/2 and odd pos is a run starting at pos/2; starting at 2
        // means a triplet of 1. The search stops adding sets at four.
        for (int pos = fromPos; pos <= 19 && cur.Sets() < 4; ++pos) {
            const int n = pos / 2;
            if (pos % 2 == 0 && c[n] >= 3) {
                c[n] -= 3;
                cur.Koo[++cur.KooCnt] = static_cast<int16_t>(n);
                // Recursing from the same pos lets a set repeat, as with two identical runs.
                Run(pos);
                --cur.KooCnt;
                c[n] += 3;
            } else if (pos % 2 == 1 && n <= 7 && c[n] > 0 && c[n + 1] > 0 && c[n + 2] > 0) {
                --c[n];
                --c[n + 1];
                --c[n + 2];
                cur.Syun[++cur.SyunCnt] = static_cast<int16_t>(n);
                Run(pos);
                --cur.SyunCnt;
                ++c[n];
                ++c[n + 1];
                ++c[n + 2];
            }
        }
        // Every node of the search, not only the leaves, offers its split. Fewer sets than the
        // best is dropped, and more sets restarts the list.
        const int sets = cur.Sets();
        if (sets < best) return;
        if (sets > best) {
            best = sets;
            *cnt = 0;
        }
        // Once the list is full, further splits of the same size are dropped.
        if (*cnt >= kDecompMax) return;
        SuitDecomp& d = (*out)[++*cnt];
        d = cur;
        for (int n = 1; n <= 9; ++n) d.Left[n] = static_cast<int16_t>(c[n]);
    }
};

}  // namespace

void ComThink::EvalSuits() {
    const bool closed = p_.NakiMentsSum == 0;
    for (int s = 1; s <= 3; ++s) {
        GroupEval& ge = c_.Group[s];
        for (int i = 1; i <= p_.MentsCnt; ++i) {
            const MentsRec& m = p_.Ments[i];
            if (m.Suit != s) continue;
            ++ge.MentsAll;
            if (m.Kind == kMentsChii) {
                ++ge.ChiiCnt;
                // Pi is the middle tile, so Num(m.Pi)-1 records the run by its lowest number; a
                // chii around 5 is filed at 4.
                ++ge.ChiiByLow[core::Num(m.Pi) - 1];
            } else {
                ++ge.PonCnt;
                ++ge.PonByNum[core::Num(m.Pi)];
            }
        }
        DecompSearch ds;
        for (int n = 1; n <= 9; ++n) ds.c[n] = c_.View[s * 10 + n].Te;
        ds.out = &ge.Dec;
        ds.cnt = &ge.DecCnt;
        // Dec is filled from index 1, and DecCnt ends as the number of best splits.
        ds.Run(2);
    }
    // A run that the other two suits also hold (concealed or as a chii).
    auto runIn = [&](int s, int n) {
        const int b = s * 10 + n;
        if (c_.View[b].Te > 0 && c_.View[b + 1].Te > 0 && c_.View[b + 2].Te > 0) return true;
        return c_.Group[s].ChiiByLow[n] > 0;
    };
    auto sanshoku = [&](int s, int n) {
        int others = 0;
        // Counts the other suits holding the same run; three colours needs both of them.
        for (int t = 1; t <= 3; ++t) others += t != s && runIn(t, n);
        return others == 2;
    };
    for (int s = 1; s <= 3; ++s) {
        GroupEval& ge = c_.Group[s];
        for (int k = 1; k <= ge.DecCnt; ++k) {
            SuitDecomp& d = ge.Dec[k];
            int32_t sc = 0;
            Dim<int16_t, 7> runCnt;
            for (int i = 1; i <= d.SyunCnt; ++i) {
                const int n = d.Syun[i], mid = n + 1;
                ++runCnt[n];
                int dora = 0;
                for (int t = n; t <= n + 2; ++t) dora += c_.View[s * 10 + t].Dora;
                sc += 500 * dora;
                // Runs score higher nearer the middle and are halved when open. Example: run 345
                // (mid 4) closed gives 2000-40+80 = 2040; open it gives 1000-20+40 = 1020.
                sc += closed ? 2000 - 40 * std::abs(mid - 5) + 80
                             : 1000 - 20 * std::abs(mid - 5) + 40;
                if (sanshoku(s, n)) sc += closed ? 2000 : 1000;
            }
            if (closed) {
                for (int n = 1; n <= 7; ++n) {
                    // A closed bonus of 1000 for each copy of a run that appears more than once.
                    if (runCnt[n] > 1) sc += 1000 * runCnt[n];
                }
            }
            // Runs starting at 1, 4 and 7 make the straight bonus.
            if (runCnt[1] > 0 && runCnt[4] > 0 && runCnt[7] > 0) sc += closed ? 2000 : 1000;
            for (int i = 1; i <= d.KooCnt; ++i) {
                const int n = d.Koo[i];
                // Example: a triplet of 5 with no dora scores 1500+90 = 1590.
                sc += 1500 * c_.View[s * 10 + n].Dora + 1500 - 30 * std::abs(n - 5) + 90;
            }
            d.Score = sc;
        }
        // The stable sort keeps search order among equal scores, and Dec[1] becomes the best
        // split, which ValueSuit and CountSets rely on.
        std::stable_sort(
            ge.Dec.begin(), ge.Dec.begin() + ge.DecCnt,
            [](const SuitDecomp& a, const SuitDecomp& b) { return a.Score > b.Score; });
        for (int k = 1; k <= ge.DecCnt; ++k) ValueSuit(s, ge.Dec[k], k == 1);
    }

    // The ordinary discard: the lowest keep value, lowest code on ties.
    c_.DefaultSute = 0;
    c_.DefaultValue = 0;
    for (PiCode c : core::kAllTiles) {
        // This loop also reads the honour keep values left by EvalHonours; tiles not held and
        // values of 0 or less are skipped.
        if (c_.View[c].Te == 0 || c_.KeepValue[c] <= 0) continue;
        if (c_.DefaultSute == 0 || c_.KeepValue[c] < c_.DefaultValue) {
            c_.DefaultSute = c;
            c_.DefaultValue = c_.KeepValue[c];
        }
    }
    // When every held tile is skipped, the first hand tile is the fallback.
    if (c_.DefaultSute == 0) c_.DefaultSute = p_.TePi[1];
}

// Values the tiles of one suit decomposition; the best one sets KeepValue and the
// block counts, every one lowers KeepValueMin.
void ComThink::ValueSuit(int s, const SuitDecomp& d, bool best) {
    const bool closed = p_.NakiMentsSum == 0;
    // put keeps the lowest value offered, so a tile that fits several roles takes its weakest one.
    Dim<int32_t, 9> val;  // 0: not valued yet
    auto put = [&](int n, int32_t v) {
        if (val[n] == 0 || v < val[n]) val[n] = v;
    };
    auto rest = [&](int n) { return n >= 1 && n <= 9 ? c_.View[s * 10 + n].Rest : 0; };
    // The value is the base, plus a tenth of the base for each step toward 5, plus 40% if any outs
    // exist, plus 100 per dora. Example: base 100 at 4 with outs gives 100+30+40 = 170.
    auto tileValue = [&](int base, int n, int outs) {
        int32_t v = base + base / 10 * (4 - std::abs(n - 5));
        if (outs > 0) v += base * 4 / 10;
        return v + 100 * c_.View[s * 10 + n].Dora;
    };
    for (int i = 1; i <= d.SyunCnt; ++i) {
        const int n = d.Syun[i];
        // The same run and triplet formulas as the scores in EvalSuits, without the dora terms.
        const int32_t v =
            closed ? 2000 - 40 * std::abs(n + 1 - 5) + 80 : 1000 - 20 * std::abs(n + 1 - 5) + 40;
        for (int t = n; t <= n + 2; ++t) put(t, v);
    }
    for (int i = 1; i <= d.KooCnt; ++i) put(d.Koo[i], 1500 - 30 * std::abs(d.Koo[i] - 5) + 90);

    // A working copy of the leftovers; each block uses its tiles up, so no tile serves two blocks.
    int left[12] = {};
    for (int n = 1; n <= 9; ++n) left[n] = d.Left[n];
    BlockCount bc;
    // Two tiles of a run that the other suits hold (three colours), or that
    // completes a straight with the decomposition's runs.
    for (int n = 1; n <= 7; ++n) {
        int others = 0;
        for (int t = 1; t <= 3; ++t) {
            if (t == s) continue;
            const int b = t * 10 + n;
            const bool has =
                (c_.View[b].Te > 0 && c_.View[b + 1].Te > 0 && c_.View[b + 2].Te > 0) ||
                c_.Group[t].ChiiByLow[n] > 0;
            others += has;
        }
        bool straight = false;
        if (closed && (n == 1 || n == 4 || n == 7)) {
            int runs = 0;
            for (int k : {1, 4, 7}) {
                if (k == n) continue;
                for (int i = 1; i <= d.SyunCnt; ++i) runs += d.Syun[i] == k;
            }
            straight = runs >= 2;
        }
        if (others < 2 && !straight) continue;
        // Three colours in a closed hand gets 600; otherwise the base is 400.
        const int base = others == 2 ? (closed ? 600 : 400) : 400;
        int held = 0;
        for (int t = n; t <= n + 2; ++t) held += left[t] > 0;
        // Only exactly two of the run's three tiles make this block; outs are the remaining copies
        // of the missing one.
        if (held != 2) continue;
        int outs = 0;
        for (int t = n; t <= n + 2; ++t) {
            if (left[t] == 0) outs += rest(t);
        }
        for (int t = n; t <= n + 2; ++t) {
            if (left[t] > 0) {
                put(t, tileValue(base, t, outs));
                --left[t];
            }
        }
        ++bc.Blocks;
    }
    for (int pass = 1; pass <= 2; ++pass) {
        const int f = pass == 1 ? 2 : 1;  // first pass bases double the second's
        // Two-sided pairs are taken for starts 2 to 7, with outs from both ends (34 counts rest of
        // 2 and 5); the edge pairs 12 and 89 go to the penchan loop.
        for (int n = 2; n <= 7; ++n) {
            while (left[n] > 0 && left[n + 1] > 0) {
                const int outs = rest(n - 1) + rest(n + 2);
                put(n, tileValue(100 * f, n, outs));
                put(n + 1, tileValue(100 * f, n + 1, outs));
                --left[n];
                --left[n + 1];
                ++bc.Ryanmen;
                ++bc.Blocks;
            }
        }
        for (int n = 1; n <= 7; ++n) {
            while (left[n] > 0 && left[n + 2] > 0) {
                const int outs = rest(n + 1);
                put(n, tileValue(50 * f, n, outs));
                put(n + 2, tileValue(50 * f, n + 2, outs));
                --left[n];
                --left[n + 2];
                ++bc.Kanchan;
                ++bc.Blocks;
            }
        }
        for (int n : {1, 8}) {
            while (left[n] > 0 && left[n + 1] > 0) {
                // An edge pair waits on one tile: 12 on 3 and 89 on 7.
                const int outs = rest(n == 1 ? 3 : 7);
                put(n, tileValue(25 * f, n, outs));
                put(n + 1, tileValue(25 * f, n + 1, outs));
                --left[n];
                --left[n + 1];
                ++bc.Penchan;
                ++bc.Blocks;
            }
        }
    }
    // Remaining tiles become pairs (base 50), and any last copy becomes a single (base 10).
    for (int n = 1; n <= 9; ++n) {
        while (left[n] >= 2) {
            put(n, tileValue(50, n, rest(n)));
            left[n] -= 2;
            ++bc.Pair;
            ++bc.Blocks;
        }
        if (left[n] == 1) {
            put(n, tileValue(10, n, rest(n)));
            left[n] = 0;
            ++bc.Single;
        }
    }
    // Every leftover must be used by now; anything left is fatal.
    for (int n = 1; n <= 9; ++n) {
        if (left[n] != 0) core::Fatal("BasePi() Error !!");
    }
    for (int n = 1; n <= 9; ++n) {
        const int c = s * 10 + n;
        if (c_.View[c].Te == 0) continue;
        if (best) {
            c_.KeepValue[c] = val[n];
            c_.KeepValueMin[c] = val[n];
        } else if (val[n] < c_.KeepValueMin[c]) {
            c_.KeepValueMin[c] = val[n];
        }
    }
    if (best) c_.Group[s].Blocks = bc;
}

// Counts sets as melds, plus concealed honour triplets, plus the sets of each suit's best split.
// Honour pairs count as both pairs and blocks. Far marks a hand with few sets and too few blocks;
// for example 2 sets with a pair but only 1 block is Far, and 3 sets with no block is Far.
void ComThink::CountSets() {
    int m = p_.MentsCnt, pairs = 0, blocks = 0;
    for (int c = 1; c <= 7; ++c) {
        if (c_.View[c].Te >= 3) ++m;
        if (c_.View[c].Te == 2) {
            ++pairs;
            ++blocks;
        }
    }
    for (int s = 1; s <= 3; ++s) {
        const GroupEval& ge = c_.Group[s];
        if (ge.DecCnt > 0) m += ge.Dec[1].Sets();
        pairs += ge.Blocks.Pair;
        blocks += ge.Blocks.Blocks;
    }
    // More than four sets is reported through ThinkError.
    if (m > 4) g_.Scr().ThinkError("MentsSum Error !!");
    c_.SetsM = static_cast<int16_t>(m);
    c_.PairsP = static_cast<int16_t>(pairs);
    c_.BlocksB = static_cast<int16_t>(blocks);
    c_.Far = m <= 1 || (m == 2 && (pairs == 0 || blocks < 2)) || (m == 3 && blocks == 0);
}

// Honours wish to pon any concealed pair. Suits look at every split: a tile wishes to pon where
// two of it are left over, and to chii where two leftovers complete a run with it. Kind 1 takes
// the tile as the lowest of the run, 2 as the middle and 3 as the highest.
void ComThink::GroupWishes(int group) {
    if (group == 0) {
        for (int c = 1; c <= 7; ++c) {
            if (c_.View[c].Te == 2) c_.PonWish[c] = 1;
        }
        return;
    }
    const GroupEval& ge = c_.Group[group];
    for (int k = 1; k <= ge.DecCnt; ++k) {
        const SuitDecomp& d = ge.Dec[k];
        // Numbers outside 1 to 9 count as absent, so edge tiles never look past the suit.
        auto l = [&](int n) { return n >= 1 && n <= 9 && d.Left[n] > 0; };
        for (int n = 1; n <= 9; ++n) {
            const int c = group * 10 + n;
            if (d.Left[n] >= 2) c_.PonWish[c] = 1;
            int kind = 0;
            if (n == 1) {
                if (l(2) && l(3)) kind = 1;
            } else if (n == 2) {
                kind = l(1) && l(3) ? 2 : l(3) && l(4) ? 1 : 0;
            } else if (n <= 5) {
                // For 3 to 5 the lower pair is preferred first; for example 4 with leftovers 2 and
                // 3 gives kind 3. For 6 and 7 the order is reversed.
                kind = l(n - 2) && l(n - 1)   ? 3
                       : l(n - 1) && l(n + 1) ? 2
                       : l(n + 1) && l(n + 2) ? 1
                                              : 0;
            } else if (n <= 7) {
                kind = l(n + 1) && l(n + 2)   ? 1
                       : l(n - 1) && l(n + 1) ? 2
                       : l(n - 2) && l(n - 1) ? 3
                                              : 0;
            } else if (n == 8) {
                kind = l(7) && l(9) ? 2 : l(6) && l(7) ? 3 : 0;
            } else {
                kind = l(7) && l(8) ? 3 : 0;
            }
            // The first split that yields a kind sets the wish, and later splits never overwrite
            // it.
            if (kind > 0 && c_.ChiiWish[c] == 0) c_.ChiiWish[c] = static_cast<int16_t>(kind);
        }
    }
}

}  // namespace quorint
