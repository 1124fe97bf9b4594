// The dark board behind the standings and the hanchan table, with its text colours.
#pragma once

#include <QColor>
#include <QLabel>

namespace quorint {

inline const QColor kBoardWhite(255, 255, 255);
inline const QColor kBoardGreen(0, 255, 0);
inline const QColor kBoardYellow(255, 255, 0);

// A dark panel for the labels of a result window.
QWidget* MakeBoard(QWidget* parent);
// A label on the board in the given colour; size in pixels.
QLabel* BoardLabel(QWidget* board, const QString& name, const QString& text, const QColor& colour,
                   Qt::Alignment align = Qt::AlignCenter, int pixelSize = 16);

}  // namespace quorint
