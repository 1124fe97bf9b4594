// Plays the user's side with the COM's thinking, through the user's entry points,
// so that a whole game runs headless.
#pragma once

#include "game.h"

namespace saplomu {

class AutoPlayer {
  public:
    // kanChance: percent of offered kans that are made (the COM itself never kans).
    AutoPlayer(Game& game, int kanChance = 0) : g_(game), kanChance_(kanChance) {}

    // One user action; false when the user has nothing to do.
    bool Act();
    // A whole game of five hanchan; false when it could not start.
    bool PlayGame();

  private:
    void Called();
    void OwnTurn();
    void Discard(PiCode tile);
    bool WantKan();

    Game& g_;
    int kanChance_;
};

}  // namespace saplomu
