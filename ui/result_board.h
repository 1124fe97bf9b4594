// The dark board of the games' result windows, on which each label has its own colour.
#pragma once

#include <QColor>
#include <QLabel>
#include <QWidget>

namespace ui {

// Paints `board` (a window or a panel in it) in `colour`, its text white; buttons on it
// keep the normal look.
void PaintBoard(QWidget* board, const QColor& colour);
void SetTextColour(QLabel* label, const QColor& colour);

}  // namespace ui
