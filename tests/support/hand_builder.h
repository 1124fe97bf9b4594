// Test helpers: hands written as notation with a fluent situation, and their yaku lines.
#pragma once

#include <string>

#include "core/check_agari.h"
#include "core/hand_request.h"

namespace testing_support {

struct H : core::HandRequest {
    H(const char* tiles, const char* winTile) {
        hand = tiles;
        win = winTile;
    }
    H& Meld(const char* m) {
        melds.emplace_back(m);
        return *this;
    }
    H& Tsumo() {
        tsumo = true;
        return *this;
    }
    H& Seat(int s) {
        seat = s;
        return *this;
    }
    H& Round(int r) {
        round = r;
        return *this;
    }
    H& From(int d) {
        discarder = d;
        return *this;
    }
    H& Riichi(int r = 1) {
        riichi = r;
        return *this;
    }
    H& Ippatsu() {
        ippatsu = true;
        return *this;
    }
    H& Timing(int t) {
        timing = t;
        return *this;
    }
    H& Dora(const char* d) {
        dora = d;
        return *this;
    }
    H& Beginner() {
        beginner = true;
        return *this;
    }
    H& NoKuitan() {
        kuitan = false;
        return *this;
    }
    H& Special() {
        special = true;
        return *this;
    }
    H& TwoPlayer() {
        twoPlayer = true;
        return *this;
    }
};

// Builds the AgariSit or fails the current test.
core::AgariSit Sit(const core::HandRequest& req);

// "平和1 タンヤオ1" for a normal result, "大三元 字一色" for a yakuman, in id order.
std::string YakuLine(const core::YakuNmlRes& r, core::Program p);
std::string YakuManLine(const core::YakuManRes& r, core::Program p);

}  // namespace testing_support
