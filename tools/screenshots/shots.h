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
// The learning aids on scripted hands (suite-aids-screenshots): quorint-waits-hover.png (the waits
// a discard leaves, the marks over the discards that keep the hand ready, dora marks),
// quorint-furiten.png, quorint-dora-x2.png (the hand at scale 2); saplomu-waits.png and
// saplomu-dora-x2.png likewise.
bool ShootQuorintAids(const QDir& out);
bool ShootSaplomuAids(const QDir& out);

}  // namespace shots
