// Plays the user's seat through the user's entry points, choosing as a computer
// player would: a whole game then runs headless.
#pragma once

#include <vector>

#include "game.h"

namespace quorint {

class AutoPlayer {
  public:
    explicit AutoPlayer(Game& g) : g_(g) {}
    // Answers whatever the game waits for until the game is over.
    void PlayGame();
    // One answer; false when the game waits for nothing.
    bool Step();

    // Durations of the decisions made for the user's seat, in microseconds, when on.
    bool TimeDecisions = false;
    std::vector<double> DecisionMicros;

  private:
    Game& g_;
};

}  // namespace quorint
