// Writes the game record (牌譜) of a game as it is played: one UTF-8 file per game in
// tenhou.net/6 JSON, one line per hanchan, replaced whole at the end of every hand so a
// killed program loses at most the hand in play.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "game_events.h"
#include "kifu_log.h"

namespace quorint {

class KifuRecorder : public GameEvents {
  public:
    // A new game: a new file named by the date and time in folder (made when missing);
    // older records beyond the last kKifuKeep are removed. False when the folder could
    // not be made; the game then records nothing.
    bool StartGame(const std::filesystem::path& folder);
    // The file of the game in play (empty before the first game).
    const std::filesystem::path& Path() const { return path_; }
    const KifuGame& Game() const { return game_; }
    // The hand being played, as far as it has gone.
    const KifuHand& HandInPlay() const { return hand_; }

    void HanchanStart(const std::array<std::string, 5>& names, int startOya) override;
    void HandStart(const HandStartEvent& e) override;
    void Draw(int seat, core::PiCode pi) override;
    void Discard(int seat, core::PiCode pi, bool riichi) override;
    void Call(int seat, CallKind kind, core::PiCode claimed, int from, core::PiCode own1,
              core::PiCode own2) override;
    void SelfKan(int seat, SelfKanKind kind, core::PiCode pi) override;
    void NewDora(core::PiCode indicator) override;
    // Completes the hand and replaces the file; onWrite hears whether that worked.
    void HandEnd(const HandEndEvent& e) override;

    // Called with the result of every file write.
    std::function<void(const std::filesystem::path&, bool ok)> onWrite;

  private:
    int K(int seat) const { return (seat - startOya_ + 4) % 4; }
    bool active_ = false;
    std::filesystem::path path_;
    KifuGame game_;
    KifuHand hand_;
    bool inHand_ = false;
    int startOya_ = 1;
    std::array<int, 4> lastDraw_{};                // by kifu seat: the tile just drawn
    std::array<std::array<int, 48>, 4> ponDir_{};  // direction of each seat's pon by tile
};

// The result entry of a hand as the format writes it.
KifuResult KifuResultOf(const HandEndEvent& e, int startOya);
// "30符4飜7700点", "満貫2000-4000点", "40符2飜1300点∀".
std::string KifuPointsText(const HandEndEvent& e);

}  // namespace quorint
