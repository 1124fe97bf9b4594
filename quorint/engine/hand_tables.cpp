// The per-player tables: tile map, call options, kan options and wait analysis.
#include "game.h"
#include "seat.h"

namespace quorint {

// Only the seat number, name and score survive the reset; every other field returns to its
// default. The name is moved out and back so it is not lost when p is overwritten.
void ResetPlyHand(PlyInfo& p) {
    const int16_t hno = p.HNo;
    std::string name = std::move(p.Name);
    const int32_t score = p.Score;
    p = PlyInfo{};
    p.HNo = hno;
    p.Name = std::move(name);
    p.Score = score;
}

// Rebuilt from zero on each call. Concealed tiles add to All and Te. A chii adds one to each of
// Pi-1, Pi and Pi+1 as Ments, Open and All. A pon adds 3 and a kan 4 to Pi, and only a closed kan
// stays out of Open. A pon of 15 plus one 15 in hand gives All 4, Te 1, Ments 3, Open 3.
void Game::SetPiMap(PlyInfo& p) const {
    for (auto& e : p.PiMap) e = PiCount{};
    for (int i = 1; i <= p.PiSum; ++i) {
        PiCount& e = p.PiMap[p.TePi[i]];
        ++e.All;
        ++e.Te;
    }
    for (int i = 1; i <= p.MentsCnt; ++i) {
        const MentsRec& m = p.Ments[i];
        if (m.Kind == kMentsChii) {
            for (int t = m.Pi - 1; t <= m.Pi + 1; ++t) {
                PiCount& e = p.PiMap[t];
                ++e.Ments;
                ++e.Open;
                ++e.All;
            }
            continue;
        }
        PiCount& e = p.PiMap[m.Pi];
        const int n = m.Kind == kMentsPon ? 3 : 4;
        e.Ments = static_cast<int16_t>(e.Ments + n);
        e.All = static_cast<int16_t>(e.All + n);
        if (m.Kind != kMentsAnkan) e.Open = static_cast<int16_t>(e.Open + n);
    }
}

// No call options at all once riichi is declared or in force. Chii kind 1 needs the two tiles
// above, 2 the tiles on both sides, 3 the two below. Holding 14, 15 and 17 against a discard of 16
// sets kinds 2 and 3, ChiiCnt 2, and ChiiKind 3, the last one found.
void Game::SetNakiOpt(PlyInfo& p) {
    for (auto& e : p.NakiOpt) e = NakiOptEntry{};
    if (p.Reach >= 1) return;
    // Codes outside 1..kMaxCode count as zero held.
    auto te = [&](int c) { return c >= 1 && c <= core::kMaxCode ? p.PiMap[c].Te : 0; };
    for (int s = 1; s <= 3; ++s) {
        for (int n = 1; n <= 9; ++n) {
            const int c = s * 10 + n;
            NakiOptEntry& e = p.NakiOpt[c];
            auto set = [&](int kind) {
                e.ChiiOk[kind] = 1;
                e.ChiiKind = static_cast<int16_t>(kind);
                ++e.ChiiCnt;
                ++e.OptCnt;
            };
            if (n <= 7 && te(c + 1) > 0 && te(c + 2) > 0) set(1);
            if (n >= 2 && n <= 8 && te(c - 1) > 0 && te(c + 1) > 0) set(2);
            if (n >= 3 && te(c - 2) > 0 && te(c - 1) > 0) set(3);
        }
    }
    for (PiCode c : core::kAllTiles) {
        NakiOptEntry& e = p.NakiOpt[c];
        // Two concealed copies allow pon and three allow kan, so a triplet sets both and adds 2 to
        // OptCnt.
        if (p.PiMap[c].Te > 1) {
            e.PonOk = 1;
            ++e.OptCnt;
        }
        if (p.PiMap[c].Te > 2) {
            e.KanOk = 1;
            ++e.OptCnt;
        }
    }
    // Seat 1's choices come from the menu in QueriAct; every other seat takes its ComInfo wishes
    // here.
    if (p.HNo != 1) ApplyWishes(p);
}

// A pon wish marks pon against every discarding seat. A chii wish marks only NextHNo(HNo, 4), the
// seat before this one, and overwrites ChiiKind with the wished kind, provided that kind was found
// possible.
void Game::ApplyWishes(PlyInfo& p) {
    const ComInfo& ci = Com[p.HNo];
    const int prev = NextHNo(p.HNo, 4);
    for (PiCode c : core::kAllTiles) {
        NakiOptEntry& e = p.NakiOpt[c];
        if (ci.PonWish[c] == 1 && e.PonOk == 1) e.Decide.fill(kDecPon);
        const int k = ci.ChiiWish[c];
        if (k >= 1 && k <= 3 && e.ChiiOk[k] == 1) {
            e.Decide[prev] = kDecChii;
            e.ChiiKind = static_cast<int16_t>(k);
        }
    }
}

// No kan options when the wall is empty, nor while riichi is only declared. Without riichi, four
// concealed copies give a closed kan (4) and a pon with its fourth tile in hand gives an added kan
// (1). Under riichi in force only the drawn tile can be closed, and only if doing so leaves the
// ron waits unchanged.
void Game::SetKanOpt(PlyInfo& p) {
    p.KanOpt.fill(0);
    p.KanOptSum = 0;
    if (Ba.RestPiSum == 0) return;
    if (p.Reach == 0) {
        for (PiCode c : core::kAllTiles) {
            if (p.PiMap[c].Te == 4) p.KanOpt[c] = 4;
        }
        for (int i = 1; i <= p.MentsCnt; ++i) {
            const MentsRec& m = p.Ments[i];
            if (m.Kind == kMentsPon && p.PiMap[m.Pi].Te == 1) p.KanOpt[m.Pi] = 1;
        }
    } else if (p.Reach == 2) {
        const PiCode t = p.TumoPi;
        if (t != 0 && p.PiMap[t].Te == 4) {
            PlyInfo before = p;
            // The hand before the draw: one copy of the drawn tile is removed.
            before.TePi[FindPi(before, t)] = 0;
            SortTePi(before);
            SetPiMap(before);
            PlyInfo after = p;
            for (int i = 1; i <= after.PiSum; ++i) {
                if (after.TePi[i] == t) after.TePi[i] = 0;
            }
            SortTePi(after);
            MentsRec& m = after.Ments[++after.MentsCnt];
            m = MentsRec{};
            m.Pi = t;
            m.Kind = kMentsAnkan;
            m.MentsPi.fill(t);
            m.Suit = static_cast<int16_t>(t / 10);
            ++after.KanSum;
            SetPiMap(after);
            // The whole MachiFlg tables are compared, so gaining or losing any wait tile forbids
            // the kan.
            const MachiInfo a = CalMachiInfo(before, 1);
            const MachiInfo b = CalMachiInfo(after, 1);
            if (a.MachiFlg == b.MachiFlg) p.KanOpt[t] = 4;
        }
    }
    // Counts tile codes that have an option, not the ways to call them.
    for (PiCode c : core::kAllTiles)
        p.KanOptSum = static_cast<int16_t>(p.KanOptSum + (p.KanOpt[c] > 0));
}

// Mode 1 scores each wait as a ron from the next seat. Mode 2 scores it as a tsumo, adding the
// tile to the evaluator counts and removing it afterwards so each wait sees the same hand.
// Siisanputoo shapes count only in mode 2, in the first go-around, with the rule on.
MachiInfo Game::CalMachiInfo(const PlyInfo& p, int mode) const {
    MachiInfo m;
    core::PiMap te;
    for (int c = 1; c <= core::kMaxCode; ++c) te[c] = p.PiMap[c].Te;
    const bool siisan =
        Rule(kRuleSiisanputoo) == 1 && mode == 2 && Ba.NakiCnt == 0 && p.SuteSum == 0;
    const uint64_t waits = AgariShapeWaits(te, p.PiSum, siisan);
    // Most hands wait on nothing: no evaluator input is built for them.
    if (waits == 0) return m;
    core::AgariPly ap = MakeAgariPly(p);
    const core::AgariBa bb = MakeAgariBa(Ba, Set);
    const bool noNaki = Ba.NakiCnt == 0 && p.SuteSum == 0;
    for (PiCode c : core::kAllTiles) {
        // Waits whose four copies are already in this hand or its melds are skipped.
        if (p.PiMap[c].All >= 4 || (waits >> c & 1) == 0) continue;
        core::AgariReq req;
        req.AgariHNo = p.HNo;
        req.AgariPi = c;
        WinEval e;
        if (mode == 1) {
            req.AgariKind = core::kFourRon;
            req.FuriHNo = static_cast<int16_t>(NextHNo(p.HNo, 4));
            e = EvalWin(eval_, ap, bb, req);
        } else {
            req.AgariKind = core::kFourTumo;
            ++ap.PiMapTe[c];
            ++ap.PiMapAll[c];
            e = EvalWin(eval_, ap, bb, req);
            --ap.PiMapTe[c];
            --ap.PiMapAll[c];
        }
        // A negative ResKind is no win. ResKind 0 is a winning shape with no yaku; it still counts
        // toward riichi when there are no open melds and either MinHan is 1 or it is the first
        // go-around.
        if (e.ResKind < 0) continue;
        ++m.MachiSum;
        if (e.ResKind == 0) {
            ++m.NoYakuSum;
            if (p.NakiMentsSum == 0 && (Ba.MinHan == 1 || noNaki)) ++m.ReachOkSum;
        } else {
            if (e.Sums[1] > 0) ++m.Han1Sum;
            if (e.Sums[2] > 0) ++m.Han2Sum;
            if (e.HanKey() > 0) ++m.HanSum;
            if (e.HanKey() >= Ba.MinHan) ++m.MinHanSum;
            if (p.NakiMentsSum == 0 && (Ba.MinHan == 1 || e.Sums[1] > 0 || noNaki)) ++m.ReachOkSum;
        }
        m.MachiFlg[c] = 1;
        // Per the MachiInfo comments, Sums[1] is category 1, Sums[6] categories 1 and 3, Sums[5]
        // categories 1 and 2, and Sums[7] all four.
        m.Cat1.Val[c] = e.Sums[1];
        m.Cat13.Val[c] = e.Sums[6];
        m.HanKey.Val[c] = e.Sums[5];
        m.All.Val[c] = e.Sums[7];
        // Any wait this seat has already discarded makes the hand furiten.
        if (p.SutePiCnt[c] > 0) m.Furiten = 1;
    }
    // MaxMin ignores zero and negative values, so waits worth nothing are left out of the maximum
    // and minimum.
    m.Cat1.Sum = MaxMin(m.Cat1.Val);
    m.Cat13.Sum = MaxMin(m.Cat13.Val);
    m.HanKey.Sum = MaxMin(m.HanKey.Val);
    m.All.Sum = MaxMin(m.All.Val);
    return m;
}

// Shape only, with no yaku or furiten check; a hand whose only waits are tiles it holds all four
// copies of is not tenpai.
bool Game::IsTenpai(const PlyInfo& p) const {
    core::PiMap te;
    for (int c = 1; c <= core::kMaxCode; ++c) te[c] = p.PiMap[c].Te;
    const uint64_t waits = AgariShapeWaits(te, p.PiSum, false);
    for (PiCode c : core::kAllTiles) {
        if (p.PiMap[c].All < 4 && (waits >> c & 1) != 0) return true;
    }
    return false;
}

}  // namespace quorint
