/*
 * Generates one question by drawing a target from the settings and then trying candidate hands
 * until one is accepted. Each try resets the entry and picks a plan maker. It realises the plan
 * from a full pool, adds dora indicators from what the plan left, and evaluates the win with the
 * rules core. Accept compares the result with the target, and SetCrct derives the answer. After
 * triesPerTarget_ rejections a new target is drawn, up to kMaxTargets.
 */
#include "make_ques_dat.h"

#include "dravelo/model/hand_over.h"
#include "plan_makers.h"

namespace dravelo {

void SetQuesEnvDora(const QuesEnvDat& env, const AgariInSide& used, QuesRng& rng, PiSum& pool,
                    Entry& e) {
    e.Dora.Cnt = {};
    if (!env.Dora) return;
    const int count = used.ReachKind > 0 ? 2 : 1;
    for (int i = 0; i < count; ++i) {
        const PiCode pi = DrawFreeTile(rng, pool, 1);
        // When no tile has a free copy, drawing stops and the indicators already drawn are kept.
        if (pi == 0) return;
        ++e.Dora.Cnt[pi];
        core::DecVal(pool[pi]);
    }
}

std::optional<QuesDat> QuesGenerator::MakeQuesDat(QuesRng& rng) {
    QuesDat q;
    q.Target = SetQuesEnv(env_, rng);
    // Roughly one question in twenty asks for a yakuman; TryHand and Accept read the flag only in
    // kHanFree mode.
    q.ManAsked = RndInt(rng, 20) == 0;
    for (int tries = 0;;) {
        ++q.Tries;
        if (TryHand(rng, q)) return q;
        if (++tries < triesPerTarget_) continue;
        // TargetDraws starts at 1, so at most kMaxTargets targets are tried before giving up.
        if (q.TargetDraws >= kMaxTargets) return std::nullopt;
        q.Target = SetQuesEnv(env_, rng);
        ++q.TargetDraws;
        tries = 0;
    }
}

bool QuesGenerator::TryHand(QuesRng& rng, QuesDat& q) {
    const QuesTarget& t = q.Target;
    Entry& e = q.entry;
    ResetInSide(e.InSide);
    ClearHand(e);
    e.InSide.BaKaze = t.BaKaze;
    e.InSide.ZaKaze = t.ZaKaze;
    e.InSide.OyaFlg = t.ZaKaze == 1;
    e.InSide.Tumiboo = t.Tumiboo;
    e.InSide.ReachKind = t.ReachKind;
    e.InSide.Ippatu = t.Ippatu;
    e.InSide.TkKind = t.TkKind;
    e.InSide.Furikomi = t.Furikomi;
    q.dat = AgariDat{};
    q.dat.AgariKind = t.AgariKind;
    q.dat.ZaKaze = t.ZaKaze;
    q.dat.FuriZaKaze = static_cast<int16_t>(DiscarderSeat(t.ZaKaze, t.Furikomi));

    PiSum pool = FullPiSum();
    q.Flags = YakuFlg{};
    bool planned;
    // Seven pairs is tried one time in twenty, and only when the target allows at most four han.
    if (RndInt(rng, 20) == 0 && t.HanHi <= 4) {
        planned = MakeQuesChiitoi(rng, pool, q.Plan);
    } else if (env_.HanMode == kHanEasy) {
        planned = MakeQuesYakuNml4(rng, t, pool, q.Plan);
    } else if (env_.HanMode == kHanFree && q.ManAsked) {
        planned = MakeQuesYakuMan(rng, pool, q.Plan);
    } else {
        MakeQuesYakuNml(rng, t, q.Plan, q.Flags);
        planned = true;
    }
    if (!planned || !SetQuesDat(q.Plan, pool, e)) return false;

    RebuildTPiList(e);
    q.used = SetInSide(e.InSide, e.Mt, q.dat);
    SetQuesEnvDora(env_, q.used, rng, pool, e);
    RebuildDoraList(e);
    CalcRest(e);

    // The winning tile is any kind present in the closed counts.
    q.dat.AgariPi = DrawTile(rng, [&](PiCode c) { return e.TPi.Cnt[c] > 0; });
    q.sit = MakeAgariSit(e, q.dat, q.used, beginner_, RuleFlags{});
    if (ev_.CheckAgari(q.sit) != 0) return false;
    q.Nml = ev_.NmlCand[0];
    q.Man = ev_.ManCand[0];
    q.Summary = ev_.Summary;
    if (!Accept(q)) return false;
    q.Crct = SetCrct(q.Summary, q.Nml, q.Man,
                     {t.AgariKind, e.InSide.OyaFlg, t.Tumiboo, env_.KihonhuMode});
    return true;
}

bool QuesGenerator::Accept(const QuesDat& q) const {
    const QuesTarget& t = q.Target;
    if (q.Summary.Kind == kAnsYakuman) {
        return env_.HanMode == kHanFree && (q.ManAsked || q.used.TkKind == core::kTkFirstTurn);
    }
    const int han = q.Nml.HanTotal;
    if (han < t.HanLo || han > t.HanHi) return false;
    if (env_.HanMode == kHanFree) return true;
    return q.Nml.Kihonhu >= t.HuLo && q.Nml.Kihonhu <= t.HuHi;
}

}  // namespace dravelo
