// The pictures of each program. Each starts its program's real main window in the
// current folder (an empty one), drives it to the state shown and saves PNGs into
// `out`; false when the window did not reach that state or a file was not written.
#pragma once

#include <QDir>

namespace shots {

// dravelo.png (the yaku and points of a ron) and dravelo-fu.png (its fu).
bool ShootDravelo(const QDir& out);
// quorint.png: the table in the middle of the first hand.
bool ShootQuorint(const QDir& out);
// saplomu.png: the table in the middle of the first hand.
bool ShootSaplomu(const QDir& out);

}  // namespace shots
