// Test support for the four-player engine: walls laid from notation, a screen that
// records what the game showed, and the table invariants checked after every action.
#pragma once

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/notation.h"
#include "game.h"
#include "headless_screen.h"

namespace quorint::test {

inline std::vector<PiCode> Tiles(std::string_view text) {
    std::vector<PiCode> out;
    std::string error;
    if (!core::ParseTiles(text, out, error)) throw std::invalid_argument(error);
    return out;
}

// A wall: dead wall entries 1-14 (1-4 replacement tiles, 5 the dora indicator, 6 its
// ura), the hands by seat (the dealer's 14 tiles), the live wall in drawing order.
// Whatever is not given is filled from the remaining tiles in a fixed shuffle.
struct WallSpec {
    int oya = 1;
    std::string dead;
    std::string hands[5];
    std::string draws;
    std::vector<PiCode> drawList;  // the live wall tile by tile, when given
};

inline Dim<PiCode, 136> BuildWall(const WallSpec& spec) {
    core::PiMap left;
    for (PiCode c : core::kAllTiles) left[c] = 4;
    auto take = [&](PiCode c) {
        if (--left[c] < 0) throw std::invalid_argument("fifth copy of " + core::ToNotation(c));
        return c;
    };
    std::vector<PiCode> dead, draws, hands[5];
    for (PiCode c : Tiles(spec.dead)) dead.push_back(take(c));
    for (int s = 1; s <= 4; ++s) {
        for (PiCode c : Tiles(spec.hands[s])) hands[s].push_back(take(c));
    }
    for (PiCode c : Tiles(spec.draws)) draws.push_back(take(c));
    for (PiCode c : spec.drawList) draws.push_back(take(c));
    std::vector<PiCode> pool;
    for (PiCode c : core::kAllTiles) {
        for (int i = 0; i < left[c]; ++i) pool.push_back(c);
    }
    std::mt19937 gen(12345);
    std::shuffle(pool.begin(), pool.end(), gen);
    size_t next = 0;
    auto fill = [&](std::vector<PiCode>& v, size_t n) {
        if (v.size() > n) throw std::invalid_argument("too many tiles");
        while (v.size() < n) v.push_back(pool.at(next++));
    };
    fill(dead, 14);
    for (int s = 1; s <= 4; ++s) fill(hands[s], s == spec.oya ? 14 : 13);
    fill(draws, 69);
    Dim<PiCode, 136> wall;
    int pos = 0;
    for (PiCode c : dead) wall[++pos] = c;
    for (int s = 1; s <= 4; ++s) {
        for (PiCode c : hands[s]) wall[++pos] = c;
    }
    for (PiCode c : draws) wall[++pos] = c;
    return wall;
}

// Records notices and answers questions as told.
class TestScreen : public HeadlessScreen {
  public:
    int kyuusyuYes = 0;  // how many 九種倒牌 questions are answered Yes
    bool tyankan = true;
    bool nagasi = true;
    std::vector<ResultWindow> results;
    std::vector<int> rkTitles;
    bool Ask(Question q, std::string_view text) override {
        asked.emplace_back(text);
        switch (q) {
            case Question::Kyuusyu:
                return kyuusyuYes > 0 && kyuusyuYes-- > 0;
            case Question::Tyankan:
                return tyankan;
            case Question::NagasiMangan:
                return nagasi;
        }
        return false;
    }
    void ShowResult(ResultWindow w) override { results.push_back(w); }
    void ShowRkTitle(int rk) override { rkTitles.push_back(rk); }
    // The hand's panel (kind 1) shows "（二飜縛り）" from the table's minimum han.
    void DispCenter(int kind, int, int) override {
        if (kind == 1 && game != nullptr) minHanShown.push_back(game->Ba.MinHan);
    }
    std::vector<std::string> asked;
    const Game* game = nullptr;
    std::vector<int> minHanShown;  // MinHan each time the hand's panel was drawn
};

}  // namespace quorint::test
