/*
 * Picks the COM's discard and the opponent discards it would call. Prepare fills the shared counts
 * cnt_, dora_ and unseen_, which every later step reads, so it must run first. A discard that
 * leaves a waiting hand wins outright. Otherwise DefaultDiscard picks the lowest-valued tile, and
 * the flush, outside, toitoi and chiitoi plans, tried in that order, may override it. Plans latch
 * in PlanFlg against thresholds indexed by draws left and add call suggestions to CallTbl.
 * ValidateCallTbl then trims those to calls the hand can still make after the discard.
 */
#include "com_think.h"

#include <cstdlib>

namespace saplomu {

const ThresholdTable& PlanThreshold(int plan) {
    static const ThresholdTable tables[4] = {
        BuildThreshold("3 100 100 100 100 110 110 110 120 120 120 "
                       "130 130 130 140 140 140 140 140 140"),
        BuildThreshold("3 090 090 090 100 100 100 110 110 120 120 "
                       "130 130 140 140 140 140 140 140 140"),
        BuildThreshold("2 25 25 25 25 30 30 30 35 35 35 40 40 40 44 44 44 44 44 44"),
        BuildThreshold("2 05 05 05 05 05 06 06 06 06 06 07 07 07 07 07 07 07 07 07"),
    };
    return tables[plan - 1];
}

namespace {

int Rand(std::mt19937& rng, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

// The code with the lowest positive value, the lowest code on ties; 0 when none.
template <class T>
PiCode LowestPositive(const DimRange<T, 1, 39>& keep) {
    PiCode best = 0;
    for (int c = 1; c <= core::kMaxCode; ++c) {
        if (keep[c] > 0 && (best == 0 || keep[c] < keep[best])) best = static_cast<PiCode>(c);
    }
    return best;
}

// Honour bonus by wind and dragon: both round and seat wind, one of them or a dragon,
// another wind.
int HonourBonus(int code, int baKaze, int zaKaze, int both, int one, int other) {
    if (core::IsDragon(code)) return one;
    const bool ba = code == baKaze, za = code == zaKaze;
    if (ba && za) return both;
    if (ba || za) return one;
    return other;
}

}  // namespace

// The first character is the field width. Field i starts at 2 + i * (width + 1) and lands in t[18
// - i]. In "3 100 090 ...", field 0 ("100" at offset 2) goes to t[18] and field 1 (offset 6) to
// t[17], so the text runs from 18 draws left down to 0.
ThresholdTable BuildThreshold(std::string_view text) {
    ThresholdTable t;
    const int width = text[0] - '0';
    for (int i = 0; i <= 18; ++i) {
        const size_t at = 2 + static_cast<size_t>(i) * (width + 1);
        int v = 0;
        for (int k = 0; k < width && at + k < text.size(); ++k) v = v * 10 + (text[at + k] - '0');
        t[18 - i] = static_cast<int16_t>(v);
    }
    return t;
}

// ComThink resets CallTbl and ComReachReq itself but never PlanFlg, so a latched plan stays
// latched until this runs.
void ComBrain::NewHand() {
    PlanFlg = {};
    CallTbl = {};
    ComReachReq = 0;
}

void ComBrain::Prepare(const ThinkInput& in) {
    const PlyDat& self = *in.self;
    const PlyDat& opp = *in.opp;
    const BaDat& ba = *in.ba;
    cnt_ = CountPly(self);
    dora_ = {};
    for (int i = 1; i <= ba.DoraOpen; ++i) ++dora_[core::DoraOf(ba.DoraPi[i])];
    unseen_ = {};
    for (PiCode c : core::kAllTiles)
        unseen_[c] = static_cast<int16_t>(4 - cnt_.all[c] - cnt_.meld[c]);
    for (int i = 1; i <= self.SuteCnt; ++i) {
        if (self.KuwarePi[i] == 0) --unseen_[self.SutePi[i]];
    }
    for (int i = 1; i <= opp.SuteCnt; ++i) {
        if (opp.KuwarePi[i] == 0) --unseen_[opp.SutePi[i]];
    }
    for (int i = 1; i <= ba.DoraOpen; ++i) --unseen_[ba.DoraPi[i]];
}

PiCode ComBrain::ComThink(const ThinkInput& in, Evaluation& ev, std::mt19937& rng) {
    const PlyDat& self = *in.self;
    CallTbl = {};
    ComReachReq = 0;
    Prepare(in);
    PiCode discard = TenpaiDiscard(in, ev);
    if (discard != 0) {
        const int init = in.ba->TumoResInit;
        // Reach also needs a hand with no calls and enough draws left, scaled by TumoResInit: up
        // to 10 needs 1, up to 20 needs 2, up to 30 needs 3, more needs 4. For example, 25 with
        // TumoLeft 2 asks no reach.
        const int f = init <= 10 ? 1 : init <= 20 ? 2 : init <= 30 ? 3 : 4;
        if (self.NakiFlg == 0 && self.TumoLeft >= f) ComReachReq = 1;
    } else {
        discard = DefaultDiscard(in);
        // The first plan that returns a tile wins. The later plans are not called at all, so their
        // PlanFlg is left as it was on that turn.
        PiCode planned = FlushPlan(in, rng);
        if (planned == 0) planned = OutsidePlan(in, rng);
        if (planned == 0) planned = ToitoiPlan(in);
        if (planned == 0) planned = ChiitoiPlan(in, rng);
        if (planned != 0) discard = planned;
    }
    // A code with no concealed copy falls back to the last hand slot.
    if (discard == 0 || cnt_.concealed[discard] == 0) discard = self.TPi[self.TPiCnt];
    ValidateCallTbl(discard);
    return discard;
}

// For each concealed code whose removal leaves waits, every single wait is tried as a ron on a
// copy of the hand, and a nonzero CheckAgari skips that wait. man keeps the best ManBai * 100;
// otherwise gen keeps the best HanTotal * 100 above a floor of 10. Without furiten, machi.m[0] is
// added. Yakuman value outranks han value.
PiCode ComBrain::TenpaiDiscard(const ThinkInput& in, Evaluation& ev) {
    const PlyDat& self = *in.self;
    EvalTable t{in.ba, in.side, in.opp->ZaKaze, in.opp->MtCnt, in.spYaku};
    PiCode best = 0;
    int bestMan = 0, bestGen = 0;
    MachiDat machi;
    for (PiCode a : core::kAllTiles) {
        if (cnt_.concealed[a] == 0 || CalMachi(self, a, machi) == 0) continue;
        int gen = 10, man = 0;
        for (PiCode w : core::kAllTiles) {
            if (machi.m[w] != 1) continue;
            PlyDat copy = self;
            RemoveFromHand(copy, a);
            if (copy.SuteCnt == 0) copy.SuteCnt = 1;
            if (ev.CheckAgari(copy, kWinRon, w, t) != 0) continue;
            if (ev.Man().ManBai * 100 > man) {
                man = ev.Man().ManBai * 100;
            } else if (ev.Nml().HanTotal * 100 > gen) {
                gen = ev.Nml().HanTotal * 100;
            }
        }
        if (CheckFuriten(self, *in.opp, machi) == 0) {
            if (man > 0) {
                man += machi.m[0];
            } else {
                gen += machi.m[0];
            }
        }
        // gen starts at 10, so the first waiting discard always beats bestGen 0. A waiting hand
        // therefore returns a tile here even when no wait scores.
        if (man > bestMan || (bestMan == 0 && man == 0 && gen > bestGen)) {
            best = a;
            bestMan = man;
            bestGen = gen;
        }
    }
    return best;
}

// Depth-first search over one suit: idx 0..6 is a run starting at rank idx + 1, and 7..15 is a
// triplet of rank idx - 6. Recursing from idx allows repeats but never an earlier set, so each
// combination of sets is seen once. Only decompositions with the most sets are stored, up to
// kDecompMax. For example, ranks 1,2,3,3,3 keep both 123 and 333, each with one set. Counts are
// restored on return.
void ComBrain::Enumerate(SuitData& s, Dim<int16_t, 9>& counts, DecompSlot& cur, int from) {
    // Only the decompositions with the most sets are kept.
    if (s.nDecomp > 0 && cur.nSets > s.d[0].nSets) s.nDecomp = 0;
    if (s.nDecomp == 0 || cur.nSets == s.d[0].nSets) {
        if (s.nDecomp < kDecompMax) s.d[s.nDecomp++] = cur;
    }
    if (cur.nSets == 4) return;
    for (int idx = from; idx <= 15; ++idx) {
        if (idx <= 6) {
            const int r = idx + 1;
            if (counts[r] == 0 || counts[r + 1] == 0 || counts[r + 2] == 0) continue;
            --counts[r], --counts[r + 1], --counts[r + 2];
            cur.sets[cur.nSets++] = static_cast<int16_t>(idx);
            Enumerate(s, counts, cur, idx);
            --cur.nSets;
            ++counts[r], ++counts[r + 1], ++counts[r + 2];
        } else {
            const int r = idx - 6;
            if (counts[r] < 3) continue;
            counts[r] = static_cast<int16_t>(counts[r] - 3);
            cur.sets[cur.nSets++] = static_cast<int16_t>(idx);
            Enumerate(s, counts, cur, idx);
            --cur.nSets;
            counts[r] = static_cast<int16_t>(counts[r] + 3);
        }
    }
}

// A run is worth 800, or 700 when it starts at 1 or 7, plus 1000 per dora among its ranks. A
// triplet is worth 500, or 400 at rank 1 or 9, plus 3000 per dora.
void ComBrain::ScoreDecomp(int suit, DecompSlot& d) const {
    const int base = suit * 10;
    d.setValue = 0;
    for (int i = 0; i < d.nSets; ++i) {
        const int idx = d.sets[i];
        if (idx <= 6) {
            const int r = idx + 1;
            const int dora = dora_[base + r] + dora_[base + r + 1] + dora_[base + r + 2];
            d.setValue += dora * 1000 + (r == 1 || r == 7 ? 700 : 800);
        } else {
            const int r = idx - 6;
            d.setValue += dora_[base + r] * 3000 + (r == 1 || r == 9 ? 400 : 500);
        }
    }
    Dim<int16_t, 9> w = d.left;
    Dim<int32_t, 9> weakest;  // smallest entry per rank, 0 none
    d.leftTotal = 0;
    // Each leftover tile scores its base, minus 10 per rank away from 5, plus 40, plus 50 per
    // dora. For example, a rank-2 tile in a first-pass pair with no dora gets 100 - 30 + 40 = 110.
    // weakest keeps the lowest score for each rank.
    const auto entry = [&](int r, int value) {
        const int v = value - std::abs(r - 5) * 10 + 40 + dora_[base + r] * 50;
        d.leftTotal += v;
        if (weakest[r] == 0 || v < weakest[r]) weakest[r] = v;
    };
    // Two passes, the second at half value: first pairs of adjacent ranks 2..8, then both ends of
    // one-rank gaps, then the edge pairs 1-2 and 8-9.
    for (int pass = 1; pass <= 2; ++pass) {
        for (int i = 2; i <= 7; ++i) {
            if (w[i] > 0 && w[i + 1] > 0) {
                entry(i, pass == 1 ? 100 : 50);
                entry(i + 1, pass == 1 ? 100 : 50);
                --w[i], --w[i + 1];
            }
        }
        Dim<int16_t, 9> gapEnd;
        for (int i = 2; i <= 8; ++i) {
            if (w[i - 1] > 0 && w[i + 1] > 0) gapEnd[i - 1] = gapEnd[i + 1] = 1;
        }
        for (int r = 1; r <= 9; ++r) {
            if (gapEnd[r] == 0) continue;
            entry(r, pass == 1 ? 50 : 25);
            --w[r];
        }
        for (int i : {1, 8}) {
            if (w[i] > 0 && w[i + 1] > 0) {
                entry(i, pass == 1 ? 30 : 15);
                entry(i + 1, pass == 1 ? 30 : 15);
                --w[i], --w[i + 1];
            }
        }
    }
    // Whatever remains scores 40 per copy of a rank held twice or more, and 10 for a lone tile.
    for (int r = 1; r <= 9; ++r) {
        if (w[r] >= 2) {
            for (int k = 0; k < w[r]; ++k) entry(r, 40);
        } else if (w[r] == 1) {
            entry(r, 10);
        }
    }
    d.weakRank = 0;
    d.weakValue = 0;
    // The rank with the lowest single entry is the weak rank, with ties going to the lower rank. A
    // weakValue of 0 means nothing is left over, and DefaultDiscard skips it.
    for (int r = 1; r <= 9; ++r) {
        if (weakest[r] > 0 && (d.weakRank == 0 || weakest[r] < d.weakValue)) {
            d.weakRank = static_cast<int16_t>(r);
            d.weakValue = weakest[r];
        }
    }
}

void ComBrain::AnalyseSuit(int suit) {
    SuitData& s = suits_[suit];
    s.nDecomp = 0;
    s.best = -1;
    Dim<int16_t, 9> counts;
    for (int r = 1; r <= 9; ++r) counts[r] = cnt_.concealed[suit * 10 + r];
    DecompSlot cur;
    Enumerate(s, counts, cur, 0);
    for (int i = 0; i < s.nDecomp; ++i) {
        DecompSlot& d = s.d[i];
        // Enumerate leaves counts restored, so each decomposition's leftovers are the suit counts
        // minus its own sets.
        d.left = counts;
        for (int k = 0; k < d.nSets; ++k) {
            const int idx = d.sets[k];
            if (idx <= 6) {
                --d.left[idx + 1], --d.left[idx + 2], --d.left[idx + 3];
            } else {
                d.left[idx - 6] = static_cast<int16_t>(d.left[idx - 6] - 3);
            }
        }
        ScoreDecomp(suit, d);
        if (s.best < 0 || d.setValue + d.leftTotal > s.d[s.best].setValue + s.d[s.best].leftTotal) {
            s.best = i;
        }
    }
}

// Honours 1..7 are valued by concealed copies. A single is worth its unseen copies plus a
// wind/dragon bonus plus dora, or 1 when none are unseen. A pair is worth more, four copies are
// worth 1, and three copies are worth 0, so they are never chosen. For example, a lone other wind
// with 3 unseen scores 3 + 1 = 4. The tile with the lowest positive value among the honours and
// each suit's weakValue is discarded.
PiCode ComBrain::DefaultDiscard(const ThinkInput& in) {
    const BaDat& ba = *in.ba;
    const int za = in.self->ZaKaze;
    PiCode bestTile = 0;
    int bestValue = 0;
    for (int i = 1; i <= 7; ++i) {
        int keep = 0;
        switch (cnt_.concealed[i]) {
            case 1:
                keep = unseen_[i] + HonourBonus(i, ba.BaKaze, za, 20, 10, 1) + dora_[i] * 20;
                if (unseen_[i] == 0) keep = 1;
                break;
            case 2:
                keep = unseen_[i] + HonourBonus(i, ba.BaKaze, za, 100, 50, 30) + dora_[i] * 100;
                break;
            case 4:
                keep = 1;
                break;
            default:
                break;
        }
        honourKeep_[i] = static_cast<int16_t>(keep);
        if (keep > 0 && (bestValue == 0 || keep < bestValue)) {
            bestValue = keep;
            bestTile = static_cast<PiCode>(i);
        }
    }
    for (int suit = 1; suit <= 3; ++suit) {
        AnalyseSuit(suit);
        const SuitData& s = suits_[suit];
        if (s.best < 0) continue;
        const DecompSlot& d = s.d[s.best];
        if (d.weakValue > 0 && (bestValue == 0 || d.weakValue < bestValue)) {
            bestValue = d.weakValue;
            bestTile = static_cast<PiCode>(suit * 10 + d.weakRank);
        }
    }
    return bestTile;
}

// A flag of 0 rises to 1 when the score reaches the threshold for the clamped draws left, 1 falls
// to 2 when the score drops below it, and 2 stays. A plan counts as active at 1 or 2. For example,
// plan 1 with 5 draws left reads t[5], which is field 13, giving 140.
bool ComBrain::UpdateFlag(int plan, int score, int drawsLeft) {
    const int idx = drawsLeft < 0 ? 0 : drawsLeft > 18 ? 18 : drawsLeft;
    const int th = PlanThreshold(plan)[idx];
    if (PlanFlg[plan] == 0) {
        if (score >= th) PlanFlg[plan] = 1;
    } else if (score < th) {
        PlanFlg[plan] = 2;
    }
    return PlanFlg[plan] != 0;
}

// The first kind suggested for a code is kept, so earlier loops take precedence.
void ComBrain::Suggest(Dim<int16_t, 39>& table, int code, int kind) const {
    if (code >= 1 && code <= core::kMaxCode && core::IsTile(code) && table[code] == 0) {
        table[code] = static_cast<int16_t>(kind);
    }
}

// Suggestions reach CallTbl only once the plan's flag has fallen to 2 or the hand already has a
// call. Entries set by an earlier plan are kept.
void ComBrain::TakeSuggestions(int plan, const Dim<int16_t, 39>& suggestions, const PlyDat& self) {
    if (PlanFlg[plan] != 2 && self.NakiFlg == 0) return;
    for (int c = 1; c <= core::kMaxCode; ++c) {
        if (suggestions[c] != 0 && CallTbl[c] == 0) CallTbl[c] = suggestions[c];
    }
}

// main is the suit with the most tiles, with ties going to the lower suit. The score is that count
// times 10, plus 5, 20 or 30 for each honour code held once, twice, or three or more times. For
// example, 8 tiles in the main suit and one honour pair give 100.
PiCode ComBrain::FlushPlan(const ThinkInput& in, std::mt19937& rng) {
    int main = 1, g = -1;
    for (int suit = 1; suit <= 3; ++suit) {
        const int n = SumDimInt(cnt_.all, suit * 10 + 1, suit * 10 + 9);
        if (n > g) g = n, main = suit;
    }
    int h = 0;
    for (int i = 1; i <= 7; ++i) {
        const int n = cnt_.all[i];
        h += n == 1 ? 5 : n == 2 ? 20 : n >= 3 ? 30 : 0;
    }
    if (!UpdateFlag(kPlanFlush, h + g * 10, in.self->TumoLeft)) return 0;
    PiCode discard = 0;
    int lowest = 0;
    // Only suited codes outside the main suit are candidates, so honours are excluded. Each
    // candidate rolls 1..100, and the first lowest roll is discarded.
    for (int c = 11; c <= core::kMaxCode; ++c) {
        if (cnt_.concealed[c] == 0 || core::Suit(c) == main) continue;
        const int r = Rand(rng, 1, 100);
        if (discard == 0 || r < lowest) discard = static_cast<PiCode>(c), lowest = r;
    }
    if (discard == 0) discard = DefaultDiscard(in);
    Dim<int16_t, 39> sug;
    for (int i = 1; i <= 7; ++i) {
        if (cnt_.concealed[i] == 2) Suggest(sug, i, kCallPon);
    }
    // suits_ holds what DefaultDiscard's AnalyseSuit left, so this must run after it. Honour pairs
    // come first, then edge, gapped, open and paired shapes, in that order of precedence.
    const SuitData& s = suits_[main];
    const int base = main * 10;
    for (int type = 1; type <= 4; ++type) {
        for (int k = 0; k < s.nDecomp; ++k) {
            const Dim<int16_t, 9>& l = s.d[k].left;
            if (type == 1) {
                if (l[1] > 0 && l[2] > 0) Suggest(sug, base + 3, kCallChiiHigh);
                if (l[8] > 0 && l[9] > 0) Suggest(sug, base + 7, kCallChiiLow);
            } else if (type == 2) {
                for (int j = 1; j <= 7; ++j) {
                    if (l[j] > 0 && l[j + 2] > 0) Suggest(sug, base + j + 1, kCallChiiMid);
                }
            } else if (type == 3) {
                for (int j = 2; j <= 7; ++j) {
                    if (l[j] > 0 && l[j + 1] > 0) {
                        Suggest(sug, base + j - 1, kCallChiiLow);
                        Suggest(sug, base + j + 2, kCallChiiHigh);
                    }
                }
            } else {
                for (int j = 1; j <= 9; ++j) {
                    if (l[j] >= 2) Suggest(sug, base + j, kCallPon);
                }
            }
        }
    }
    TakeSuggestions(kPlanFlush, sug, *in.self);
    return discard;
}

PiCode ComBrain::OutsidePlan(const ThinkInput& in, std::mt19937& rng) {
    const PlyDat& self = *in.self;
    int score = 0;
    for (int i = 1; i <= self.MtCnt; ++i) {
        const int t = self.MtPi[i], r = core::Num(t);
        if (self.MtKind[i] == kMtPon) {
            // A pon of a middle-rank suited tile, or a chii not starting at 1 or 7, ends the plan
            // before UpdateFlag, so its latch is left unchanged.
            if (t > 10 && r >= 2 && r <= 8) return 0;
            score += 30;
        } else if (self.MtKind[i] == kMtChii) {
            if (r != 1 && r != 7) return 0;
            score += 30;
        }
    }
    Dim<int16_t, 39> keep, freeTile, sug;
    for (int i = 1; i <= 7; ++i) {
        switch (cnt_.concealed[i]) {
            case 1:
                score += 5;
                if (unseen_[i] == 0) {
                    freeTile[i] = 1;
                } else {
                    keep[i] = static_cast<int16_t>(unseen_[i] + 5);
                }
                break;
            case 2:
                score += 20;
                Suggest(sug, i, kCallPon);
                keep[i] = static_cast<int16_t>(unseen_[i] + 20);
                break;
            case 3:
                score += 30;
                break;
            case 4:
                score += 30;
                freeTile[i] = 1;
                break;
            default:
                break;
        }
    }
    const auto setKeep = [&](int code, int value) {
        if (keep[code] == 0 || value < keep[code]) keep[code] = static_cast<int16_t>(value);
    };
    for (int suit = 1; suit <= 3; ++suit) {
        const int b = suit * 10;
        Dim<int16_t, 9> w;
        for (int r = 1; r <= 9; ++r) w[r] = cnt_.concealed[b + r];
        // The terminal end e with its neighbours n1 (next) and n2 (two away).
        for (int e : {1, 9}) {
            const int n1 = e == 1 ? 2 : 8, n2 = e == 1 ? 3 : 7;
            while (w[e] > 0 && w[n1] > 0 && w[n2] > 0) --w[e], --w[n1], --w[n2], score += 30;
            if (w[e] >= 3) w[e] = static_cast<int16_t>(w[e] - 3), score += 30;
            while (w[e] > 0 && w[n1] > 0) {
                --w[e], --w[n1], score += 20;
                Suggest(sug, b + n2, e == 1 ? kCallChiiHigh : kCallChiiLow);
                setKeep(b + e, unseen_[b + n2] + 20);
                setKeep(b + n1, unseen_[b + n2] + 15);
            }
            while (w[e] > 0 && w[n2] > 0) {
                --w[e], --w[n2], score += 20;
                Suggest(sug, b + n1, kCallChiiMid);
                setKeep(b + e, unseen_[b + n1] + 20);
                setKeep(b + n2, unseen_[b + n1] + 15);
            }
            if (w[e] == 2) {
                score += 20;
                Suggest(sug, b + e, kCallPon);
                setKeep(b + e, unseen_[b + e] + 20);
            } else if (w[e] == 1) {
                score += 10;
                setKeep(b + e, unseen_[b + e] + 15);
            }
            w[e] = 0;
        }
        for (int r = 1; r <= 9; ++r) {
            if (w[r] > 0) freeTile[b + r] = 1;
        }
    }
    if (!UpdateFlag(kPlanOutside, score, self.TumoLeft)) return 0;
    PiCode discard = 0;
    int lowest = 0;
    // A random free tile is discarded first, otherwise the tile with the lowest keep value.
    // Suggestions are taken only when a discard was found.
    for (int c = 1; c <= core::kMaxCode; ++c) {
        if (freeTile[c] == 0) continue;
        const int r = Rand(rng, 1, 100);
        if (discard == 0 || r < lowest) discard = static_cast<PiCode>(c), lowest = r;
    }
    if (discard == 0) discard = LowestPositive(keep);
    if (discard != 0) TakeSuggestions(kPlanOutside, sug, self);
    return discard;
}

PiCode ComBrain::ToitoiPlan(const ThinkInput& in) {
    const PlyDat& self = *in.self;
    int score = 0;
    // The score is 10 per pon meld, 5 per concealed pair, and 10 per concealed triplet or quad.
    // Triplets get keep 0 and are never discarded.
    for (int i = 1; i <= self.MtCnt; ++i) score += self.MtKind[i] == kMtPon ? 10 : 0;
    Dim<int16_t, 39> keep, sug;
    bool triplet = false;
    for (PiCode c : core::kAllTiles) {
        switch (cnt_.concealed[c]) {
            case 1:
                keep[c] = static_cast<int16_t>(unseen_[c] + 1);
                break;
            case 2:
                score += 5;
                Suggest(sug, c, kCallPon);
                keep[c] = static_cast<int16_t>(unseen_[c] + 10);
                break;
            case 3:
                score += 10;
                triplet = true;
                break;
            case 4:
                score += 10;
                triplet = true;
                keep[c] = 1;
                break;
            default:
                break;
        }
    }
    // -1 is below every threshold, so without a concealed triplet the plan cannot start, and an
    // active plan falls to 2.
    if (!triplet) score = -1;
    if (!UpdateFlag(kPlanToitoi, score, self.TumoLeft)) return 0;
    const PiCode discard = LowestPositive(keep);
    if (discard != 0) TakeSuggestions(kPlanToitoi, sug, self);
    return discard;
}

// Applies only to hands with no calls, and scores the number of codes held twice or more. This
// flag is never set to 2. Pairs are never discarded. A triplet's spare or a quad goes first, with
// a roll of 1..10 breaking ties. A single adds 100 per unseen copy, so a dead single costs only
// its roll.
PiCode ComBrain::ChiitoiPlan(const ThinkInput& in, std::mt19937& rng) {
    const PlyDat& self = *in.self;
    if (self.NakiFlg != 0) return 0;
    int score = 0;
    for (PiCode c : core::kAllTiles) score += cnt_.concealed[c] >= 2;
    if (PlanFlg[kPlanChiitoi] == 0) {
        const int idx = self.TumoLeft < 0 ? 0 : self.TumoLeft > 18 ? 18 : self.TumoLeft;
        if (score >= PlanThreshold(kPlanChiitoi)[idx]) PlanFlg[kPlanChiitoi] = 1;
    }
    if (PlanFlg[kPlanChiitoi] == 0) return 0;
    Dim<int32_t, 39> keep;
    for (PiCode c : core::kAllTiles) {
        switch (cnt_.concealed[c]) {
            case 1:
                keep[c] = Rand(rng, 1, 10) + unseen_[c] * 100;
                break;
            case 3:
                keep[c] = Rand(rng, 1, 10);
                break;
            case 4:
                keep[c] = 1;
                break;
            default:
                break;
        }
    }
    return LowestPositive(keep);
}

// Rechecks each suggestion against the hand minus the discard. A chii needs a suited code and both
// other ranks of its run, a pon needs two copies, and any other kind is cleared. For example, a
// low chii on 23 needs 24 and 25.
void ComBrain::ValidateCallTbl(PiCode discard) {
    PiMap k = cnt_.concealed;
    if (discard != 0) --k[discard];
    const auto has = [&k](int c) { return c >= 1 && c <= core::kMaxCode && k[c] > 0; };
    for (int c = 1; c <= core::kMaxCode; ++c) {
        bool ok = true;
        switch (CallTbl[c]) {
            case kCallNone:
                continue;
            case kCallChiiLow:
                ok = c > 10 && has(c + 1) && has(c + 2);
                break;
            case kCallChiiMid:
                ok = c > 10 && has(c - 1) && has(c + 1);
                break;
            case kCallChiiHigh:
                ok = c > 10 && has(c - 2) && has(c - 1);
                break;
            case kCallPon:
                ok = k[c] >= 2;
                break;
            default:
                ok = false;
                break;
        }
        if (!ok) CallTbl[c] = 0;
    }
}

}  // namespace saplomu
