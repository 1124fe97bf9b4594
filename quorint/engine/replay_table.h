// A replayed table as the game's own table model, so the replay paints with the view the
// game uses: every hand face up, the action's balloon, its caption under the table.
#pragma once

#include "kifu_replay.h"
#include "table_model.h"

namespace quorint {

// bottom: the record's seat (0-3) shown at the bottom, the others follow in turn order.
TableModel ReplayTableModel(const ReplayTable& t, int bottom, int piColor);

}  // namespace quorint
