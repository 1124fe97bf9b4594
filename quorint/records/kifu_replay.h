// Steps through a game record: every hand of every hanchan, action by action, with all
// hands face up. Opening a record plays every hand through once, so a record that
// cannot be played (damaged, or of other rules) is refused whole with a clear message.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/tile.h"
#include "kifu_log.h"

namespace quorint {

struct ReplayMeld {
    char Kind = 0;  // 'c' chii, 'p' pon, 'm' open kan, 'a' closed kan, 'k' added kan
    std::vector<core::PiCode> Tiles;
    int Dir = 0;  // where the claimed tile came from: 3 上家, 2 対家, 1 下家, 0 none
};

struct ReplayDiscard {
    core::PiCode Pi = 0;
    bool Tsumogiri = false, Riichi = false, Taken = false;
};

struct ReplaySeat {
    std::vector<core::PiCode> Hand;  // concealed tiles, sorted, without the drawn one
    core::PiCode Drawn = 0;
    std::vector<ReplayMeld> Melds;
    std::vector<ReplayDiscard> River;
    int32_t Score = 0;
    bool Riichi = false;  // declared
    bool Stick = false;   // its stick paid
    int Wind = 1;         // 1 東 ... 4 北
};

// The table at one step. Seats are 0-3 from the hanchan's first dealer.
struct ReplayTable {
    int Kyoku = 0, Honba = 0, Sticks = 0;
    int Dealer = 0;
    std::array<std::string, 4> Names;
    std::array<ReplaySeat, 4> Seat;
    std::vector<core::PiCode> Dora, Ura;  // indicators shown
    int LiveWall = 0, DeadWall = 0;
    int Actor = -1;  // the seat that acted last, -1 at the deal
    // What it did: 'd' drew, 'x' discarded, 'c' chii, 'p' pon, 'm' open kan, 'a' closed kan,
    // 'k' added kan; 0 at the deal. At the end 'w' for the winner (Actor), else 0.
    char Action = 0;
    std::string Caption;  // what happened: "東家 一郎　ツモ　五萬"
    bool Over = false;
    std::string ResultText;  // at the hand's end: the result, points and yaku

    // Tiles on the table: hands, melds, rivers and both walls; always 136.
    int TileCount() const;
};

class KifuReplay {
  public:
    explicit KifuReplay(KifuGame game);
    // Empty when every hand could be played; otherwise why not, for the user.
    const std::string& Error() const { return error_; }

    int HandCount() const { return static_cast<int>(index_.size()); }
    // "1半荘 東一局 0本場"
    std::string HandLabel(int hand) const;
    int Hand() const { return hand_; }
    int Step() const { return step_; }
    int StepCount() const { return static_cast<int>(steps_.size()); }
    const ReplayTable& Table() const { return steps_[step_]; }
    const KifuGame& Game() const { return game_; }

    void GoHand(int hand);
    bool Forward();  // one action; at a hand's end on to the next hand
    bool Back();     // one action; at a hand's start back to the end of the previous hand
    void NextHand() { GoHand(hand_ + 1); }
    void PrevHand() { GoHand(hand_ - 1); }
    void First() { GoHand(0); }
    void Last();

    // The scores after a hanchan's last hand, by seat 0-3 (empty record: all zero).
    static std::array<int32_t, 4> FinalScores(const KifuHanchan& h);

  private:
    KifuGame game_;
    std::vector<std::pair<int, int>> index_;  // hanchan, hand
    std::vector<ReplayTable> steps_;
    int hand_ = 0, step_ = 0;
    std::string error_;
};

// Plays one hand; each step goes to onStep (may be empty). Returns an error message,
// or "" when the hand plays through.
std::string PlayKifuHand(const KifuHanchan& h, const KifuHand& hand,
                         const std::function<void(const ReplayTable&)>& onStep);

}  // namespace quorint
