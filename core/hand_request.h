// A hand described in tile notation, checked and turned into the calculator's AgariSit.
#pragma once

#include <string>
#include <vector>

#include "agari_sit.h"

namespace core {

struct HandRequest {
    std::string hand;                // concealed tiles including the winning tile
    std::vector<std::string> melds;  // "chi 345m", "pon 777p", "minkan 1111z", "ankan 5555s"
    std::string win;                 // the winning tile, "4s"
    bool tsumo = false;
    int round = 1;      // round wind 1-4
    int seat = 1;       // seat wind 1-4; 1 is the dealer
    int discarder = 0;  // seat wind of the player who dealt in; 0: the seat before the winner
    int riichi = 0;     // 0 none, 1 立直, 2 ダブル立直
    bool ippatsu = false;
    int timing = 0;    // TkKind
    std::string dora;  // indicators, ura indicators included
    int honba = 0;
    int sticks = 0;
    bool beginner = false;
    bool kuitan = true;
    bool special = false;
    bool twoPlayer = false;
};

// Fills sit the way the calculator hands an entry to the rules core (declared melds as
// ankans, 明槓, ポン, チー, each by descending tile). False with a message on bad input.
bool BuildAgariSit(const HandRequest& req, AgariSit& sit, std::string& error);

// The seat wind of the player before the given seat (上家).
constexpr int SeatBefore(int seat) {
    return (seat + 2) % 4 + 1;
}

}  // namespace core
