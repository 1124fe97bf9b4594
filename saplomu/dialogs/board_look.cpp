/*
 * Shared look of the result windows: the outcome colours, the dark green board painted behind a
 * window, and labels made with an object name and an optional pixel size.
 */
#include "board_look.h"

#include "ui/result_board.h"

namespace saplomu {
namespace {
const QColor kBoard(0, 40, 24);
}  // namespace

QColor OutcomeColour(ResultColour c) {
    switch (c) {
        case ResultColour::Yellow:
            return QColor(255, 255, 0);
        case ResultColour::Red:
            return QColor(255, 0, 0);
        case ResultColour::White:
            break;
    }
    // White and any value outside the switch fall through to white.
    return QColor(255, 255, 255);
}

void PaintBoard(QWidget* window) {
    ui::PaintBoard(window, kBoard);
}

QLabel* MakeLabel(QWidget* parent, const char* objectName, const QString& text, int pixelSize) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(objectName));
    // A size of 0 or less keeps the label's inherited font.
    if (pixelSize > 0) {
        QFont f = l->font();
        f.setPixelSize(pixelSize);
        l->setFont(f);
    }
    return l;
}

}  // namespace saplomu
