#include "frm_splash.h"

namespace quorint {
namespace {

// Felt, the program's name and four players' worth of tiles: one tile of each wind,
// then a dragon triplet and a run.
ui::SplashSpec Picture() {
    return {QSize(480, 240),
            QColor(24, 96, 70),
            QColor(10, 52, 38),
            {{core::Program::FourPlayer,
              {1101, 1102, 1103, 1104, 1107, 1107, 1107, 1113, 1114, 1115, 1126, 1126},
              124}},
            {{QStringLiteral("麻雀ゲーム"), 20, 50, 40, QColor(250, 240, 210), true},
             {QStringLiteral("「Quorint」"), 70, 40, 28, QColor(236, 200, 100), true},
             {QStringLiteral("絵をクリックするか、キーを押してください"), 184, 30, 13,
              QColor(220, 230, 220), false}}};
}

}  // namespace

FrmSplash::FrmSplash(QWidget* parent)
    : ui::SplashDialog(parent, Picture(), QStringLiteral("Image1"), true) {
    FixSizeToLayout();
}

}  // namespace quorint
