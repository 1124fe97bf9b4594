/*
 * Builds the start dialog from a fixed picture spec and adds the beginner-mode check box to its
 * body. The box starts checked according to the caller's flag, and the caller reads the final
 * state through beginner().
 */
#include "frm_splash.h"

#include <QVBoxLayout>

namespace dravelo {
namespace {

// Felt, the program's name and a winning hand.
ui::SplashSpec Picture() {
    // The spec holds a size, two colours, one row of fourteen picture numbers drawn with the
    // calculator's set, and three text entries.
    const auto calc = core::Program::Calculator;
    return {QSize(480, 230),
            QColor(22, 102, 62),
            QColor(10, 62, 36),
            {{calc,
              {1112, 1113, 1114, 1125, 1126, 1127, 1133, 1134, 1135, 1105, 1105, 1105, 1107, 1107},
              130,
              32}},
            {{QStringLiteral("麻雀計算"), 22, 50, 40, QColor(250, 240, 210), true},
             {QStringLiteral("「Dravelo」"), 72, 40, 28, QColor(236, 200, 100), true},
             {QStringLiteral("絵をクリックすると始まります"), 186, 30, 13, QColor(220, 230, 220),
              false}}};
}

}  // namespace

FrmSplash::FrmSplash(QWidget* parent, bool beginner)
    : ui::SplashDialog(parent, Picture(), QStringLiteral("imgSplash"), false) {
    chkBeginner =
        new QCheckBox(QStringLiteral("初心者モード（友達同士で麻雀をする場合の点数計算）"), this);
    chkBeginner->setObjectName(QStringLiteral("chkBeginner"));
    chkBeginner->setChecked(beginner);
    // The check box goes into the body layout provided by SplashDialog, below the picture.
    Body()->addWidget(chkBeginner);
}

}  // namespace dravelo
