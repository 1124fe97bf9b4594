// Computer players: the ready path (waits of every discard, kans that keep the
// waits) and the riichi decision.
#include "com_think.h"

namespace quorint {

// Tries each held tile kind as the discard. A copy of the seat with one such tile removed is
// checked for waits, and every discard that leaves waits gets a MachiAna record and a ListA mark.
// ListB then keeps the discards with the best Cat13Max, and ListC keeps those of ListB with the
// most waits, so ListC is the narrowest pick. PlyThink reads ListA to choose the ready path, and
// DetEasyPi reads ListC.
void ComThink::CheckMachiAna() {
    c_.ListA.fill(0);
    c_.ListB.fill(0);
    c_.ListC.fill(0);
    int bestV = 0;
    for (PiCode c : core::kAllTiles) {
        if (p_.PiMap[c].Te == 0) continue;
        PlyInfo copy = p_;
        // Only one copy goes, found by FindPi, and the hand is re-sorted before the tile map and
        // the waits are worked out on it.
        copy.TePi[Game::FindPi(copy, c)] = 0;
        Game::SortTePi(copy);
        g_.SetPiMap(copy);
        const MachiInfo m = g_.CalMachiInfo(copy, 1);
        if (m.MachiSum == 0) continue;
        MachiAnaRec& r = c_.MachiAna[c];
        r = MachiAnaRec{};
        r.NoYakuSum = m.NoYakuSum;
        r.Han1Sum = m.Han1Sum;
        r.Han2Sum = m.Han2Sum;
        r.HanSum = m.HanSum;
        r.MinHanSum = m.MinHanSum;
        r.ReachOkSum = m.ReachOkSum;
        r.MachiSum = m.MachiSum;
        r.Cat1MaxPi = m.Cat1.Sum.MaxPi;
        r.Cat1Max = static_cast<int16_t>(m.Cat1.Sum.Max);
        r.Cat1MinPi = m.Cat1.Sum.MinPi;
        r.Cat1Min = static_cast<int16_t>(m.Cat1.Sum.Min);
        r.Cat13MaxPi = m.Cat13.Sum.MaxPi;
        r.Cat13Max = static_cast<int16_t>(m.Cat13.Sum.Max);
        r.Cat13MinPi = m.Cat13.Sum.MinPi;
        r.Cat13Min = static_cast<int16_t>(m.Cat13.Sum.Min);
        r.Furiten = m.Furiten;
        r.MachiFlg = m.MachiFlg;
        // 1 marks a discard that leaves a non-furiten wait, 2 a furiten one.
        c_.ListA[c] = static_cast<int16_t>(m.Furiten ? 2 : 1);
        if (r.Cat13Max > bestV) bestV = r.Cat13Max;
    }
    int most = 0;
    for (PiCode c : core::kAllTiles) {
        if (c_.ListA[c] == 0) continue;
        // Example: discards A (Cat13Max 2, MachiSum 4), B (2, 6) and C (1, 8) all reach ListA.
        // ListB keeps A and B, most is 6, and ListC keeps only B. When every Cat13Max is 0, all of
        // ListA passes.
        if (bestV == 0 || c_.MachiAna[c].Cat13Max == bestV) {
            c_.ListB[c] = c_.ListA[c];
            if (c_.MachiAna[c].MachiSum > most) most = c_.MachiAna[c].MachiSum;
        }
    }
    int n = 0, a = 0;
    for (PiCode c : core::kAllTiles) {
        a += c_.ListA[c] != 0;
        if (c_.ListB[c] != 0 && c_.MachiAna[c].MachiSum == most) {
            c_.ListC[c] = c_.ListB[c];
            ++n;
        }
    }
    if (a > 0 && (n == 0 || n > 14)) g_.Scr().ThinkError("CheckMachiAna Error !!");
}

// Returns the first kind in kAllTiles order whose kan leaves the seat ready, or 0. Every copy of
// the kind leaves the hand. KanOpt 1 turns the existing pon into an open kan (KanKind 2), and any
// other option appends a closed kan meld.
PiCode ComThink::CheckKanGoT() {
    for (PiCode c : core::kAllTiles) {
        const int opt = p_.KanOpt[c];
        if (opt == 0) continue;
        PlyInfo copy = p_;
        for (int i = 1; i <= copy.PiSum; ++i) {
            if (copy.TePi[i] == c) copy.TePi[i] = 0;
        }
        Game::SortTePi(copy);
        if (opt == 1) {
            for (int i = 1; i <= copy.MentsCnt; ++i) {
                MentsRec& m = copy.Ments[i];
                if (m.Kind == kMentsPon && m.Pi == c) {
                    m.Kind = kMentsMinkan;
                    m.KanKind = 2;
                }
            }
        } else {
            MentsRec& m = copy.Ments[++copy.MentsCnt];
            m = MentsRec{};
            m.Pi = c;
            m.Kind = kMentsAnkan;
            m.MentsPi.fill(c);
            m.Suit = static_cast<int16_t>(c / 10);
        }
        g_.SetPiMap(copy);
        if (g_.IsTenpai(copy)) return c;
    }
    return 0;
}

// Riichi is only for a closed hand not yet in riichi. Every wait of the discard must allow it
// (ReachOkSum reaches MachiSum), and turns must remain.
bool ComThink::DecReach(PiCode d) {
    if (p_.NakiMentsSum > 0 || p_.Reach != 0) return false;
    const MachiAnaRec& r = c_.MachiAna[d];
    if (r.MachiSum == 0 || r.ReachOkSum < r.MachiSum) return false;
    if (c_.TurnsLeft == 0) return false;
    // On the seat's first discard, with no call made anywhere at the table, riichi is declared
    // before furiten and value are weighed.
    if (g_.Ba.NakiCnt == 0 && p_.MentsCnt == 0 && p_.SuteSum == 0) return true;
    if (r.Furiten) return false;
    const int v = r.Cat13Max;
    const int w = r.MachiSum;
    bool suji = false;
    // suji turns true when any number wait has the tile three away discarded by this seat. Numbers
    // 1-3 look up, 7-9 look down, and 4-6 need both sides.
    for (PiCode c : core::kAllTiles) {
        if (r.MachiFlg[c] == 0 || core::PiAttrTbl[c].IsJi) continue;
        const int n = core::Num(c);
        auto discarded = [&](int t) { return p_.SutePiCnt[t] > 0; };
        if (n <= 3) {
            suji = suji || discarded(c + 3);
        } else if (n >= 7) {
            suji = suji || discarded(c - 3);
        } else {
            suji = suji || (discarded(c - 3) && discarded(c + 3));
        }
    }
    const bool oya = p_.OyaFlg == 1;
    bool wish;
    // By value v: at 0 only the dealer wants riichi; at 1, two or more waits or the dealer; at 2
    // and 3, always; at 4, 6, 9 and 10, three or more waits; at 5 and 7, two or more waits or a
    // suji wait. At 8 or anything higher, never.
    switch (v) {
        case 0:
            wish = oya;
            break;
        case 1:
            wish = w > 1 || oya;
            break;
        case 2:
        case 3:
            wish = true;
            break;
        case 4:
        case 6:
            wish = w > 2;
            break;
        case 5:
        case 7:
            wish = w > 1 || suji;
            break;
        case 9:
        case 10:
            wish = w > 2;
            break;
        default:
            wish = false;
            break;
    }
    // When the table's MinHan is exactly one above Cat1Max, riichi is wanted whenever v exceeds 1.
    if (g_.Ba.MinHan == r.Cat1Max + 1 && v > 1) wish = true;
    // Fewer waits need more turns: with w 2, TurnsLeft must be at least 4, and with w 4, at least
    // 2.
    const int need = w <= 2 ? 3 : w == 3 ? 2 : 1;
    return wish && c_.TurnsLeft > need;
}

}  // namespace quorint
