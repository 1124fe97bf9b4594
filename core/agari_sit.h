// The win to evaluate, filled by the caller before every evaluation.
#pragma once

#include <cstdint>

#include "tile.h"

namespace core {

enum AgariKindCalc : int16_t { kRon = 0, kTumo = 1 };
// Special timing: 通常, 一巡目, ハイテイ, 槍槓／嶺上.
enum TkKind : int16_t { kTkNormal = 0, kTkFirstTurn = 1, kTkHaitei = 2, kTkRinshan = 3 };

struct AgariSit {
    PiMap TPiMap;  // concealed tiles, the winning tile included
    int16_t MtSum = 0;
    Dim<PiCode, 4> MtPi;     // a チー by its middle tile
    Dim<int16_t, 4> MtKind;  // NakiKind
    PiCode AgariPi = 0;
    int16_t AgariKind = kRon;  // 0 ロン, 1 ツモ
    int16_t BaKaze = 1;
    int16_t ZaKaze = 1;
    int16_t OyaFlg = 1;
    int16_t FuriZaKaze = 0;  // the discarder's seat wind on a ロン
    int16_t NakiFlg = 0;
    int16_t ReachKind = 0;  // 0 none, 1 立直, 2 ダブル立直
    int16_t Ippatu = 0;
    int16_t TkKind = kTkNormal;
    int16_t DoraIndiSum = 0;
    Dim<PiCode, 8> DoraIndi;
    int16_t BeginnerFlg = 0;
    int16_t SpYakuFlg = 0;
    int16_t KuitanFlg = 1;
    int16_t TwoPlyFlg = 0;
};

}  // namespace core
