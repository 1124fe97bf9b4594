#include "board_look.h"

#include <QApplication>
#include <QPushButton>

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
    return QColor(255, 255, 255);
}

void PaintBoard(QWidget* window) {
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, kBoard);
    pal.setColor(QPalette::WindowText, Qt::white);
    window->setPalette(pal);
    window->setAutoFillBackground(true);
    for (QPushButton* b : window->findChildren<QPushButton*>())
        b->setPalette(QApplication::palette());
}

void SetTextColour(QLabel* label, const QColor& colour) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

QLabel* MakeLabel(QWidget* parent, const char* objectName, const QString& text, int pixelSize) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(objectName));
    if (pixelSize > 0) {
        QFont f = l->font();
        f.setPixelSize(pixelSize);
        l->setFont(f);
    }
    return l;
}

}  // namespace saplomu
