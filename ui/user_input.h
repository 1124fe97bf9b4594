// What counts as the user's input, for the pauses and the games' input gates that drop it.
#pragma once

#include <QEvent>

namespace ui {

// Keys, mouse, wheel, context menu, touch and tablet events (and the shortcut check that
// precedes a key).
bool IsUserInput(QEvent::Type type);

}  // namespace ui
