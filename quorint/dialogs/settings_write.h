// Writing "quorint.ini" from the dialogs, and telling the user (once per run of the
// program) when a file could not be written.
#pragma once

#include <QString>

#include "game.h"

class QWidget;

namespace quorint {

// Writes the game's settings; a failure is reported by WarnUnwritten.
void WriteSettings(QWidget* parent, Game& game);

// "☆☆ 警告 ☆☆" naming the file, the first time in this run only; later failures are
// silent, as play goes on.
void WarnUnwritten(QWidget* parent, const QString& file);

}  // namespace quorint
