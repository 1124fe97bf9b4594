// The game's secondary windows have a fixed border: their size is set once, from
// their layout, and the user cannot resize them.
#pragma once

#include <QDialog>

namespace quorint {

// Fixes the dialog at its layout's size, or at its minimum size where that is larger.
inline void FixDialogSize(QDialog* d) {
    d->setFixedSize(d->sizeHint().expandedTo(d->minimumSize()));
}

}  // namespace quorint
