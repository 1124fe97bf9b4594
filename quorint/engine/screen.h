// What the game needs from its window. The engine never draws or waits itself;
// a window implements this, and a headless implementation lets whole games run
// with no screen at all.
#pragma once

#include <string_view>

namespace quorint {

// Questions the game asks the user.
enum class Question {
    Kyuusyu,       // "《九種倒牌》で流局にしますか？" (Yes/No)
    Tyankan,       // "槍槓アガリしますか？" (OK/Cancel)
    NagasiMangan,  // "流し満貫をアガリますか？" (OK/Cancel)
};

enum class NoticeKind { Info, Plain, Critical };

// Thrown by a Screen out of a pause, a question or a result window once the player has
// ended the game (the window closes). The game's entry points catch it: the running
// hanchan is dropped unsaved and the table goes idle; lines already written stay whole.
struct GameAborted {};

// The result windows the game shows modally.
enum class ResultWindow {
    Yaku,           // frmYaku, after a win
    Score,          // frmScore, after a win or an exhaustive draw
    HanchanResult,  // frmKekka in hanchan mode
    Kiroku,         // frmKiroku, the table of the hanchan so far
    GameResult,     // frmKekka in game mode
};

class Screen {
  public:
    virtual ~Screen() = default;

    // Display modes of a hand: 1 after a draw, 2 after a discard, 3 after a call,
    // 4 ron, 5 tsumo, 6 face up, 7 highlighted, 8 dealing, 9 exhaustive draw.
    virtual void DispPlyPi(int /*hno*/, int /*dispMode*/) {}
    // 1 settled river, 2 newest discard highlighted.
    virtual void DispPlySutePi(int /*hno*/, int /*dispMode*/) {}
    // Kinds 0-6 of the centre panel.
    virtual void DispCenter(int /*kind*/, int /*dat1*/ = 0, int /*dat2*/ = 0) {}
    virtual void DispCenterBack() {}
    virtual void DispWanpi() {}
    virtual void DispUraDora() {}
    virtual void InitGraph() {}
    // One dealt block (k = 1-4) of a seat, before the hands are sorted.
    virtual void HaiPaiMent(int /*hno*/, int /*haiPiNo*/) {}
    // Tile j of a seat's hand in a display mode: the sorted deal (mode 8) and the
    // hands revealed at a draw are shown column by column.
    virtual void DispPiColumn(int /*hno*/, int /*j*/, int /*dispMode*/) {}
    // Kind 1-7 shows a balloon (and beeps), 0 hides it; seat 0 hides all.
    virtual void DispSerifu(int /*hno*/, int /*kind*/) {}
    // 0 hidden, 1 the offered calls, 2 pick chii tiles, 3 pick kan tiles, 4 pick the riichi
    // discard.
    virtual void DispIndicate(int /*mode*/) {}
    virtual void SetCaption(std::string_view /*caption*/) {}
    virtual void Beep() {}

    // Pacing: WaitMark records the time; WaitSec returns once sec seconds have
    // passed since the mark (the engine has already shortened it for the game speed).
    virtual void WaitMark() {}
    virtual void WaitSec(double /*sec*/) {}

    virtual bool Ask(Question q, std::string_view text) = 0;
    virtual void Notice(std::string_view /*text*/, std::string_view /*title*/, NoticeKind) {}
    // A consistency message of the computer players' thinking; play goes on.
    virtual void ThinkError(std::string_view /*text*/) {}
    virtual void ShowResult(ResultWindow /*w*/) {}
    // The draw notice of RkKind 1-6.
    virtual void ShowRkTitle(int /*rkKind*/) {}
    // Menu states of the game ("ゲーム開始", "半荘記録").
    virtual void EnableStart(bool /*on*/) {}
    virtual void EnableKiroku(bool /*on*/) {}

    // GameLoop has returned and waits for the user: a discard (after a draw or a
    // call), a claim on the offered discard, or the pick of chii tiles.
    virtual void UserTurn() {}
};

}  // namespace quorint
