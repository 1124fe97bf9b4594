// The look of the result windows: a dark table-green board on which the outcome is
// written in yellow (a win), white (a draw) or red (a loss).
#pragma once

#include <QColor>
#include <QLabel>
#include <QString>
#include <string_view>

#include "saplomu/engine/result_text.h"
#include "ui/result_board.h"
#include "ui/utf8.h"

namespace saplomu {

QColor OutcomeColour(ResultColour c);
// Dark board behind the window's labels; buttons keep the normal look.
void PaintBoard(QWidget* window);
using ui::SetTextColour;
// A label with its object name, text and, when given, its font size in pixels.
QLabel* MakeLabel(QWidget* parent, const char* objectName, const QString& text = {},
                  int pixelSize = 0);
using ui::Q;

}  // namespace saplomu
