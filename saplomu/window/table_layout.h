// Where everything lies on the table, in the window's logical pixels: the first members
// of the hand and river rows, the meld slots, the indicator row and the status area.
#pragma once

#include <QPoint>
#include <QRect>

namespace saplomu {

namespace layout {
inline constexpr QSize kTable{640, 598};
// The learning aids' strip under the user's hand: the waits panel, the "フリテン" mark and
// the prompt that a discard is due.
inline constexpr QRect kAidsStrip{0, 536, 640, 50};
inline constexpr QRect kWaitsRect{8, 539, 520, 44};
inline constexpr QRect kFuritenRect{540, 549, 72, 24};
inline constexpr int kStep = 32;     // slot to slot along a row
inline constexpr int kRowStep = 41;  // river row to river row
inline constexpr QSize kTile{33, 49};
inline constexpr QSize kIndicator{33, 41};

// imgPlyPi(1) and imgComPi(1); the COM's row runs to the left.
inline constexpr QPoint kPlyHand{80, 482};
inline constexpr QPoint kComHand{530, 16};
// imgPlyPiS(1) and imgComPiS(1): the right ends of the lower rows.
inline constexpr QPoint kPlyRiver{496, 397};
inline constexpr QPoint kComRiver{496, 130};

inline constexpr QRect kInfoFrame{120, 204, 400, 126};  // shpInf
inline constexpr QPoint kDora{296, 244};                // imgDoraPi(1); 2-5 follow right
inline constexpr QPoint kUra{296, 286};                 // imgDoraPi(0)
inline constexpr QRect kLblDora{244, 254, 52, 20};      // lbl1
inline constexpr QRect kLblUra{244, 296, 52, 20};       // lbl2
inline constexpr QRect kLblBa{130, 210, 170, 20};
inline constexpr QRect kLblTumiBoo{130, 238, 110, 20};
inline constexpr QRect kLblReachBoo{130, 266, 110, 20};
inline constexpr QRect kLblTumoRes{130, 294, 110, 20};
inline constexpr QRect kLblComName{340, 210, 100, 18};  // lbl3
inline constexpr QRect kLblComScore{444, 210, 70, 18};  // lblComScore
inline constexpr QRect kLblPlyName{340, 304, 100, 18};  // lbl4 (beside the ura row)
inline constexpr QRect kLblPlyScore{444, 304, 70, 18};  // lblPlyScore
inline constexpr QRect kPlyInst{80, 455, 420, 22};      // lblPlyInst

inline constexpr QPoint kPlyStick{284, 335};   // imgPlyRBoo, 72 x 10
inline constexpr QPoint kComStick{284, 189};   // imgComRBoo
inline constexpr QPoint kPlyHuda{566, 356};    // imgPlyHuda, 57 x 41
inline constexpr QPoint kComHuda{24, 94};      // imgComHuda
inline constexpr QPoint kPlySerifu{536, 404};  // imgPlySerifu, 100 x 70
inline constexpr QPoint kComSerifu{6, 142};    // imgComSerifu
inline constexpr QSize kMarker{33, 5};         // shpPlyMark, shpComMark
// The current dealer's mark between each side's name and score.
inline constexpr QRect kPlyDealer{428, 306, 14, 14};
inline constexpr QRect kComDealer{428, 212, 14, 14};
}  // namespace layout

// Top-left of hand slot `i` (1-14) of a side, and of meld `m` (1-4) tile `k` (0-2).
QPoint HandSlot(int side, int i);
QPoint MeldSlot(int side, int m, int k);
// Top-left of river slot `s` (1-22) of a side, and the slot of its k-th visible discard.
QPoint RiverSlot(int side, int s);
int RiverSlotOf(int side, int k);
// Top-left of the riichi marker for the declaring discard shown at river slot `s`.
QPoint MarkerAt(int side, int s);

}  // namespace saplomu
