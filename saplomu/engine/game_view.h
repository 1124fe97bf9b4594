// Everything the engine needs from the screen. The window implements it; the default
// bodies are the headless behaviour (nothing shown, no pause, no choice made).
#pragma once

#include <filesystem>
#include <string_view>

#include "core/dim.h"

namespace saplomu {

// What changed and must be drawn again.
enum class DrawPart {
    Clear,     // PreGraph: the empty table
    Deal,      // InitGraph: a new hand is laid out
    DealStep,  // the dealing animation: hand positions 1 to `pos` of the side are shown
    DealHide,  // the dealt hands are sorted and hidden, to be shown again one by one
    PlyHand,   // the user's hand with melds (DispPlyPi)
    ComHand,   // the COM's hand with melds (DispComPi)
    PlyRiver,
    ComRiver,
    Info,     // round, sticks, remaining count, scores (DispInfo)
    KanDora,  // one more indicator revealed
    UraDora,  // the ura-dora indicator turned face up
    ReachStick,
    ReachMark,  // the side's riichi marker at its declaring discard
    // The winner's hand face up (side 1 or 2), or at an exhaustive draw (side 0) both
    // hands face up at positions 1 to `pos`.
    Reveal,
    Cursor,  // the keyboard cursor or a chii / kan choice moved (Highlighted)
};

enum class PromptColour { Orange, Yellow };

// What a side says aloud (its speech picture).
enum class Call : int16_t { None = 0, Chii, Pon, Kan, Reach, Ron, Tsumo };

// Items of the pop-up menu: 1 チー, 2 ポン, 3 カン, 4 リーチ, 5 アガリ.
struct ActionFlags {
    core::Dim<int16_t, 5> f;  // 1 offered, by item
    bool Any() const { return f[1] || f[2] || f[3] || f[4] || f[5]; }
};

enum class WindowKind {
    Yaku,      // frmYaku
    Score,     // frmScore
    Ryukyoku,  // frmRyukyoku
    Result,    // frmResult
    Kiroku,    // frmKiroku
    Sougou,    // frmSougou
};

class GameView {
  public:
    virtual ~GameView() = default;

    virtual void Draw(DrawPart, int side = 0, int pos = 0) { (void)side, (void)pos; }
    // A pause during which no input is taken.
    virtual void Pause(double seconds) { (void)seconds; }
    virtual void Beep() {}
    // A side's call shown for a second (the engine's table model holds it meanwhile).
    virtual void Speech(int side, Call call) { (void)side, (void)call; }
    // The instruction label; an empty text hides it.
    virtual void Prompt(std::string_view text, PromptColour colour) { (void)text, (void)colour; }
    // The pop-up menu at the mouse: the chosen item 1-5, or 0.
    virtual int PopUpMenu(const ActionFlags& flags, std::string_view reachCaption,
                          std::string_view agariCaption) {
        (void)flags, (void)reachCaption, (void)agariCaption;
        return 0;
    }
    // A modal message with OK ("☆☆ 警告 ☆☆" and the like).
    virtual void Message(std::string_view title, std::string_view text) { (void)title, (void)text; }
    // A modal result window; it reads the engine's records.
    virtual void ShowWindow(WindowKind) {}
    virtual void SetCaption(std::string_view caption) { (void)caption; }
    virtual void EnableStart(bool enabled) { (void)enabled; }
    // After every completed action: a test hook, and the moment to repaint.
    virtual void Changed() {}
};

}  // namespace saplomu
