// The thinking of one computer seat for one decision.
#pragma once

#include "game.h"

namespace quorint {

class ComThink {
  public:
    ComThink(Game& g, int h) : g_(g), h_(h), p_(g.Ply[h]), c_(g.Com[h]) {}

    // Analysis (com_eval.cpp).
    void BuildView();
    void SetReachOpp();
    void EvalHonours();
    void EvalSuits();
    void CountSets();  // MentsSum
    void GroupWishes(int group);

    // Safety (com_safety.cpp).
    void CalSafePiLevelR();
    void CalEasyPiLevel();
    PiCode Defence();
    PiCode DetSafePiT();
    PiCode DetEasyPi();

    // Ready path (com_ready.cpp).
    void CheckMachiAna();
    PiCode CheckKanGoT();
    bool DecReach(PiCode d);

    // Target strategies (com_targets.cpp): a discard or a kan, or nothing.
    struct Choice {
        PiCode SutePi = 0;
        PiCode KanPi = 0;
        int16_t KanKind = 0;  // 1 closed, 3 added
        bool Any() const { return SutePi != 0 || KanPi != 0; }
    };
    Choice RunTarget(int t, int kind);

    Game& g_;
    const int h_;
    PlyInfo& p_;
    ComInfo& c_;

  private:
    void ValueSuit(int s, const SuitDecomp& d, bool best);
    int SafeBase(int c, int opp, bool riichi) const;
    bool Genbutsu(int c, int opp) const;

    // Target helpers.
    int ScoreHeld(int c, int single, int pair, int three, bool needRest) const;
    Choice Decide(int t, int kind, const Dim<int16_t, core::kMaxCode>& mine,
                  const Dim<int16_t, core::kMaxCode>& need,
                  const Dim<int16_t, core::kMaxCode>& unneeded, bool lowKeep, bool quietIfNone);
    bool SuitMeldsTerminal() const;
    bool SuitMeldsTerminalOrEndRun() const;
    int PickRandom(const Dim<int16_t, core::kMaxCode>& a);
};

}  // namespace quorint
