// The wait analysis of one hand.
#pragma once

#include <cstdint>

#include "ba_info.h"

namespace quorint {

// Index of maximum, maximum, index of minimum, minimum over the positive entries.
struct MaxMinWords {
    int16_t MaxPi = 0;
    int32_t Max = 0;
    int16_t MinPi = 0;
    int32_t Min = 0;
};

struct MachiTable {
    Dim<int16_t, core::kMaxCode> Val;
    MaxMinWords Sum;
};

struct MachiInfo {
    int16_t NoYakuSum = 0;
    int16_t Han1Sum = 0;
    int16_t Han2Sum = 0;
    int16_t HanSum = 0;
    int16_t MinHanSum = 0;
    int16_t ReachOkSum = 0;
    int16_t MachiSum = 0;
    MachiTable Cat1;    // category 1
    MachiTable Cat13;   // categories 1 + 3
    MachiTable HanKey;  // categories 1 + 2
    MachiTable All;     // all four categories
    int16_t Furiten = 0;
    Dim<int16_t, core::kMaxCode> MachiFlg;
};

template <class T, int N>
MaxMinWords MaxMin(const Dim<T, N>& a) {
    MaxMinWords w;
    for (int i = 1; i <= N; ++i) {
        if (a[i] <= 0) continue;
        if (w.MaxPi == 0 || a[i] > w.Max) {
            w.Max = a[i];
            w.MaxPi = static_cast<int16_t>(i);
        }
        if (w.MinPi == 0 || a[i] < w.Min) {
            w.Min = a[i];
            w.MinPi = static_cast<int16_t>(i);
        }
    }
    return w;
}

}  // namespace quorint
