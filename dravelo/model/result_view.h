// The texts and tile pictures of the two result views, and the result buttons.
#pragma once

#include <string>

#include "calculator.h"

namespace dravelo {

// Picture numbers of the tiles and plates.
constexpr int kPicTile = 1100;
constexpr int kPicTileHi = 1200;
constexpr int kPicEmpty = 1300;
constexpr int kPicAnKan = 1161;
constexpr int kPicMinKan = 1162;

// View 1: the yaku, their han and the points; lines end with "\n".
struct YakuView {
    std::string Yaku;
    std::string Han;
    std::string Score;
};
YakuView DispYaku(const Calculator& c);

enum class HandShape { Standard, Kokusi, Chiitoi };

// View 2: the winning hand by its groups and the fu of each group.
struct HandView {
    HandShape Shape = HandShape::Standard;
    core::Dim<int16_t, kHandSlots> Pic;  // picture number per result slot
    core::Dim<int16_t, kHandSlots> Bar;  // 1: bar under an open meld's tile
    core::DimRange<std::string, 0, 4> HuMt;
    std::string Machi, Agari, Kahu, Huutei, Kihonhu;
};
HandView DispHPi(const Calculator& c);

struct ResultButtons {
    std::string SquChange, Yaku;
    bool SquChangeOn = true, HayamiOn = false, SikiOn = false, YakuOn = true;
};
ResultButtons ResultButtonState(const Calculator& c);

// Names used in the views.
std::string SeatName(int seat);
std::string FurikomiName(int furikomi);

}  // namespace dravelo
