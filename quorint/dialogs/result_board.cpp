#include "result_board.h"

namespace quorint {

QWidget* MakeBoard(QWidget* parent) {
    auto* board = new QWidget(parent);
    board->setObjectName(QStringLiteral("board"));
    board->setAutoFillBackground(true);
    QPalette pal = board->palette();
    pal.setColor(QPalette::Window, QColor(16, 40, 32));
    board->setPalette(pal);
    return board;
}

QLabel* BoardLabel(QWidget* board, const QString& name, const QString& text, const QColor& colour,
                   Qt::Alignment align, int pixelSize) {
    auto* l = new QLabel(text, board);
    l->setObjectName(name);
    l->setAlignment(align);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    QFont f = l->font();
    f.setPixelSize(pixelSize);
    l->setFont(f);
    return l;
}

}  // namespace quorint
