// A headless view that checks the table after every action: every tile of the pool
// accounted for, the hands complete, the points plus sticks conserved. It also keeps
// what each settled win paid, for comparison with the win log.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "saplomu/engine/game.h"

namespace saplomu::testing {

struct PaidWin {
    int winner = 0;
    int32_t total = 0;  // the candidate's TotalScore, before honba and sticks
    int16_t honba = 0;
    int16_t sticks = 0;
};

class CheckingView : public GameView {
  public:
    void Attach(Game* g) { g_ = g; }
    void Changed() override;
    void ShowWindow(WindowKind w) override;
    void Message(std::string_view title, std::string_view text) override {
        messages.emplace_back(std::string(title) + "|" + std::string(text));
    }
    // Kept as the speech picture numbers (41xx the user's, 42xx the COM's).
    void Speech(int side, Call call) override {
        speeches.push_back((side == kUser ? 4110 : 4210) + static_cast<int>(call));
    }
    void Pause(double seconds) override {
        if (onPause) onPause(seconds);
    }
    void EnableStart(bool enabled) override { startEnabled = enabled; }
    void Draw(DrawPart part, int side, int pos) override {
        if (recordDraws) draws.push_back({part, side, pos});
    }

    // Hooks for tests that act from inside the engine, as a window would.
    std::function<void(double)> onPause;
    std::function<void(WindowKind)> onWindow;
    std::function<void()> onChanged;
    struct DrawCall {
        DrawPart part;
        int side, pos;
        bool operator==(const DrawCall&) const = default;
    };
    bool recordDraws = false;
    std::vector<DrawCall> draws;
    int startEnabled = -1;

    std::vector<PaidWin> wins;
    core::AgariSit winSit;  // what the rules core saw for the last settled win
    std::vector<std::string> messages;
    std::vector<int> speeches;
    std::vector<WindowKind> windows;
    long checks = 0;

  private:
    Game* g_ = nullptr;
};

// The tiles of the table that a side holds, in melds or in its river.
void AddSideTiles(const PlyDat& p, std::map<PiCode, int>& tiles);

}  // namespace saplomu::testing
