/*
 * Builds a result window's dark board and the labels placed on it, each with an object name, an
 * alignment, a text colour and a pixel font size.
 */
#include "result_board.h"

#include "ui/result_board.h"

namespace quorint {

QWidget* MakeBoard(QWidget* parent) {
    auto* board = new QWidget(parent);
    board->setObjectName(QStringLiteral("board"));
    ui::PaintBoard(board, QColor(16, 40, 32));
    return board;
}

QLabel* BoardLabel(QWidget* board, const QString& name, const QString& text, const QColor& colour,
                   Qt::Alignment align, int pixelSize) {
    auto* l = new QLabel(text, board);
    l->setObjectName(name);
    l->setAlignment(align);
    ui::SetTextColour(l, colour);
    QFont f = l->font();
    f.setPixelSize(pixelSize);
    l->setFont(f);
    return l;
}

}  // namespace quorint
