/*
 * Wraps another Screen: each display call first records in shown_ what the table now shows (per
 * seat the hand count and mode, river, balloon and stick; the centre panel, wall state and
 * indicate line) and then passes the call unchanged to out_. Game::Table reads that record through
 * Shown() to decide which tiles, melds and marks to paint, so a display call that does not go
 * through here leaves the model behind the window.
 */
#include "table_shown.h"

namespace quorint {

void ShownScreen::DispPlyPi(int hno, int dispMode) {
    if (SeatOk(hno)) {
        SeatShown& v = shown_.seat[hno];
        v.handShown = kAllTiles;
        v.handMode = dispMode;
        // Mode 3 (after a call) lights the newest meld; any other mode clears it.
        v.meldLit = dispMode == 3;
    }
    out_.DispPlyPi(hno, dispMode);
}

void ShownScreen::DispPlySutePi(int hno, int dispMode) {
    if (SeatOk(hno)) {
        shown_.seat[hno].riverShown = true;
        shown_.seat[hno].riverNewestLit = dispMode == 2;
    }
    out_.DispPlySutePi(hno, dispMode);
}

void ShownScreen::DispCenter(int kind, int dat1, int dat2) {
    switch (kind) {
        // Kind 0 clears the centre, wall, sticks and balloons; kind 1 shows the centre with the
        // wall hidden.
        case 0:
            shown_.centre = false;
            shown_.wall = 0;
            for (int s = 1; s <= 4; ++s) {
                shown_.seat[s].stick = false;
                shown_.seat[s].balloon = 0;
            }
            break;
        case 1:
            shown_.centre = true;
            shown_.wall = 0;
            break;
        case 5:
            for (int s = 1; s <= 4; ++s) {
                // Kind 5: a non-zero dat1 turns that seat's stick on; dat1 0 sets all four on when
                // dat2 is 1, off otherwise.
                if (dat1 == 0 || dat1 == s) shown_.seat[s].stick = dat1 != 0 || dat2 == 1;
            }
            break;
        case 6:
            shown_.wall = 2;
            break;
        default:  // 2-4: counts and scores are read from the game's records
            break;
    }
    out_.DispCenter(kind, dat1, dat2);
}

void ShownScreen::DispCenterBack() {
    shown_.wall = 0;
    for (int s = 1; s <= 4; ++s) shown_.seat[s].stick = false;
    out_.DispCenterBack();
}

void ShownScreen::DispWanpi() {
    shown_.wall = 1;
    out_.DispWanpi();
}

void ShownScreen::DispUraDora() {
    shown_.wall = 2;
    out_.DispUraDora();
}

void ShownScreen::InitGraph() {
    for (int s = 1; s <= 4; ++s) {
        SeatShown& v = shown_.seat[s];
        v.handShown = 0;
        v.riverShown = false;
        v.meldLit = false;
    }
    out_.InitGraph();
}

void ShownScreen::HaiPaiMent(int hno, int haiPiNo) {
    if (SeatOk(hno)) {
        shown_.seat[hno].handMode = 8;
        // Blocks 1-3 show 4, 8 and 12 tiles; block 4 shows the whole hand.
        shown_.seat[hno].handShown = haiPiNo < 4 ? 4 * haiPiNo : kAllTiles;
    }
    out_.HaiPaiMent(hno, haiPiNo);
}

void ShownScreen::DispPiColumn(int hno, int j, int dispMode) {
    if (SeatOk(hno)) {
        shown_.seat[hno].handMode = dispMode;
        shown_.seat[hno].handShown = j;
    }
    out_.DispPiColumn(hno, j, dispMode);
}

void ShownScreen::DispSerifu(int hno, int kind) {
    for (int s = 1; s <= 4; ++s) {
        // Seat 0 clears every balloon; otherwise only that seat's balloon changes.
        if (hno == 0 || hno == s) shown_.seat[s].balloon = hno == 0 ? 0 : kind;
    }
    out_.DispSerifu(hno, kind);
}

void ShownScreen::DispIndicate(int mode) {
    shown_.indicate = mode;
    out_.DispIndicate(mode);
}

}  // namespace quorint
