// The game's win evaluation: fills the rules core's AgariSit from the evaluation copy
// of a side and keeps the chosen candidates in the game's shorter records.
#pragma once

#include "core/check_agari.h"
#include "records.h"

namespace saplomu {

// What the evaluation reads from the table besides the side's own record.
struct EvalTable {
    const BaDat* ba = nullptr;
    int side = kUser;       // whose record the copy holds
    int16_t oppZaKaze = 2;  // the discarder's seat wind on a ron
    int16_t oppMtCnt = 0;   // the opponent's melds now
    int16_t spYaku = 0;
    bool ura = true;  // a riichi counts the ura-dora (not before the win is declared)
};

class Evaluation {
  public:
    // The copy gets the win kind (1 tsumo, 2 ron) and the winning tile; a ron tile is
    // appended to the hand, which is then sorted. 0 when the hand wins.
    int CheckAgari(PlyDat& copy, int agariKind, PiCode ronPi, const EvalTable& t);

    const NmlRes& Nml() const { return nml_; }
    const ManRes& Man() const { return man_; }
    // The rules core's input of the last evaluation.
    const core::AgariSit& Sit() const { return sit_; }

  private:
    void FillSit(const PlyDat& copy, const EvalTable& t);

    core::AgariEvaluator ev_{core::EvalVariant::TwoPlayer()};
    core::AgariSit sit_;
    NmlRes nml_;
    ManRes man_;
};

// The riichi of the side is still in its ippatsu turn.
bool IsIppatu(const PlyDat& p, int side, int oppMtCnt);

}  // namespace saplomu
