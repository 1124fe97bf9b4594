// Tile codes, the tile attribute table and per-code tile counts.
#pragma once

#include <array>
#include <cstdint>

#include "dim.h"

namespace core {

// 1-7 東南西北白発中, 11-19 萬子, 21-29 筒子, 31-39 索子, 0 no tile.
using PiCode = int16_t;

constexpr PiCode kTon = 1, kNan = 2, kSya = 3, kPei = 4, kHaku = 5, kHatu = 6, kTyun = 7;
constexpr int kMaxCode = 39;

// Counts per code 1..39 (0-4 each); codes 8, 9, 10, 20, 30 stay 0.
using PiMap = Dim<int16_t, kMaxCode>;

constexpr int Suit(int code) {
    return code / 10;
}
constexpr int Num(int code) {
    return code % 10;
}

struct PiAttr {
    int16_t IsValid = 0;
    int16_t IsJi = 0;    // honour
    int16_t IsSuu = 0;   // suit tile
    int16_t IsTyun = 0;  // simple
    int16_t IsRou = 0;   // terminal
    int16_t IsYao = 0;   // terminal or honour
    int16_t Atri = -1;   // class: 0 honour, 1 terminal, 2 simple; -1 no tile
    int16_t Ryuu = 0;    // green level
};

constexpr PiAttr MakePiAttr(int code) {
    PiAttr a;
    const int s = Suit(code), n = Num(code);
    if (code >= 1 && code <= 7) {
        a = {1, 1, 0, 0, 0, 1, 0, static_cast<int16_t>(code == kHatu ? 1 : 0)};
    } else if (s >= 1 && s <= 3 && n >= 1) {
        const bool rou = n == 1 || n == 9;
        int16_t green = 0;
        if (s == 3) green = n == 3 ? 2 : (n == 2 || n == 4 || n == 6 || n == 8) ? 1 : 0;
        a = {1,
             0,
             1,
             static_cast<int16_t>(!rou),
             static_cast<int16_t>(rou),
             static_cast<int16_t>(rou),
             static_cast<int16_t>(rou ? 1 : 2),
             green};
    }
    return a;
}

struct PiAttrTable {
    DimRange<PiAttr, 0, kMaxCode> attr{};
    constexpr PiAttrTable() {
        for (int c = 0; c <= kMaxCode; ++c) attr[c] = MakePiAttr(c);
    }
    constexpr const PiAttr& operator[](int code) const { return attr[code]; }
};
inline constexpr PiAttrTable PiAttrTbl{};

constexpr bool IsTile(int code) {
    return code >= 1 && code <= kMaxCode && PiAttrTbl[code].IsValid;
}
constexpr bool IsDragon(int code) {
    return code >= kHaku && code <= kTyun;
}
constexpr bool IsWind(int code) {
    return code >= kTon && code <= kPei;
}

// Bit per code of the tiles present in a count table.
constexpr uint64_t PresentMask(const PiMap& m) {
    uint64_t bits = 0;
    for (int c = 1; c <= kMaxCode; ++c) bits |= uint64_t{m[c] != 0} << c;
    return bits;
}
// Bits of the codes in [from, to] that are real tiles.
constexpr uint64_t TileMask(int from, int to) {
    uint64_t bits = 0;
    for (int c = from; c <= to; ++c) {
        if (IsTile(c)) bits |= uint64_t{1} << c;
    }
    return bits;
}
inline constexpr uint64_t kTileBits = TileMask(1, kMaxCode);

// The 34 valid codes in ascending order.
inline constexpr std::array<PiCode, 34> kAllTiles = {1,  2,  3,  4,  5,  6,  7,  11, 12, 13, 14, 15,
                                                     16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28,
                                                     29, 31, 32, 33, 34, 35, 36, 37, 38, 39};

// The tile an indicator shows as dora: 東→南→西→北→東, 白→発→中→白, 9→1 in a suit.
constexpr PiCode DoraOf(int indicator) {
    if (indicator == kPei) return kTon;
    if (indicator == kTyun) return kHaku;
    if (Num(indicator) == 9) return static_cast<PiCode>(indicator - 8);
    return static_cast<PiCode>(indicator + 1);
}
// The one indicator that points at this tile.
constexpr PiCode IndicatorOf(int tile) {
    if (tile == kTon) return kPei;
    if (tile == kHaku) return kTyun;
    if (Num(tile) == 1 && Suit(tile) >= 1) return static_cast<PiCode>(tile + 8);
    return static_cast<PiCode>(tile - 1);
}

}  // namespace core
