/*
 * Builds the start picture's spec (a size, two felt colours, two rows of seven tile pictures with
 * their places, and three lines of text) and hands it to ui::SplashDialog.
 */
#include "frm_splash.h"

#include <QVBoxLayout>

namespace saplomu {
namespace {

// Felt, the program's name and the two sides' hands facing each other.
ui::SplashSpec Picture() {
    const auto two = core::Program::TwoPlayer;
    return {QSize(480, 250),
            QColor(22, 102, 62),
            QColor(10, 62, 36),
            {{two, {4301, 4301, 4301, 4301, 4301, 4301, 4301}, 18, 32},
             {two, {1111, 1112, 1113, 1125, 1125, 1125, 1137}, 160, 32}},
            {{QStringLiteral("麻雀ゲーム"), 74, 46, 36, QColor(250, 240, 210), true},
             {QStringLiteral("「Saplomu」"), 118, 36, 26, QColor(236, 200, 100), true},
             {QStringLiteral("絵をクリックすると始まります"), 214, 24, 12, QColor(220, 230, 220),
              false}}};
}

}  // namespace

FrmSplash::FrmSplash(QWidget* parent)
    : ui::SplashDialog(parent, Picture(), QStringLiteral("Image1"), false) {
    // Margins are cleared before the size is fixed, so the fixed size holds the picture with no
    // border around it.
    Body()->setContentsMargins(0, 0, 0, 0);
    FixSizeToLayout();
}

}  // namespace saplomu
