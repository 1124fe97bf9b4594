/*
 * On a first go-around win, either clears riichi and 一発 or turns a declared riichi into ダブル立直 with
 * 一発.
 */
#include "core/first_turn_riichi.h"

namespace core {

void FirstTurnRiichi(bool tumo, int furiZaKaze, int zaKaze, int16_t& reachKind, int16_t& ippatu) {
    if (tumo || furiZaKaze < zaKaze) {
        reachKind = 0;
        ippatu = 0;
    } else if (reachKind > 0) {
        reachKind = 2;
        ippatu = 1;
    }
}

}  // namespace core
