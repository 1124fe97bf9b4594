// The COM's decisions on its own turn: the discard, riichi, and which of the
// opponent's next discards it will call. One instance per thinking side.
#pragma once

#include <random>

#include "evaluation.h"
#include "hand.h"
#include "records.h"

namespace saplomu {

enum Plan { kPlanFlush = 1, kPlanOutside = 2, kPlanToitoi = 3, kPlanChiitoi = 4 };
// Call table entries: chii with the discard as lowest, middle or highest tile; pon.
enum CallKind : int16_t {
    kCallNone = 0,
    kCallChiiLow = 1,
    kCallChiiMid = 2,
    kCallChiiHigh = 3,
    kCallPon = 10
};

using ThresholdTable = DimRange<int16_t, 0, 18>;
// Value i of the text (width in its first character) belongs to 18 - i draws left.
ThresholdTable BuildThreshold(std::string_view text);
// The switch-on threshold of a plan by the thinking side's draws left.
const ThresholdTable& PlanThreshold(int plan);

struct ThinkInput {
    const PlyDat* self = nullptr;
    const PlyDat* opp = nullptr;
    const BaDat* ba = nullptr;
    int side = kCom;
    int16_t spYaku = 0;
};

class ComBrain {
  public:
    // Clears the plan flags and the call table (every deal).
    void NewHand();
    // The tile to discard; sets ComReachReq, the call table and the plan flags.
    PiCode ComThink(const ThinkInput& in, Evaluation& ev, std::mt19937& rng);

    int16_t ComReachReq = 0;
    Dim<int16_t, 4> PlanFlg;
    Dim<int16_t, 39> CallTbl;

  private:
    void Prepare(const ThinkInput& in);
    PiCode TenpaiDiscard(const ThinkInput& in, Evaluation& ev);
    PiCode DefaultDiscard(const ThinkInput& in);
    void AnalyseSuit(int suit);
    PiCode FlushPlan(const ThinkInput& in, std::mt19937& rng);
    PiCode OutsidePlan(const ThinkInput& in, std::mt19937& rng);
    PiCode ToitoiPlan(const ThinkInput& in);
    PiCode ChiitoiPlan(const ThinkInput& in, std::mt19937& rng);
    bool UpdateFlag(int plan, int score, int drawsLeft);
    void Suggest(Dim<int16_t, 39>& table, int code, int kind) const;
    void TakeSuggestions(int plan, const Dim<int16_t, 39>& suggestions, const PlyDat& self);
    void ValidateCallTbl(PiCode discard);

    PlyCounts cnt_;
    PiMap unseen_;
    PiMap dora_;
    // Honour keep values of the default analysis.
    Dim<int16_t, 7> honourKeep_;

    struct DecompSlot {
        int16_t nSets = 0;
        DimRange<int16_t, 0, 3> sets;  // 0-6 a run from rank 1-7, 7-15 a triplet of rank 1-9
        Dim<int16_t, 9> left;          // leftover counts
        int32_t setValue = 0;
        int32_t leftTotal = 0;
        int16_t weakRank = 0;
        int32_t weakValue = 0;
    };
    static constexpr int kDecompMax = 64;
    struct SuitData {
        int nDecomp = 0;
        DecompSlot d[kDecompMax];
        int best = -1;  // the decomposition that gives the suit's candidate
    };
    DimRange<SuitData, 1, 3> suits_;
    void Enumerate(SuitData& s, Dim<int16_t, 9>& counts, DecompSlot& cur, int from);
    void ScoreDecomp(int suit, DecompSlot& d) const;
};

}  // namespace saplomu
