// The waits of a ready hand as its player sees them: each winning tile, how many are
// still unseen from the player's seat, and what a ron or a tsumo on it would score now,
// or why it cannot win. Both games fill it; the windows draw it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "tile.h"

namespace core {

// Why a winning tile cannot win, in the order a player would check it.
enum class WinBlock : int16_t {
    None,      // it wins
    NoYaku,    // the shape completes but no yaku counts
    MinHan,    // fewer han than 二飜縛り asks
    Atoduke,   // the game's 先付け rule refuses the only value-tile yaku or an uneven wait
    Furiten,   // ron only: the player discarded or let pass a winning tile
    NoneLeft,  // every copy is already in sight
};

// The short text a window shows for a blocked win ("" when it wins).
constexpr std::string_view WinBlockText(WinBlock b) {
    switch (b) {
        case WinBlock::NoYaku:
            return "役なし";
        case WinBlock::MinHan:
            return "二飜縛り";
        case WinBlock::Atoduke:
            return "後付け";
        case WinBlock::Furiten:
            return "フリテン";
        case WinBlock::NoneLeft:
            return "残りなし";
        case WinBlock::None:
            break;
    }
    return "";
}

// One way of winning on a tile: its value, or the reason it cannot win.
struct WinValue {
    WinBlock Block = WinBlock::None;
    int16_t Han = 0;  // han with dora (no ura-dora), or the yakuman multiple
    bool Yakuman = false;
    int32_t Points = 0;  // what the win scores, without honba and riichi sticks
    bool Wins() const { return Block == WinBlock::None; }
    friend bool operator==(const WinValue&, const WinValue&) = default;
};

struct WaitTile {
    PiCode Pi = 0;
    int16_t Unseen = 0;  // 4 less the copies in sight of the player
    WinValue Ron, Tumo;
    friend bool operator==(const WaitTile&, const WaitTile&) = default;
};

// At most one entry per tile kind, in ascending tile order.
struct WaitList {
    std::array<WaitTile, kAllTiles.size()> Tiles{};
    int16_t Count = 0;

    bool Ready() const { return Count > 0; }
    const WaitTile* begin() const { return Tiles.data(); }
    const WaitTile* end() const { return Tiles.data() + Count; }
    WaitTile& Add(PiCode pi) {
        WaitTile& t = Tiles[static_cast<size_t>(Count++)];
        t = WaitTile{};
        t.Pi = pi;
        return t;
    }
    friend bool operator==(const WaitList&, const WaitList&) = default;
};

// A blocked win by the first reason that holds; none-left applies to both ways.
inline void BlockIfNoneLeft(WaitTile& t) {
    if (t.Unseen > 0) return;
    if (t.Ron.Wins()) t.Ron = WinValue{WinBlock::NoneLeft};
    if (t.Tumo.Wins()) t.Tumo = WinValue{WinBlock::NoneLeft};
}

}  // namespace core
