// CheckAgari: every reading of a fourteen-tile hand, its yaku, fu and points, and the
// choice of one. One implementation serves the calculator and the two-player game.
#pragma once

#include "agari_result.h"
#include "agari_sit.h"

namespace core {

// The rule differences between the calculator's and the two-player game's evaluation.
struct EvalVariant {
    Program program = Program::Calculator;  // whose yaku ids the results use
    // Declared melds in slots 1..MtSum (two-player) rather than 5 - i (calculator).
    bool meldsFromSlot1 = false;
    // 国士無双 is skipped on an open hand only (two-player), or with any meld (calculator).
    bool kokusiOpenOnly = false;
    // Three identical runs count for 一盃口 only while the special yaku are off.
    bool iipeikouNeedsSpOff = false;
    // Base points of one yakuman.
    int32_t manUnit = 8000;

    static EvalVariant Calculator() { return {}; }
    static EvalVariant TwoPlayer() { return {Program::TwoPlayer, true, true, true, 2000}; }
};

class AgariEvaluator {
  public:
    explicit AgariEvaluator(EvalVariant v = EvalVariant::Calculator()) : v_(v) {}

    // 0 when the hand wins, 1 when it does not. Results stay until the next call.
    int CheckAgari(const AgariSit& sit);

    const YakuNmlRes& ChosenNml() const { return NmlCand[0]; }
    const YakuManRes& ChosenMan() const { return ManCand[0]; }
    const EvalVariant& variant() const { return v_; }

    // Slot 0 holds the chosen candidate, slots 1..Sum the candidates in the order found.
    DimRange<YakuNmlRes, 0, kCandMax> NmlCand;
    DimRange<YakuManRes, 0, kCandMax> ManCand;
    int NmlCandSum = 0;
    int ManCandSum = 0;
    AgariSummary Summary;

  private:
    void SearchMents(int slot, bool pairTaken);
    void CheckKokusi();
    void CheckChiitoi();
    void DetectYakuNml();
    void DetectYakuMan();
    void CheckFirstTurnYakuman(Dim<int16_t, kManIds>& flags) const;
    void CheckTuuRou(Dim<int16_t, kManIds>& flags) const;
    void CheckMenzen(YakuNmlRes& c) const;
    void CheckTanyao(YakuNmlRes& c) const;
    void CheckHoniti(YakuNmlRes& c) const;
    void CheckReachDora(YakuNmlRes& c) const;
    void CalKihonhu(YakuNmlRes& c) const;
    void SetPinhuKihonhu(YakuNmlRes& c) const;
    void CalPoints(YakuNmlRes& c) const;
    void CalManScore(YakuManRes& c) const;
    void SetAgariPosMan(MentsSets& sets) const;
    void SetHan(YakuNmlRes& c, Yaku y, int han) const;
    int Han(const YakuNmlRes& c, Yaku y) const;
    void SetMan(Dim<int16_t, kManIds>& flags, YakuMan y) const;
    YakuNmlRes& NewNmlCand();
    YakuManRes& NewManCand();
    void SelectNmlCand();
    void SelectManCand();

    EvalVariant v_;
    const AgariSit* sit_ = nullptr;
    PiMapTotal tot_;
    MentsSets sets_;
    MentsStat stat_;
    bool kokusi_ = false;
    int mtSum_ = 0;         // declared melds, clamped to 0..4
    int16_t doraSum_ = 0;   // the same for every reading
    uint64_t present_ = 0;  // bit per code of the tiles in the hand
    // The search's working counts and their bit per code above zero, taken and put back.
    PiMap left_;
    uint64_t leftBits_ = 0;
};

// SetPiMapTotal: total counts and presence flags of the concealed tiles and melds;
// handPresent is the bit per code of the concealed tiles, known already.
void SetPiMapTotal(const AgariSit& sit, uint64_t handPresent, PiMapTotal& out);
// DoraCount: indicators of the list that point at this tile.
int DoraCount(const AgariSit& sit, PiCode tile);

}  // namespace core
