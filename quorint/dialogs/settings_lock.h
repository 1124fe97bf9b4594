// Whether the settings dialogs may change the settings now.
#pragma once

#include "game.h"

namespace quorint {

// Only with no game running: during a game (and between its hanchan) the rule and
// environment dialogs only show the settings in force.
inline bool SettingsEditable(const Game& game) {
    return game.Ba.Phase == 0 && !game.GameRunning();
}

}  // namespace quorint
