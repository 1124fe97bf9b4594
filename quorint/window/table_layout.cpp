/*
 * Computes the rectangle of every table element in the 592 x 544 logical layout. Hands, melds,
 * rivers and riichi sticks are laid out as seat 1 sees them, then turned by ToSeat. The centre
 * pieces (dealer markers, winds, names, scores, balloons) use fixed positions for each of the four
 * seats.
 */
#include "table_layout.h"

namespace quorint {

QRect ToSeat(int seat, const QRect& r) {
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    switch (seat) {
        case 2:
            // Seat 2 swaps width and height: seat 1's hand tile 1 at (72,504,32,40) becomes
            // (544,464,40,32).
            return {y + 40, 568 - x - w, h, w};
        case 3:
            // Seat 3 is a half turn about the table centre: (72,504,32,40) becomes (488,0,32,40).
            return {kTableWidth - x - w, kTableHeight - y - h, w, h};
        case 4:
            // Seat 4: the same tile becomes (552-504-40, 72-16) = (8,56), sized 40 x 32.
            return {552 - y - h, x - 16, h, w};
        default:
            return r;
    }
}

QRect HandTileRect(int seat, int i, int h) {
    // The tiles' inner edge lines up whatever their height.
    return ToSeat(seat, QRect(72 + kTileW * (i - 1), 504, kTileW, h));
}

int MeldStart(int seat) {
    // Seat 1 and 3 reach the corners; the side seats stop short of the corner rows.
    return seat % 2 == 1 ? 584 : 560;
}

QRect MeldTileRect(int seat, int right, bool sideways) {
    const int w = sideways ? kFaceH : kTileW;
    const int h = sideways ? kTileW : kFaceH;
    // A meld tile stands on the table's bottom edge (y = 544 - h) and ends at `right`; callers
    // step `right` leftwards from tile to tile.
    return ToSeat(seat, QRect(right - w, kTableHeight - h, w, h));
}

QRect RiverTileRect(int seat, int row, int left, bool sideways) {
    // Row 0 ends at y 448 and row 1 at 488, so the second row lies nearer the seat's own edge.
    const int bottom = 448 + 40 * row;
    const int w = sideways ? kFaceH : kTileW;
    const int h = sideways ? kTileW : kFaceH;
    return ToSeat(seat, QRect(left, bottom - h, w, h));
}

QRect WallTileRect(int stack, bool lower) {
    // The lower tile sits 6 px below the upper one at the same x; stack 7 starts at x 184 + 32*6 =
    // 376.
    return {184 + kTileW * (stack - 1), lower ? 286 : 280, kTileW, kFaceH};
}

QRect UraTileRect(int stack) {
    return {184 + kTileW * (stack - 1), 328, kTileW, kFaceH};
}

QRect RiichiStickRect(int seat) {
    return ToSeat(seat, QRect(260, 394, 72, 10));
}

QRect BalloonRect(int seat) {
    static constexpr QPoint kAt[5] = {{}, {448, 452}, {456, 60}, {64, 52}, {56, 444}};
    // Entry 0 is unused, so seats 1-4 index the table directly.
    return {kAt[seat], QSize(80, 40)};
}

// Seats 1 and 3 read their block in a row, the side seats in a column.
QRect DealerMarkerRect(int seat) {
    switch (seat) {
        case 1:
            return {216, 362, 32, 32};
        case 3:
            return {344, 150, 32, 32};
        case 2:
            return {390, 178, 32, 32};
        default:
            return {170, 178, 32, 32};
    }
}

QRect SeatWindRect(int seat) {
    switch (seat) {
        case 1:
            return {252, 368, 20, 20};
        case 3:
            return {320, 156, 20, 20};
        case 2:
            return {396, 212, 20, 20};
        default:
            return {176, 212, 20, 20};
    }
}

QRect DealerMarkRect(int seat) {
    static constexpr QPoint kAt[5] = {{}, {255, 352}, {419, 215}, {323, 178}, {160, 215}};
    return {kAt[seat], QSize(14, 14)};
}

QRect NameRect(int seat) {
    switch (seat) {
        case 1:
            return {274, 366, 48, 24};
        case 3:
            return {270, 154, 48, 24};
        case 2:
            return {380, 234, 52, 20};
        default:
            return {160, 234, 52, 20};
    }
}

QRect ScoreRect(int seat) {
    switch (seat) {
        case 1:
            return {324, 368, 52, 20};
        case 3:
            return {216, 156, 52, 20};
        case 2:
            return {380, 256, 52, 20};
        default:
            return {160, 256, 52, 20};
    }
}

}  // namespace quorint
