// May a seat win: on a discard (or a robbed kan), on its own draw.
#include "game.h"
#include "seat.h"

namespace quorint {

// Builds the concealed counts the win would have. For ron the claimed tile is added, since p does
// not hold it; for tsumo the drawn tile is already counted. A hand that fails the shape screen
// returns NoAgari without calling the evaluator.
WinEval Game::Evaluate(const PlyInfo& p, const core::AgariReq& req) const {
    core::PiMap te;
    for (int c = 1; c <= core::kMaxCode; ++c) te[c] = p.PiMap[c].Te;
    int sum = p.PiSum;
    if (req.AgariKind == core::kFourRon) {
        ++te[req.AgariPi];
        ++sum;
    }
    // Siisanputoo is offered only on a tsumo, with no call anywhere at the table and no discard
    // yet by this seat.
    const bool siisan = Rule(kRuleSiisanputoo) == 1 && req.AgariKind == core::kFourTumo &&
                        Ba.NakiCnt == 0 && p.SuteSum == 0;
    if (!MaybeAgariShape(te, sum, siisan)) return NoAgari();
    return EvalWin(eval_, MakeAgariPly(p), MakeAgariBa(Ba, Set), req);
}

int Game::CheckActRon(int h, PiCode tyanPi, int tyanFrom, bool asComputer) {
    const PlyInfo& p = Ply[h];
    core::AgariReq req;
    req.AgariHNo = static_cast<int16_t>(h);
    req.AgariKind = core::kFourRon;
    // A nonzero tyanPi is a kan being robbed from seat tyanFrom; otherwise the tile is the discard
    // now offered in Queri.
    if (tyanPi != 0) {
        req.AgariPi = tyanPi;
        req.FuriHNo = static_cast<int16_t>(tyanFrom);
        req.TyanFlg = 1;
    } else {
        req.AgariPi = Queri.SutePi;
        req.FuriHNo = Queri.SuteHNo;
    }
    // When the seat's All count for the tile is already four, no fifth copy can be won.
    if (p.PiMap[req.AgariPi].All >= 4) return 0;
    const WinEval e = Evaluate(p, req);
    const bool sakiduke = Rule(kRuleSakiduke) == 1;
    if (!sakiduke && e.AtoFlg == 1 && e.NakiFanCnt >= e.HanKey()) return 0;
    if (e.HanKey() < Ba.MinHan) return 0;
    const MachiInfo m = CalMachiInfo(p, 1);
    // Without sakiduke, the ron is refused unless CalMachiInfo's MinHanSum equals its MachiSum for
    // this hand.
    if (!sakiduke && m.MinHanSum != m.MachiSum) return 0;
    // Furiten: own discards, and every discard since the riichi or since the own
    // last discard. A robbed kan counts the last discard too.
    core::PiMap cnt = p.SutePiCnt;
    // The history is 1-based. E.g. own last discard at 10 and SuteCnt 14: a plain ron counts
    // 11..13 and leaves out the offered discard 14, while a robbed kan counts 14 too.
    const int first = p.Reach == 2 ? p.ReachSuteCnt : p.LastSuteIdx + 1;
    const int last = tyanPi != 0 ? Ba.SuteCnt : Ba.SuteCnt - 1;
    for (int i = std::max(first, 1); i <= last; ++i) ++cnt[Ba.SuteHist[i]];
    for (PiCode c : core::kAllTiles) {
        if (m.MachiFlg[c] == 1 && cnt[c] > 0) return 0;
    }
    if (p.TyanFuriten == 1) return 0;
    if ((h != 1 || asComputer) && e.Sums[7] == 1 && p.OyaFlg == 0 && Ba.ReachCnt == 0) return 0;
    return 1;
}

int Game::CheckActTumo(int h) {
    const PlyInfo& p = Ply[h];
    // Only on the seat's turn to discard, with a drawn tile in hand.
    if (p.SuteFlg != 1 || p.TumoPi == 0) return 0;
    core::AgariReq req;
    req.AgariHNo = static_cast<int16_t>(h);
    req.AgariKind = core::kFourTumo;
    req.AgariPi = p.TumoPi;
    const WinEval e = Evaluate(p, req);
    const bool sakiduke = Rule(kRuleSakiduke) == 1;
    if (!sakiduke && e.AtoFlg == 1 && e.NakiFanCnt >= e.HanKey()) return 0;
    if (e.HanKey() < Ba.MinHan) return 0;
    if (!sakiduke) {
        // Without sakiduke the check runs on a copy made to look like the hand before the draw.
        // The drawn tile's slot is zeroed, the turn flag cleared, and the copy re-sorted with its
        // counts rebuilt, so CalMachiInfo sees the waits of the ready hand.
        PlyInfo copy = p;
        const int pos = FindPi(copy, p.TumoPi);
        copy.TePi[pos] = 0;
        copy.SuteFlg = 0;
        SortTePi(copy);
        SetPiMap(copy);
        const MachiInfo m = CalMachiInfo(copy, 2);
        if (m.MinHanSum != m.MachiSum) return 0;
    }
    return 1;
}

}  // namespace quorint
