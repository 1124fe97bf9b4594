/*
 * Colours result boards. PaintBoard fills a widget with a colour and white text, then puts its
 * push buttons back on the application palette so they keep the ordinary look. SetTextColour
 * changes only a label's text colour.
 */
#include "result_board.h"

#include <QApplication>
#include <QPushButton>

namespace ui {

void PaintBoard(QWidget* board, const QColor& colour) {
    QPalette pal = board->palette();
    pal.setColor(QPalette::Window, colour);
    pal.setColor(QPalette::WindowText, Qt::white);
    board->setPalette(pal);
    // Without auto-fill the Window colour would not be painted behind the board.
    board->setAutoFillBackground(true);
    for (QPushButton* b : board->findChildren<QPushButton*>())
        b->setPalette(QApplication::palette());
}

void SetTextColour(QLabel* label, const QColor& colour) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

}  // namespace ui
