// One program's numbered pictures at their natural size, drawn once per number and
// device pixel ratio and kept for the life of the cache (a window's table, a label).
#pragma once

#include <QHash>
#include <QPair>
#include <QPixmap>
#include <vector>

#include "core/yaku_table.h"

namespace ui {

class PictureCache {
  public:
    // `warmList`: pictures WarmNext draws ahead, one a call.
    explicit PictureCache(core::Program program, std::vector<int> warmList = {});

    const QPixmap& Get(int number, qreal dpr);
    QSize SizeOf(int number) const;
    // Draws the next picture of the warm list not drawn yet, so that a first deal or a
    // first speech never waits on many at once; false when all are there.
    bool WarmNext(qreal dpr);

  private:
    core::Program program_;
    std::vector<int> warmList_;
    size_t warmed_ = 0;
    QHash<QPair<int, int>, QPixmap> cache_;  // by number and ratio in hundredths
};

}  // namespace ui
