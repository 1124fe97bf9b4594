// Where everything lies on the table, in the window's logical pixels. Each seat's hand,
// melds and river are laid out as seat 1 sees its own (at the bottom) and then turned to
// the seat's side of the table.
#pragma once

#include <QPoint>
#include <QRect>

namespace quorint {

inline constexpr int kTableWidth = 592;
inline constexpr int kTableHeight = 544;
// The learning aids' strip right under the user's hand: the waits panel, the "フリテン"
// mark and the prompt that a discard is due.
inline constexpr int kAidsTop = kTableHeight + 4;
inline constexpr int kAidsHeight = 44;
inline constexpr QRect kWaitsRect{8, kAidsTop, 500, kAidsHeight};
inline constexpr QRect kFuritenRect{514, kAidsTop + 10, 70, 24};
inline constexpr int kIndicateTop = kAidsTop + kAidsHeight + 4;
inline constexpr int kIndicateHeight = 22;
inline constexpr int kViewHeight = kIndicateTop + kIndicateHeight + 2;

inline constexpr int kTileW = 32;
inline constexpr int kFaceH = 40;
inline constexpr int kStandingBackH = 24;

// A rectangle of seat 1's layout moved to seat s's side (1 bottom, 2 right, 3 top, 4 left).
QRect ToSeat(int seat, const QRect& own);

// Concealed tile i (1-14) of a seat; h is 40 for a face, 24 for a standing back.
QRect HandTileRect(int seat, int i, int h);

// One tile of a meld, laid out from the seat's table edge inwards: `right` is the right
// edge of the tile in the seat's own layout, sideways tiles lie flat (40 x 32).
QRect MeldTileRect(int seat, int right, bool sideways);
// The right edge of a seat's first meld in its own layout.
int MeldStart(int seat);

// River tile: row 0 or 1, its left edge in the seat's own layout.
QRect RiverTileRect(int seat, int row, int left, bool sideways);
inline constexpr int kRiverLeft = 136;
inline constexpr int kRiverRowLength = 9;

// The centre: the round panel, the dead wall (upper row, ura row), per-seat score blocks.
inline constexpr QRect kRoundPanel{216, 188, 160, 68};
// A dead-wall stack (1-7): the lower tile peeks out under the upper one; an ura-dora
// indicator turned up lies in the row below.
QRect WallTileRect(int stack, bool lower);
QRect UraTileRect(int stack);
QRect RiichiStickRect(int seat);
QRect BalloonRect(int seat);
QRect DealerMarkerRect(int seat);
QRect SeatWindRect(int seat);
// The current dealer's mark beside the seat wind (the 起家 marker keeps the starting dealer).
QRect DealerMarkRect(int seat);
QRect NameRect(int seat);
QRect ScoreRect(int seat);
inline constexpr QRect kIndicateRect{0, kIndicateTop, kTableWidth, kIndicateHeight};

}  // namespace quorint
