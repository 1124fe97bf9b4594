// Computer players: the target-hand strategies.
#include "com_think.h"

namespace quorint {

namespace {
using Flags = Dim<int16_t, core::kMaxCode>;
bool IsYao(int c) {
    return core::PiAttrTbl[c].IsYao;
}
bool IsRou(int c) {
    return core::PiAttrTbl[c].IsRou;
}
bool IsJi(int c) {
    return core::PiAttrTbl[c].IsJi;
}
}  // namespace

// Counts the flagged kinds, draws k from g_.Rng.Rnd(n) and returns the k-th flagged kind in
// kAllTiles order, counting from 1. Returns 0 when nothing is flagged.
int ComThink::PickRandom(const Flags& a) {
    int n = 0;
    for (PiCode c : core::kAllTiles) n += a[c] > 0;
    if (n == 0) return 0;
    int k = g_.Rng.Rnd(n);
    for (PiCode c : core::kAllTiles) {
        if (a[c] > 0 && --k == 0) return c;
    }
    return 0;
}

// Points for a held kind by its count: single for one, pair for two, three for three or more, and
// 0 for none. With needRest, a single with no copy left unseen is worth 0.
int ComThink::ScoreHeld(int c, int single, int pair, int three, bool needRest) const {
    const ComView& v = c_.View[c];
    if (v.Te == 0) return 0;
    if (v.Te == 1) return needRest && v.Rest == 0 ? 0 : single;
    return v.Te == 2 ? pair : three;
}

// Every suit meld a pon or kan of a 1 or a 9.
bool ComThink::SuitMeldsTerminal() const {
    for (int i = 1; i <= p_.MentsCnt; ++i) {
        const MentsRec& m = p_.Ments[i];
        // Honour melds pass, so a seat with no suit meld gets true.
        if (m.Suit == 0) continue;
        if (m.Kind == kMentsChii || !IsRou(m.Pi)) return false;
    }
    return true;
}

// Every suit meld holds a 1 or a 9: pons and kans of terminals, chii 1-2-3 or 7-8-9.
bool ComThink::SuitMeldsTerminalOrEndRun() const {
    for (int i = 1; i <= p_.MentsCnt; ++i) {
        const MentsRec& m = p_.Ments[i];
        if (m.Suit == 0) continue;
        const int n = core::Num(m.Pi);
        // A chii passes only when its Pi has the number 2 or 8. Any other meld needs a terminal
        // Pi.
        if (m.Kind == kMentsChii ? (n != 2 && n != 8) : !IsRou(m.Pi)) return false;
    }
    return true;
}

// Returns an empty Choice when it finds nothing, which makes PlyThink try the next target. When
// nothing is unneeded, need ranks the tiles to let go: the held tile with the smallest positive
// need goes.
ComThink::Choice ComThink::Decide(int t, int kind, const Flags& mine, const Flags& need,
                                  const Flags& unneeded, bool lowKeep, bool quietIfNone) {
    Choice ch;
    (void)t;
    if (kind == kActSuteTumo) {
        // The fourth tile of a pon is never needed (nothing left unseen), yet it
        // belongs to the target: the added kan comes before any discard.
        for (PiCode c : core::kAllTiles) {
            if (c_.View[c].Te == 1 && mine[c] > 0 && p_.KanOpt[c] == 1) {
                ch.KanPi = c;
                ch.KanKind = 3;
                return ch;
            }
        }
    }
    bool any = false;
    for (PiCode c : core::kAllTiles) any = any || unneeded[c] > 0;
    // Unneeded tiles go first. With lowKeep the lowest-value one goes; with no riichi opponent a
    // random one; otherwise the one with the best SafeAvg.
    if (any) {
        if (lowKeep) {
            // A value of 0 (an honour triplet) is never chosen by value.
            for (PiCode c : core::kAllTiles) {
                // If every unneeded tile has a value of 0 or less, no discard is chosen and the
                // Choice stays empty.
                if (unneeded[c] == 0 || c_.KeepValueMin[c] <= 0) continue;
                if (ch.SutePi == 0 || c_.KeepValueMin[c] < c_.KeepValueMin[ch.SutePi])
                    ch.SutePi = c;
            }
        } else if (c_.ReachOpp[0] == 0) {
            ch.SutePi = static_cast<PiCode>(PickRandom(unneeded));
        } else {
            for (PiCode c : core::kAllTiles) {
                if (unneeded[c] == 0) continue;
                if (ch.SutePi == 0 || c_.SafeAvg[c] > c_.SafeAvg[ch.SutePi]) ch.SutePi = c;
            }
        }
        return ch;
    }
    // quietIfNone lets a target with nothing unneeded give way to later targets.
    if (quietIfNone) return ch;
    for (PiCode c : core::kAllTiles) {
        if (need[c] <= 0 || c_.View[c].Te == 0) continue;
        if (ch.SutePi == 0 || need[c] < need[ch.SutePi]) ch.SutePi = c;
    }
    return ch;
}

// Scores target t and sets its state in c_.Target: 1 when pursued, 2 when it falls below threshold
// after pursuit, and 0 when a meld rules it out. Then it fills the need flags and the call wishes,
// and leaves the pick to Decide or to the case's own rating.
ComThink::Choice ComThink::RunTarget(int t, int kind) {
    Dim<int16_t, kTargetCnt>& target = c_.Target;
    const int thr = ThinkTbl(t, c_.TurnsLeft);
    // update never clears a target. A score at the threshold sets 1. Below it, a pursued target
    // drops to 2 only where falls is true, and otherwise keeps its state. Example: threshold 80,
    // score 70 and state 1 give 2 with falls, 1 without.
    auto update = [&](int score, bool falls) {
        if (score >= thr) {
            target[t] = 1;
        } else if (falls && target[t] >= 1) {
            target[t] = 2;
        }
    };
    Flags mine, need, unneeded;  // mine: the held tiles of the target
    // The default needs of the target's own tiles.
    auto defaults = [&](auto isTarget, bool pons) {
        for (PiCode c : core::kAllTiles) {
            const ComView& v = c_.View[c];
            if (v.Te == 0) continue;
            if (isTarget(c)) mine[c] = 1;
            if (!isTarget(c)) {
                unneeded[c] = 1;
            } else if (v.Te == 1) {
                if (v.Rest > 0) {
                    need[c] = static_cast<int16_t>(v.Rest + 15);
                } else {
                    unneeded[c] = 1;
                }
            } else if (v.Te == 2) {
                need[c] = static_cast<int16_t>(v.Rest + 20);
                if (pons) c_.PonWish[c] = 1;
            } else {
                need[c] = 100;
            }
        }
    };
    const bool nakiSute = p_.NakiMentsSum > 0;

    switch (t) {
        case kKokusi: {
            if (p_.MentsCnt > 0) {
                target[t] = 0;
                return {};
            }
            int score = 0;
            // The score is the number of distinct IsYao kinds held.
            for (PiCode c : core::kAllTiles) score += IsYao(c) && c_.View[c].Te > 0;
            update(score, false);
            if (target[t] == 0) return {};
            bool pairKept = false;
            for (PiCode c : core::kAllTiles) {
                const int te = c_.View[c].Te;
                if (te == 0) continue;
                if (!IsYao(c)) {
                    unneeded[c] = 1;
                    continue;
                }
                need[c] = static_cast<int16_t>(c_.View[c].Rest + 15);
                // One pair is kept. Any further pair, and any kind held three or more times,
                // becomes unneeded, and such a kind also uses up the pair slot.
                if (te >= 2) {
                    if (!pairKept && te == 2) {
                        pairKept = true;
                    } else {
                        unneeded[c] = 1;
                        pairKept = true;
                    }
                }
            }
            return Decide(t, kind, need, need, unneeded, false, false);
        }
        case kTinrou:
        case kHonrou: {
            // A chii or a non-terminal suit pon or kan drops the target to 0; for kTinrou, any
            // honour meld does too.
            bool ok = SuitMeldsTerminal();
            if (t == kTinrou) {
                for (int i = 1; i <= p_.MentsCnt; ++i) ok = ok && p_.Ments[i].Suit != 0;
            }
            if (!ok) {
                target[t] = 0;
                return {};
            }
            // A kHonrou already at 1 keeps its state without rescoring; kSyousan does the same
            // below.
            if (!(t == kHonrou && target[t] == 1)) {
                int score = 0;
                for (int i = 1; i <= p_.MentsCnt; ++i)
                    score += 30;  // all melds are terminal or honour
                for (PiCode c : core::kAllTiles) {
                    if (t == kTinrou ? IsRou(c) : IsYao(c)) {
                        // Example for kTinrou: two melds (60) and three terminal pairs (60) score
                        // 120.
                        score += ScoreHeld(c, 5, 20, 30, t == kHonrou);
                    }
                }
                update(score, false);
            }
            if (target[t] == 0) return {};
            if (t == kTinrou) {
                defaults([](int c) { return IsRou(c); }, true);
            } else {
                defaults([](int c) { return IsYao(c); }, true);
            }
            return Decide(t, kind, mine, need, unneeded, false, false);
        }
        case kTuuii: {
            for (int i = 1; i <= p_.MentsCnt; ++i) {
                if (p_.Ments[i].Suit != 0) {
                    target[t] = 0;
                    return {};
                }
            }
            // Score: 30 per honour meld, plus 5, 20 or 30 for each of codes 1-7 held once, twice,
            // or three or more times.
            int score = 30 * p_.MentsCnt;
            for (int c = 1; c <= 7; ++c) score += ScoreHeld(c, 5, 20, 30, false);
            update(score, false);
            if (target[t] == 0) return {};
            defaults([](int c) { return IsJi(c); }, true);
            return Decide(t, kind, mine, need, unneeded, false, false);
        }
        case kSyousuu:
        case kSyousan: {
            const bool winds = t == kSyousuu;
            auto honour = [&](int c) { return winds ? core::IsWind(c) : core::IsDragon(c); };
            if (!(t == kSyousan && target[t] == 1)) {
                int score = 0, pair = 0;
                for (int i = 1; i <= p_.MentsCnt; ++i) {
                    // Winds weigh each meld at 30 and held counts at 5/20/30. Dragons weigh each
                    // meld at 10 and held counts at 1/5/10. One extra point comes when any of the
                    // kind is held as a pair. Example with dragons: one dragon pon (10) and
                    // another dragon pair (5, plus 1) score 16.
                    if (p_.Ments[i].Suit == 0 && honour(p_.Ments[i].Pi)) score += winds ? 30 : 10;
                }
                for (int c = 1; c <= 7; ++c) {
                    if (!honour(c)) continue;
                    score += winds ? ScoreHeld(c, 5, 20, 30, true) : ScoreHeld(c, 1, 5, 10, true);
                    pair += c_.View[c].Te == 2;
                }
                if (pair > 0) ++score;
                update(score, false);
            }
            if (target[t] == 0) return {};
            // defaults sets pon wishes only for winds; the dragon wishes are set below.
            defaults(honour, winds);
            if (!winds) {
                // Once a dragon triplet is held or melded (Ments 3 or more), GroupWishes runs for
                // all four groups. Before that, only dragon pairs are wished for pon.
                bool set = false;
                for (int c = 5; c <= 7; ++c)
                    set = set || c_.View[c].Te >= 3 || c_.View[c].Ments >= 3;
                if (set) {
                    for (int gr = 0; gr <= 3; ++gr) GroupWishes(gr);
                } else {
                    for (int c = 5; c <= 7; ++c) {
                        if (c_.View[c].Te == 2) c_.PonWish[c] = 1;
                    }
                }
            }
            // lowKeep lets the lowest-value unneeded tile go, and quietIfNone passes the turn to
            // later targets when nothing is unneeded.
            return Decide(t, kind, mine, need, unneeded, true, true);
        }
        case kHoniti: {
            // The suit with the most tiles (3 per meld plus those held) is chosen, and on a tie
            // the lower suit stays. Example: suit 2 with one meld and 7 held (10) beats suit 1
            // with 8 held.
            int bestSuit = 1, bestCnt = -1;
            for (int s = 1; s <= 3; ++s) {
                int cnt = 3 * c_.Group[s].MentsAll;
                for (int n = 1; n <= 9; ++n) cnt += c_.View[s * 10 + n].Te;
                if (cnt > bestCnt) {
                    bestCnt = cnt;
                    bestSuit = s;
                }
            }
            // Score: 30 per honour-group meld, 10 per tile of the chosen suit, and ScoreHeld for
            // each honour.
            int score = 30 * c_.Group[0].MentsAll + 10 * bestCnt;
            for (int c = 1; c <= 7; ++c) score += ScoreHeld(c, 5, 20, 30, true);
            update(score, true);
            if (target[t] == 0) return {};
            for (PiCode c : core::kAllTiles) {
                if (c_.View[c].Te == 0) continue;
                if (!IsJi(c) && core::Suit(c) != bestSuit) {
                    unneeded[c] = 1;
                } else {
                    need[c] = static_cast<int16_t>(c_.View[c].Rest + 15);
                }
            }
            // Call wishes are set only after the seat has called or the target has fallen to 2.
            if (nakiSute || target[t] == 2) {
                GroupWishes(0);
                GroupWishes(bestSuit);
            }
            return Decide(t, kind, need, need, unneeded, false, true);
        }
        case kToitoi: {
            if (p_.ChiiSum > 0) {
                target[t] = 0;
                return {};
            }
            int score = 10 * p_.MentsCnt, pair = 0;
            bool triplet = false;
            for (PiCode c : core::kAllTiles) {
                const int te = c_.View[c].Te;
                if (te == 2) {
                    score += 5;
                    ++pair;
                } else if (te >= 3) {
                    score += 10;
                    triplet = true;
                }
            }
            if (pair > 0) --score;
            // A target not yet pursued can start only with a concealed triplet.
            if (target[t] == 0 && !triplet) return {};
            update(score, true);
            if (target[t] == 0) return {};
            Flags rating;
            for (PiCode c : core::kAllTiles) {
                const ComView& v = c_.View[c];
                if (v.Te > 0) mine[c] = 1;  // every kind can be a triplet
                if (v.Te == 1) {
                    unneeded[c] = 1;
                    // Singles are rated for discard: 2 once three or more copies are seen or this
                    // seat discarded one, otherwise a random 10-19. Lower ratings go first.
                    rating[c] = static_cast<int16_t>(
                        v.Seen >= 3 || p_.SutePiCnt[c] > 0 ? 2 : g_.Rng.Range(10, 19));
                } else if (v.Te == 2) {
                    need[c] = static_cast<int16_t>(v.Rest + 20);
                } else if (v.Te >= 3) {
                    need[c] = 100;
                }
            }
            if (nakiSute || target[t] == 2) {
                for (PiCode c : core::kAllTiles) {
                    if (c_.View[c].Te == 2) c_.PonWish[c] = 1;
                }
            }
            // Without a riichi opponent the lowest-rated single goes, but on a self-draw an added
            // kan of any held kind comes first. With a riichi opponent, Decide picks the safest
            // unneeded single.
            if (c_.ReachOpp[0] == 0) {
                Choice ch;
                for (PiCode c : core::kAllTiles) {
                    if (rating[c] == 0) continue;
                    if (ch.SutePi == 0 || rating[c] < rating[ch.SutePi]) ch.SutePi = c;
                }
                if (ch.SutePi != 0) {
                    if (kind == kActSuteTumo) {
                        const Choice k = Decide(t, kind, mine, need, Flags{}, false, true);
                        if (k.KanPi != 0) return k;
                    }
                    return ch;
                }
            }
            return Decide(t, kind, mine, need, unneeded, false, false);
        }
        case kTyanta: {
            if (!SuitMeldsTerminalOrEndRun()) {
                target[t] = 0;
                return {};
            }
            Flags chii, pon, used;
            int score = 0;
            // Score: 30 per meld. Honours give 5 for a live single, 20 for a pair and 30 for three
            // or more.
            for (int i = 1; i <= p_.MentsCnt; ++i) score += 30;
            for (int c = 1; c <= 7; ++c) {
                const ComView& v = c_.View[c];
                if (v.Te == 0) continue;
                if (v.Te == 1) {
                    if (v.Rest > 0) {
                        score += 5;
                        // Live honour singles rank low among the tiles to keep (Rest+5).
                        need[c] = static_cast<int16_t>(v.Rest + 5);
                    } else {
                        unneeded[c] = 1;
                    }
                } else {
                    score += v.Te == 2 ? 20 : 30;
                    need[c] = static_cast<int16_t>(v.Rest + 20);
                    if (v.Te == 2) pon[c] = 1;
                }
            }
            for (int s = 1; s <= 3; ++s) {
                int w[10] = {};
                for (int n = 1; n <= 9; ++n) w[n] = c_.View[s * 10 + n].Te;
                // Each suit is read greedily from the 1 end and then, mirrored, from the 9 end.
                // End runs give 30 each and a terminal triplet 30. A 1-2 or 1-3 part gives 20 with
                // a chii wish on the missing tile: 3 for the 3, 1 for the 7, and 2 for a middle
                // tile. A terminal pair gives 20 with a pon wish, and a lone terminal 10. Every
                // tile used is needed at Rest+15.
                for (int side = 0; side < 2; ++side) {
                    // n(k): number k of the side, 1 the terminal (9 when mirrored).
                    auto n = [&](int k) { return side == 0 ? k : 10 - k; };
                    auto mark = [&](int k) {
                        const int c = s * 10 + n(k);
                        used[c] = 1;
                        need[c] = static_cast<int16_t>(c_.View[c].Rest + 15);
                    };
                    while (w[n(1)] > 0 && w[n(2)] > 0 && w[n(3)] > 0) {
                        score += 30;
                        for (int k = 1; k <= 3; ++k) {
                            --w[n(k)];
                            mark(k);
                        }
                    }
                    if (w[n(1)] >= 3) {
                        score += 30;
                        w[n(1)] -= 3;
                        mark(1);
                    }
                    while (w[n(1)] > 0 && w[n(2)] > 0) {
                        score += 20;
                        chii[s * 10 + n(3)] = static_cast<int16_t>(side == 0 ? 3 : 1);
                        --w[n(1)];
                        --w[n(2)];
                        mark(1);
                        mark(2);
                    }
                    while (w[n(1)] > 0 && w[n(3)] > 0) {
                        score += 20;
                        chii[s * 10 + n(2)] = 2;
                        --w[n(1)];
                        --w[n(3)];
                        mark(1);
                        mark(3);
                    }
                    if (w[n(1)] >= 2) {
                        score += 20;
                        pon[s * 10 + n(1)] = 1;
                        w[n(1)] -= 2;
                        mark(1);
                    }
                    if (w[n(1)] == 1) {
                        score += 10;
                        w[n(1)] = 0;
                        mark(1);
                    }
                }
                // Kinds never marked, such as any 4-6, become unneeded. Example: 1-2-3, 5 and 9-9
                // score 30 and 20, wish a pon on 9, and leave the 5 unneeded.
                for (int nn = 1; nn <= 9; ++nn) {
                    const int c = s * 10 + nn;
                    if (c_.View[c].Te > 0 && used[c] == 0) unneeded[c] = 1;
                }
            }
            update(score, true);
            if (target[t] == 0) return {};
            if (nakiSute || target[t] == 2) {
                for (PiCode c : core::kAllTiles) {
                    if (pon[c]) c_.PonWish[c] = 1;
                    // A chii wish already set elsewhere is kept.
                    if (chii[c] && c_.ChiiWish[c] == 0) c_.ChiiWish[c] = chii[c];
                }
            }
            // Its melds are pons of terminals and honours only.
            for (PiCode c : core::kAllTiles) mine[c] = c_.View[c].Te > 0 && IsYao(c);
            return Decide(t, kind, mine, need, unneeded, false, false);
        }
        case kTiitoi: {
            if (p_.MentsCnt > 0) {
                target[t] = 0;
                return {};
            }
            int score = 0;
            // Score: the number of kinds held twice or more.
            for (PiCode c : core::kAllTiles) score += c_.View[c].Te >= 2;
            update(score, false);
            if (target[t] == 0) return {};
            Choice ch;
            // Against riichi, singles and kinds held three or more times are discarded safest
            // first.
            if (c_.ReachOpp[0] > 0) {
                for (PiCode c : core::kAllTiles) {
                    const int te = c_.View[c].Te;
                    if (te == 1 || te >= 3) unneeded[c] = 1;
                }
                for (PiCode c : core::kAllTiles) {
                    if (unneeded[c] == 0) continue;
                    if (ch.SutePi == 0 || c_.SafeAvg[c] > c_.SafeAvg[ch.SutePi]) ch.SutePi = c;
                }
                return ch;
            }
            Flags rating;
            for (PiCode c : core::kAllTiles) {
                const ComView& v = c_.View[c];
                if (v.Te == 1) {
                    rating[c] = static_cast<int16_t>(
                        p_.SutePiCnt[c] > 0 || v.Seen >= 4 ? 2 : g_.Rng.Range(10, 19));
                } else if (v.Te == 3) {
                    rating[c] = 100;
                } else if (v.Te == 4) {
                    rating[c] = 1;
                }
            }
            for (PiCode c : core::kAllTiles) {
                if (rating[c] == 0) continue;
                if (ch.SutePi == 0 || rating[c] < rating[ch.SutePi]) ch.SutePi = c;
            }
            return ch;
        }
        default:
            return {};
    }
}

}  // namespace quorint
