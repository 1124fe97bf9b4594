// Base points, payments and point changes with honba and riichi sticks.
#pragma once

#include <cstdint>
#include <string_view>

#include "dim.h"

namespace core {

// Base points of a normal hand by total han and rounded fu.
int32_t NmlUnitScore(int han, int fu);
// Beginner scoring: fu ignored, 1-3 han as 30 fu, 満貫 from 4 han.
int32_t BeginnerUnitScore(int han);

struct Payment {
    int32_t TotalScore = 0;
    int32_t OyaPay = 0;  // non-dealer's ツモ: what the dealer pays
    int32_t KoPay = 0;   // ツモ: what each non-dealer pays
};
// roundUp: the left column (hands of 4 han or less; the four-player game always).
// twoPly: every win is paid by one opponent as a ロン.
Payment CalPayment(int32_t unit, bool roundUp, bool oya, bool tumo, bool twoPly);

// Point changes of every seat. discarder 0 means ツモ; dealer is the dealer's seat.
// With twoPly (two seats) the other seat pays TotalScore on every win.
template <int N>
Dim<int32_t, N> CalScorePM(const Payment& pay, int honba, int sticks, int winner, int discarder,
                           int dealer, bool twoPly) {
    Dim<int32_t, N> d;
    int32_t gain = 0;
    if (twoPly || discarder != 0) {
        const int loser = discarder != 0 ? discarder : (winner == 1 ? 2 : 1);
        const int32_t p = pay.TotalScore + 300 * honba;
        d[loser] -= p;
        gain = p;
    } else {
        for (int s = 1; s <= N; ++s) {
            if (s == winner) continue;
            const int32_t p = (s == dealer ? pay.OyaPay : pay.KoPay) + 100 * honba;
            d[s] -= p;
            gain += p;
        }
    }
    d[winner] += gain + 1000 * sticks;
    return d;
}

}  // namespace core
