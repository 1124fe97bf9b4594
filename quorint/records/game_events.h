// Everything that happens at the table, as the four-player game tells it to a listener
// such as the game record. Seats are 1-4, tiles the game's codes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/tile.h"

namespace quorint {

struct HandStartEvent {
    int BaKaze = 1, KyokuNo = 1;  // 1 東 ..., 1-4
    int Oya = 1;
    int Honba = 0, Sticks = 0;
    std::array<int32_t, 5> Score{};  // by seat 1-4
    std::array<std::vector<core::PiCode>, 5>
        Deal;  // 13 tiles a seat; the dealer's 14th is FirstDraw
    core::PiCode FirstDraw = 0;
    core::PiCode DoraIndicator = 0;
};

enum class CallKind { Chii, Pon, OpenKan };
enum class SelfKanKind { Closed, Added };

struct YakuEntry {
    std::string Name;
    int Han = 0;  // for a yakuman its multiple
};

struct HandEndEvent {
    // 1 ロン, 2 ツモ, 3 流し満貫 (as the game's AgariKind); 0 no winner.
    int AgariKind = 0;
    int Winner = 0, Discarder = 0;
    int Draw = 0;  // no winner: 1 荒牌, 2 九種倒牌, 3 四風連打, 4 四槓散了, 5 四家立直, 6 三家和
    std::array<int32_t, 5> Change{};  // by seat 1-4: what each seat gained or paid
    bool Yakuman = false;
    int Han = 0, Fu = 0;
    int32_t BaseScore = 0;
    bool WinnerIsDealer = false;
    std::vector<YakuEntry> Yaku;
    std::vector<core::PiCode> UraIndicators;  // revealed for a riichi winner
};

class GameEvents {
  public:
    virtual ~GameEvents() = default;
    // A hanchan begins: the names by seat 1-4 and its first dealer.
    virtual void HanchanStart(const std::array<std::string, 5>& /*names*/, int /*startOya*/) {}
    virtual void HandStart(const HandStartEvent&) {}
    // A draw from the wall or, after a kan, from the dead wall.
    virtual void Draw(int /*seat*/, core::PiCode) {}
    virtual void Discard(int /*seat*/, core::PiCode, bool /*riichi*/) {}
    // A claim on the discard of `from`; own1, own2 the caller's tiles of a chii.
    virtual void Call(int /*seat*/, CallKind, core::PiCode /*claimed*/, int /*from*/,
                      core::PiCode /*own1*/ = 0, core::PiCode /*own2*/ = 0) {}
    virtual void SelfKan(int /*seat*/, SelfKanKind, core::PiCode) {}
    // The riichi discard passed: the stick is on the table.
    virtual void RiichiAccepted(int /*seat*/) {}
    virtual void NewDora(core::PiCode /*indicator*/) {}
    virtual void HandEnd(const HandEndEvent&) {}
    virtual void HanchanEnd(const std::array<int32_t, 5>& /*scores*/) {}
};

}  // namespace quorint
