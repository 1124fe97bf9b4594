// The calculator's state: the entry, the win being chosen or shown, and the state
// machine 1 entry → 2 choosing the winning tile → 3 result. The window is a view of it.
#pragma once

#include <string>

#include "core/agari_result.h"
#include "core/check_agari.h"
#include "entry.h"
#include "hand_over.h"
#include "in_side.h"

namespace dravelo {

enum CalStateKind : int16_t { kStateEntry = 1, kStateChoose = 2, kStateResult = 3 };

struct CalEnv {
    int16_t SyuntuSel = 0;  // run anchor: 0 最小牌, 1 中央牌
    int16_t Beginner = 0;
    int16_t PastDat = 0;  // keep last data
};

// What ExeAgari keeps: its own copies of the chosen candidates and the summary.
struct AgariResult {
    core::YakuNmlRes Nml;
    core::YakuManRes Man;
    core::AgariSummary Summary;
    core::Dim<int32_t, 4> ScoreChange;  // by seat wind 東 南 西 北
};

enum class PushResult {
    Released,    // the button acted as 解除: back to entry
    Incomplete,  // 手牌が完成していません！！
    DoraLimit,   // 立直なしの場合はドラを４個以下にして下さい
    NoWin,       // アガれません！！
    Choosing,    // state 2 with the candidates marked
};

class Calculator {
  public:
    Entry entry;
    AgariInSide used;  // the situation as used for the win
    AgariDat dat;
    int16_t CalState = kStateEntry;
    int16_t SquMode = 1;
    int16_t QuesMode = 0;
    CalEnv env;
    RuleFlags rules;
    bool twoPlyLog = false;  // a two-player win-log record is shown
    AgariResult result;

    // ResetInSide, ClearHand and entry state.
    void Reset();
    PushResult PushAgari(int agariKind);
    // A click on a hand slot in state 2; true when the slot was a candidate and the win
    // has been evaluated.
    bool ChooseWinTile(int slot);
    // Replays a stored result (state 3 after loading): PushAgari with the stored kind
    // and a click on the first slot holding the stored winning tile.
    PushResult ReplayStored();
    // Evaluates the win with dat.AgariPi and keeps the result; state 3.
    void ExeAgari();
    // Evaluates the entered hand once with the given winning tile and kind (for checks
    // outside the state machine); 0 when it wins.
    int CheckAgari(const AgariDat& d, const AgariInSide& u);

  private:
    core::AgariEvaluator ev_;
};

}  // namespace dravelo
