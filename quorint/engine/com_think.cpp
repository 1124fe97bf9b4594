// Computer players: one decision on the seat's turn.
#include "com_think.h"

#include <memory>

namespace quorint {

// Restores the seat's record to its defaults, targets included.
void Game::ResetComInfo(int h) {
    Com[h] = ComInfo{};
}

namespace {
// Targets are tried in this order, and the first that yields a choice decides.
constexpr int kTargetOrder[] = {kKokusi, kTinrou, kTuuii,  kSyousuu, kSyousan,
                                kHonrou, kHoniti, kToitoi, kTyanta,  kTiitoi};
}  // namespace

ThinkResult Game::PlyThink(int h, int kind) {
    screen_.WaitMark();
    ComInfo& ci = Com[h];
    // Everything but the targets is rebuilt at every decision.
    const Dim<int16_t, kTargetCnt> target = ci.Target;
    // Remade in place: assigning a temporary clears one record and then copies it.
    std::destroy_at(&ci);
    std::construct_at(&ci);
    ci.Target = target;
    // One turn per four tiles left: 70 tiles in the wall give 17.
    ci.TurnsLeft = static_cast<int16_t>(Ba.RestPiSum / 4);

    ComThink t(*this, h);
    // View is built first because the safety and target code read it, and CheckMachiAna fills the
    // lists that pick the path below.
    t.BuildView();
    t.EvalHonours();
    t.EvalSuits();
    t.CountSets();
    t.SetReachOpp();
    t.CheckMachiAna();

    bool anyList = false;
    for (PiCode c : core::kAllTiles) anyList = anyList || ci.ListA[c] != 0;
    bool pursued = false;
    for (int i = 1; i <= kTargetCnt; ++i) pursued = pursued || ci.Target[i] != 0;

    ThinkResult r;
    const PlyInfo& p = Ply[h];
    // No discard leaves a wait, so the hand is still being shaped.
    if (!anyList) {
        ci.TenpaiMode = 0;
        // On a self-draw, with no target and a hand not far from ready, the first IsYao kind with
        // a kan option is taken: KanOpt 1 as kind 3, any other as kind 1.
        if (kind == kActSuteTumo && !pursued && !ci.Far) {
            for (PiCode c : core::kAllTiles) {
                if (p.KanOpt[c] == 0 || !core::PiAttrTbl[c].IsYao) continue;
                r.KanPi = c;
                r.KanKind = static_cast<int16_t>(p.KanOpt[c] == 1 ? 3 : 1);
                break;
            }
        }
        if (r.KanPi == 0) {
            r.SutePi = ci.DefaultSute;
            if (ci.ReachOpp[0] > 0) {
                t.CalSafePiLevelR();
                const PiCode d = t.Defence();
                // Defence returns 0 when nothing fits, which leaves DefaultSute, and a target that
                // yields a choice overrides either.
                if (d != 0) r.SutePi = d;
            }
            for (int tg : kTargetOrder) {
                const ComThink::Choice ch = t.RunTarget(tg, kind);
                if (!ch.Any()) continue;
                if (ch.KanPi != 0) {
                    r.KanPi = ch.KanPi;
                    r.KanKind = ch.KanKind;
                } else {
                    r.SutePi = ch.SutePi;
                }
                break;
            }
        }
    } else {
        ci.TenpaiMode = 1;
        if (kind == kActSuteTumo) {
            const PiCode k = t.CheckKanGoT();
            if (k != 0) {
                r.KanPi = k;
                r.KanKind = static_cast<int16_t>(p.KanOpt[k] == 1 ? 3 : 1);
            }
        }
        if (r.KanPi == 0) {
            bool targetNow = false;
            for (int i = 1; i <= kTargetCnt; ++i) targetNow = targetNow || ci.Target[i] != 0;
            // Ready with no target: against riichi the safest waiting discard goes, otherwise the
            // one easiest to let go.
            if (!targetNow && ci.ReachOpp[0] > 0) {
                t.CalSafePiLevelR();
                r.SutePi = t.DetSafePiT();
            } else {
                t.CalEasyPiLevel();
                r.SutePi = t.DetEasyPi();
            }
            // Riichi is decided only for a discard that was found.
            if (r.SutePi != 0) r.ReachFlg = t.DecReach(r.SutePi) ? 1 : 0;
        }
    }

    if (r.KanPi != 0) {
        // The balloon holds longer than the turn's minimum.
        screen_.DispSerifu(h, 3);
        Wait(1, true);
        screen_.DispSerifu(h, 0);
        return r;
    }
    // A missing or unheld discard falls back to the last tile of the hand, without riichi.
    if (r.SutePi == 0 || FindPi(p, r.SutePi) == 0) {
        screen_.ThinkError("PlyThink[NoTen]() Error !!");
        r.SutePi = p.TePi[p.PiSum];
        r.ReachFlg = 0;
    }
    WaitSinceMark(0.3);  // the turn lasts at least this long, thinking included
    return r;
}

}  // namespace quorint
