// The numbered pictures of the two-player game, drawn once per number and device pixel
// ratio.
#pragma once

#include <QHash>
#include <QPixmap>

namespace saplomu {

class PictureCache {
  public:
    const QPixmap& Get(int number, qreal dpr);
    // Draws the next picture of the table not drawn yet, so that a first deal or a first
    // speech never waits on many at once; false when all are there.
    bool WarmNext(qreal dpr);

  private:
    QHash<QPair<int, int>, QPixmap> cache_;  // by number and ratio in hundredths
    size_t warmed_ = 0;
};

}  // namespace saplomu
