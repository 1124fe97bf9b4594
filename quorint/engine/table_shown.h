// What the game has shown on the table so far. The engine keeps it as it tells its screen
// what to show (a hand in a display mode, a river, a balloon), so the table model can be
// read at any moment without asking the window.
#pragma once

#include "ba_info.h"
#include "screen.h"

namespace quorint {

struct SeatShown {
    int handShown = 0;  // tiles shown from the left (the deal and reveals go column by column)
    int handMode = 0;   // display mode of the last DispPlyPi (1-9)
    bool meldLit = false;
    bool riverShown = false;
    bool riverNewestLit = false;
    int balloon = 0;  // 1-7 チー ポン カン リーチ ツモ ロン アガリ
    bool stick = false;
};

struct TableShown {
    Dim<SeatShown, 4> seat;
    bool centre = false;
    int wall = 0;  // 0 hidden, 1 the upper-layer backs only, 2 by the entries' states
    int indicate = 0;
};

inline constexpr int kAllTiles = 14;

// Passes every call on to the window's screen, noting what is shown on the way.
class ShownScreen final : public Screen {
  public:
    explicit ShownScreen(Screen& out) : out_(out) {}
    const TableShown& Shown() const { return shown_; }

    void DispPlyPi(int hno, int dispMode) override;
    void DispPlySutePi(int hno, int dispMode) override;
    void DispCenter(int kind, int dat1 = 0, int dat2 = 0) override;
    void DispCenterBack() override;
    void DispWanpi() override;
    void DispUraDora() override;
    void InitGraph() override;
    void HaiPaiMent(int hno, int haiPiNo) override;
    void DispPiColumn(int hno, int j, int dispMode) override;
    void DispSerifu(int hno, int kind) override;
    void DispIndicate(int mode) override;
    void SetCaption(std::string_view caption) override { out_.SetCaption(caption); }
    void Beep() override { out_.Beep(); }
    void WaitMark() override { out_.WaitMark(); }
    void WaitSec(double sec) override { out_.WaitSec(sec); }
    bool Ask(Question q, std::string_view text) override { return out_.Ask(q, text); }
    void Notice(std::string_view text, std::string_view title, NoticeKind kind) override {
        out_.Notice(text, title, kind);
    }
    void ThinkError(std::string_view text) override { out_.ThinkError(text); }
    void ShowResult(ResultWindow w) override { out_.ShowResult(w); }
    void ShowRkTitle(int rkKind) override { out_.ShowRkTitle(rkKind); }
    void EnableStart(bool on) override { out_.EnableStart(on); }
    void EnableKiroku(bool on) override { out_.EnableKiroku(on); }
    void UserTurn() override { out_.UserTurn(); }

  private:
    bool SeatOk(int hno) const { return hno >= 1 && hno <= 4; }
    Screen& out_;
    TableShown shown_;
};

}  // namespace quorint
