/*
 * Builds plans for the feature-driven modes in two passes. SetMakeMt writes the target features
 * into a fresh plan, either as constraints (suit, tile class, honours allowed) or as fixed groups.
 * DetMakeMt then fills every entry still without a tile at random within those constraints, and
 * adds kans and open groups. A later feature overwrites an earlier one on the same entries, and
 * nothing here checks the pool; SetQuesDat does that.
 */
#include "plan_makers.h"

#include <algorithm>
#include <array>

namespace dravelo {
namespace {

void SetRun(MtPlanEntry& m, int suit, int num) {
    m.Kind = kPlanRun;
    m.Suit = static_cast<int16_t>(suit);
    m.Num = static_cast<int16_t>(num);
    m.Pi = SuitTile(suit, num);
}

void SetTriplet(MtPlanEntry& m, int suit, int num) {
    m.Kind = kPlanTriplet;
    m.Suit = static_cast<int16_t>(suit);
    m.Num = static_cast<int16_t>(num);
    m.Pi = SuitTile(suit, num);
}

// Middle number of a run that keeps to the entry's tile class.
int RunNum(QuesRng& rng, int atri) {
    // The run is given by its middle number. Simples give 3 to 7, so the run never reaches 1 or 9.
    // The terminal class gives 2 or 8, so the run always holds a 1 or a 9.
    if (atri == kAtriSimple) return RndRange(rng, 3, 7);
    if (atri == kAtriTerminal) return OneOf(rng, {2, 8});
    return RndRange(rng, 2, 8);
}

int TripletNum(QuesRng& rng, int atri) {
    // Triplet numbers are 2 to 8 for simples, 1 or 9 for terminals, and any number otherwise.
    if (atri == kAtriSimple) return RndRange(rng, 2, 8);
    if (atri == kAtriTerminal) return OneOf(rng, {1, 9});
    return RndRange(rng, 1, 9);
}

void ForAll(QuesPlan& plan, auto&& f) {
    for (MtPlanEntry& m : plan.MtPlan) f(m);
}

}  // namespace

void SetMakeMt(QuesRng& rng, const YakuFlg& flags, QuesPlan& plan) {
    plan = QuesPlan{};
    auto& mt = plan.MtPlan;
    if (flags[kFeatHoniti]) {
        const int s = RndRange(rng, 1, 3);
        ForAll(plan, [&](MtPlanEntry& m) {
            m.Suit = static_cast<int16_t>(s);
            m.JiFlg = 1;
        });
    }
    if (flags[kFeatTinitu]) {
        const int s = RndRange(rng, 1, 3);
        ForAll(plan, [&](MtPlanEntry& m) { m.Suit = static_cast<int16_t>(s); });
    }
    if (flags[kFeatTanyao]) ForAll(plan, [](MtPlanEntry& m) { m.Atri = kAtriSimple; });
    if (flags[kFeatTyanta]) {
        ForAll(plan, [](MtPlanEntry& m) {
            m.Atri = kAtriTerminal;
            m.JiFlg = 1;
        });
    }
    if (flags[kFeatJuntyan]) ForAll(plan, [](MtPlanEntry& m) { m.Atri = kAtriTerminal; });
    if (flags[kFeatIttuu]) {
        const int s = RndRange(rng, 1, 3);
        // Groups 1 to 3 become runs centred on 2, 5 and 8, covering 1 to 9. They use the suit
        // already fixed, or else a freshly drawn one.
        for (int i = 1; i <= 3; ++i) SetRun(mt[i], mt[i].Suit ? mt[i].Suit : s, 3 * i - 1);
    }
    if (flags[kFeatSanDoujun]) {
        const int n = RunNum(rng, mt[1].Atri);
        // Groups 1 to 3 use suits 1, 2 and 3 with one shared middle number, chosen by group 1's
        // tile class.
        for (int i = 1; i <= 3; ++i) SetRun(mt[i], i, n);
    }
    if (flags[kFeatSanDoukou]) {
        const int n = TripletNum(rng, mt[1].Atri);
        for (int i = 1; i <= 3; ++i) SetTriplet(mt[i], i, n);
    }
    if (flags[kFeatSyousangen]) {
        std::array<PiCode, 3> dragons = {core::kHaku, core::kHatu, core::kTyun};
        // The shuffle varies which dragon is the pair; Suit and Num are cleared because these
        // entries are honours.
        std::shuffle(dragons.begin(), dragons.end(), rng);
        for (int i = 0; i <= 2; ++i) {
            mt[i].Pi = dragons[i];
            mt[i].Suit = 0;
            mt[i].Num = 0;
        }
        mt[0].Kind = kPlanPair;
        mt[1].Kind = mt[2].Kind = kPlanTriplet;
    }
    if (flags[kFeatRyanpeikou]) {
        for (int i : {1, 3}) {
            const int n = RunNum(rng, mt[i].Atri);
            SetRun(mt[i], mt[i].Suit ? mt[i].Suit : RndRange(rng, 1, 3), n);
            // Run 1 is copied into entry 2 and run 3 into entry 4, giving two identical pairs of
            // runs.
            mt[i + 1] = mt[i];
        }
    }
    int runs = 0, triplets = 0;
    for (int i = 1; i <= 4; ++i) {
        runs += mt[i].Kind == kPlanRun;
        triplets += mt[i].Kind == kPlanTriplet;
    }
    // With no triplet planned, all four groups become runs one time in five; likewise all become
    // triplets when no run is planned. If every group is still free, both can fire and the
    // triplets win.
    if (triplets == 0 && RndInt(rng, 5) == 0) {
        for (int i = 1; i <= 4; ++i) mt[i].Kind = kPlanRun;
    }
    if (runs == 0 && RndInt(rng, 5) == 0) {
        for (int i = 1; i <= 4; ++i) mt[i].Kind = kPlanTriplet;
    }
}

void DetMakeMt(QuesRng& rng, const QuesTarget& t, QuesPlan& plan) {
    auto& mt = plan.MtPlan;
    MtPlanEntry& pair = mt[0];
    if (pair.Pi == 0) {
        const bool plain = pair.Suit == 0 && pair.Atri == 0 && pair.Kind == kPlanFree;
        // An unconstrained pair becomes an honour one time in four; a pair that allows honours
        // does so one time in three.
        if ((plain && RndInt(rng, 4) == 0) || (pair.JiFlg && RndInt(rng, 3) == 0)) {
            pair.Pi = static_cast<PiCode>(
                t.BaKaze == t.ZaKaze && RndInt(rng, 3) == 0 ? t.BaKaze : RndRange(rng, 1, 7));
            pair.Suit = 0;
        } else {
            if (pair.Suit == 0) pair.Suit = static_cast<int16_t>(RndRange(rng, 1, 3));
            pair.Num = static_cast<int16_t>(TripletNum(rng, pair.Atri));
            pair.Pi = SuitTile(pair.Suit, pair.Num);
        }
    }
    pair.Kind = kPlanPair;

    for (int i = 1; i <= 4; ++i) {
        MtPlanEntry& m = mt[i];
        if (m.Pi != 0) continue;
        const bool plain = m.Kind == kPlanFree && m.Suit == 0 && m.Atri == 0;
        if ((plain && RndInt(rng, 5) == 0) || (m.JiFlg && RndInt(rng, 3) == 0)) {
            m.Kind = kPlanTriplet;
            m.Suit = 0;
            m.Pi = static_cast<PiCode>(RndRange(rng, 1, 7));
            continue;
        }
        if (m.Kind == kPlanFree) {
            // A free group becomes a run two times in three.
            m.Kind = static_cast<int16_t>(OneOf(rng, {kPlanRun, kPlanRun, kPlanTriplet}));
        }
        if (m.Suit == 0) m.Suit = static_cast<int16_t>(RndRange(rng, 1, 3));
        m.Num = static_cast<int16_t>(m.Kind == kPlanRun ? RunNum(rng, m.Atri)
                                                        : TripletNum(rng, m.Atri));
        m.Pi = SuitTile(m.Suit, m.Num);
    }

    // One time in three, each triplet then has a one-in-three chance of becoming a kan.
    if (RndInt(rng, 3) == 0) {
        for (int i = 1; i <= 4; ++i) {
            if (mt[i].Kind == kPlanTriplet && RndInt(rng, 3) == 0) mt[i].KanFlg = 1;
        }
    }
    // Half the time groups may be opened: runs one time in four, triplets and kans one time in
    // two.
    if (RndInt(rng, 2) == 0) {
        for (int i = 1; i <= 4; ++i) {
            const int odds = mt[i].Kind == kPlanRun ? 4 : 2;
            mt[i].NakiFlg = RndInt(rng, odds) == 0;
        }
    }
}

void MakeQuesYakuNml(QuesRng& rng, const QuesTarget& t, QuesPlan& plan, YakuFlg& flags) {
    flags = SetSetYakuFlg(rng);
    SetMakeMt(rng, flags, plan);
    DetMakeMt(rng, t, plan);
}

}  // namespace dravelo
