// One entry for the engine's result windows: the window's Screen::ShowResult and
// ShowRkTitle call these. With autoCloseMs >= 0 (watch mode) the window closes itself
// after that many milliseconds (0: as soon as it is shown) through accept().
#pragma once

#include "game.h"

class QWidget;

namespace quorint {

void ShowResultWindow(QWidget* parent, const Game& game, ResultWindow w, int autoCloseMs = -1);
void ShowRkTitleWindow(QWidget* parent, int rkKind, int autoCloseMs = -1);

}  // namespace quorint
