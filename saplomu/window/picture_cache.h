// The numbered pictures of the two-player game, drawn once per number and device pixel
// ratio.
#pragma once

#include <QHash>
#include <QPixmap>

namespace saplomu {

class PictureCache {
  public:
    const QPixmap& Get(int number, qreal dpr);

  private:
    QHash<QPair<int, int>, QPixmap> cache_;  // by number and ratio in hundredths
};

}  // namespace saplomu
