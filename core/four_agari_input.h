// Input of the four-player game's evaluator (SearchAgari): the win request, the
// winner's record and the table fields it reads. The game's engine fills these from
// its PlyInfo / BaInfo just before each evaluation; the evaluator never changes them.
#pragma once

#include <cstdint>

#include "tile.h"

namespace core {

// The four-player game's ways of winning (AgariReq::AgariKind, CalYakuScore).
enum FourAgariKind : int16_t { kFourRon = 1, kFourTumo = 2, kFourNagashi = 3 };

// Meld kinds of the four-player player record (note: 3 and 4 are swapped against
// the calculator's NakiKind).
enum FourNakiKind : int16_t { kFourTii = 1, kFourPon = 2, kFourAnkan = 3, kFourMinkan = 4 };

// The win to evaluate.
struct AgariReq {
    int16_t AgariHNo = 0;          // winner's seat 1-4
    int16_t AgariKind = kFourRon;  // 1 ロン, 2 ツモ
    PiCode AgariPi =
        0;  // ツモ: the drawn tile (already in the hand); ロン: the discard or kan tile
    int16_t FuriHNo = 0;  // ロン: the seat that dealt in
    int16_t TyanFlg = 0;  // 1: the ロン robs a kan
};

// One declared meld, as PlyInfo.Ments holds it.
struct AgariMents {
    PiCode Pi = 0;        // a チー by its middle tile
    int16_t Kind = 0;     // FourNakiKind
    int16_t OpenFlg = 0;  // called: 1 チー, ポン, 明槓 (added kan too); 0 暗槓
};

// The winner's record as the evaluator reads it (from PlyInfo).
struct AgariPly {
    int16_t OyaFlg = 0;  // 1 dealer
    int16_t ZaKaze = 1;  // seat wind 1-4
    // PiMap(code).All and .Te: total count including declared melds, and concealed
    // count. For a ツモ the drawn tile is included; for a ロン it is not (SearchAgari adds it).
    PiMap PiMapAll;
    PiMap PiMapTe;
    // Declared melds in the order they were declared, MentsCnt of them.
    Dim<AgariMents, 4> Ments;
    int16_t MentsCnt = 0;
    // Melds made from a discard (チー, ポン, 明槓) and their Ments indexes in calling order.
    int16_t NakiMentsSum = 0;
    Dim<int16_t, 4> NakiMentsIdx;
    int16_t SuteSum = 0;       // the player's discards this hand
    int16_t RinFlg = 0;        // 1 after a replacement draw until the next discard
    int16_t Reach = 0;         // 0 none, 1 declared (discard pending), 2 in force
    int16_t ReachKind = 0;     // 1 立直, 2 ダブル立直
    int16_t ReachSuteSum = 0;  // the player's SuteSum when the riichi was established
    int16_t ReachNakiCnt = 0;  // the table's NakiCnt when the riichi was established
};

// The table fields the evaluator reads (from BaInfo and the rules).
struct AgariBa {
    int16_t BaKaze = 1;     // round wind 1-4
    int16_t RestPiSum = 0;  // draws remaining
    // Dora tiles themselves (already advanced from the indicators), DoraCnt of them;
    // ura-dora tiles likewise, counted only for a riichi in force.
    int16_t DoraCnt = 0;
    Dim<PiCode, 5> DoraPi;
    int16_t UraCnt = 0;
    Dim<PiCode, 5> UraDoraPi;
    int16_t NakiCnt = 0;         // calls of any kind this hand, every kan included
    int16_t KuitanFlg = 1;       // rule 食いタン: 1 あり
    int16_t SiisanputooFlg = 0;  // rule 十三不搭: 1 あり
};

}  // namespace core
