// Base of the score and fu reference windows: what the shown result uses, and the
// labels of a table on a dark board where the parts the result uses turn yellow.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "core/agari_result.h"
#include "dravelo/model/calculator.h"
#include "ui/fixed_dialog.h"

namespace dravelo {

// The main window's result as the reference windows read it.
struct RefState {
    bool Result = false;  // state 3: something to highlight
    bool Yakuman = false;
    bool Oya = false;
    bool Tumo = false;
    bool TwoPly = false;  // a two-player win-log record: every win is paid as a ロン
    core::YakuNmlRes Nml;
    core::YakuManRes Man;

    static RefState Of(const Calculator& c);
    // Which payment the win uses: the ロン cells also for any two-player record.
    bool RonCells() const { return !Tumo || TwoPly; }
};

class RefWindow : public ui::FixedDialog {
    Q_OBJECT
  public:
    RefWindow(QWidget* parent, const QString& objectName, const QString& title, const RefState& s);

    // Whether the label is highlighted.
    static bool Marked(const QLabel* l);

  protected:
    // A label of the board; `px` is the font's pixel size.
    QLabel* Label(const QString& name, const QString& text, const QRect& r, int px = 14,
                  Qt::Alignment a = Qt::AlignCenter);
    // A heading of the table (row, column or side title), in a softer colour.
    QLabel* Head(const QString& name, const QString& text, const QRect& r, int px = 14);
    // A bordered box behind table cells.
    void Box(const QRect& r);
    // "閉じる" centred at the bottom; fixes the window's size.
    void AddClose(int width, int y);
    static void Mark(QLabel* l);

    const RefState st;
};

}  // namespace dravelo
