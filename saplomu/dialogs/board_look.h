// The look of the result windows: a dark table-green board on which the outcome is
// written in yellow (a win), white (a draw) or red (a loss).
#pragma once

#include <QColor>
#include <QLabel>
#include <QString>
#include <string_view>

#include "saplomu/engine/result_text.h"

namespace saplomu {

QColor OutcomeColour(ResultColour c);
// Dark board behind the window's labels; buttons keep the normal look.
void PaintBoard(QWidget* window);
void SetTextColour(QLabel* label, const QColor& colour);
// A label with its object name, text and, when given, its font size in pixels.
QLabel* MakeLabel(QWidget* parent, const char* objectName, const QString& text = {},
                  int pixelSize = 0);
inline QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace saplomu
