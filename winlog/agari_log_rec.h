// One logged win of a game, as the games write it and the calculator reads it back:
// one line of 45 integers and the label, in the field order below (the number after
// each field is its position on the line).
#pragma once

#include <cstdint>
#include <string>

#include "core/dim.h"
#include "core/tile.h"

namespace winlog {

using core::Dim;
using core::PiCode;

// Which game wrote a log; the values are the calculator's source numbers.
enum class LogSource : int16_t { Quorint = 0, Saplomu = 1 };

// Every value uses the encodings written here, which are the calculator's: a game
// converts its own (its win kind, its kan numbering, a chii by its lowest tile).
struct AgariLogRec {
    int16_t SiaiNo = 1;     // 1: hanchan number within the game, 1-5
    int16_t BaKaze = 1;     // 2: round wind 1 東 2 南 3 西 4 北 (Saplomu 1-2)
    int16_t KyokuNo = 1;    // 3: hand number within the round, 1-4 (Saplomu 1-2)
    int16_t Tumiboo = 0;    // 4: honba (tsumi sticks), 0-20
    int16_t ZaKaze = 1;     // 5: the winner's seat wind 1-4 (Saplomu 1-2)
    int16_t Reachboo = 0;   // 6: riichi sticks on the table, 0-20
    int16_t ReachKind = 0;  // 7: the winner's riichi: 0 none, 1 立直, 2 ダブル立直
    int16_t Ippatu = 0;     // 8: 1 when the win scored 一発
    // 9: special timing: 0 none, 1 first go-around (一巡目), 2 last tile (ハイテイ/ホウテイ),
    // 3 kan-related (嶺上 or 槍槓); 2 and 3 override 1.
    int16_t TkKind = 0;
    int16_t AgariKind = 0;  // 10: 0 ロン, 1 ツモ (Quorint and Saplomu store these otherwise)
    PiCode AgariPi = 0;     // 11: the winning tile
    // 12: the winner: Quorint the player index 1-4 into the header's names (1 the user);
    // Saplomu 1 "あなた", 2 "ＣＯＭ".
    int16_t PlyNo = 1;
    // 13: the discarder seen from the winner: 1 上家, 2 対家, 3 下家. Quorint: for a ron
    // (winner's seat - discarder's seat + 4) mod 4, for a tsumo 2. Saplomu: 3 when the
    // winner is the dealer, 1 otherwise, for ron and tsumo alike.
    int16_t FuriPos = 1;
    // 14-27: the closed tiles, the winning tile included (for a ron appended after the
    // concealed tiles), then 0 after the last. Closed tiles + 3 per meld make 14.
    Dim<PiCode, 14> TPi;
    // 28-35: the declared melds as (kind, tile) pairs, kind 1 チー, 2 ポン, 3 明槓 (open or
    // added kan), 4 暗槓, 0 none with tile 0. A チー is named by its middle tile (the
    // two-player game's lowest tile + 1): 三萬四萬五萬 is kind 1, tile 14.
    Dim<int16_t, 4> MtKind;
    Dim<PiCode, 4> MtPi;
    // 36-40: the dora indicators in the order they were turned, 0 after the last.
    Dim<PiCode, 5> DoraIndi;
    // 41-45: the ura-dora indicators, 0 after the last; all 0 unless the winner declared
    // riichi. Saplomu writes only the first.
    Dim<PiCode, 5> UraIndi;
    // 46: the label (UTF-8), built with MakeAgariMidasi.
    std::string Midasi;

    bool operator==(const AgariLogRec&) const = default;
};

inline constexpr int kAgariLogNums = 45;  // integers before the label

}  // namespace winlog
