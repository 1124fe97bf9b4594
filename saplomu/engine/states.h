// The named states of the two-player game.
#pragma once

#include <cstdint>

namespace saplomu {

// Whose move the game waits for (the game's PlayState).
enum class Phase : int16_t {
    None = 0,             // nobody acts: between hands, result windows
    UserDraw = 1,         // after the COM's discard: the user draws, calls or wins on it
    UserDiscard = 2,      // the user has drawn: discard, kan, riichi or tsumo
    UserCallDiscard = 3,  // after the user's call: the user discards
    ComAnswer = 11,       // after the user's discard: the COM wins on it, calls or draws
    ComDiscard = 12,      // the COM has drawn
    ComCallDiscard = 13,  // after the COM's call: the COM discards
};
constexpr bool IsComPhase(Phase p) {
    return p >= Phase::ComAnswer;
}
constexpr bool IsUserPhase(Phase p) {
    return p >= Phase::UserDraw && p <= Phase::UserCallDiscard;
}

// The game as a whole (the game's GameMode).
enum class GameStage : int16_t {
    None = 0,          // no game running
    HanchanEnded = 1,  // a hanchan has just ended; its result windows are open
    Playing = 2,       // a hand is in play
};

// A side's riichi (PlyDat::Reach).
enum ReachState : int16_t {
    kReachChoosing = -1,  // declared, the riichi discard being chosen or not yet taken
    kReachNone = 0,
    kReachOn = 1,
    kReachDouble = 2,  // declared with the first discard
};

// How a hand's extra (fourteenth) place and its latest meld are shown (the game's handShow).
enum class HandShow : int16_t {
    Dealt = 0,      // a fresh deal: no tile apart
    Discarded = 1,  // after a discard: no tile apart, the latest meld marked
    Drawn = 2,      // the drawn tile set apart and marked
    Full = 3,       // the whole hand in the row (after a call or the dealer's deal), meld marked
};

}  // namespace saplomu
