// The four-player pictures at their natural size, drawn once per number and device
// pixel ratio.
#pragma once

#include <QHash>
#include <QPixmap>

namespace quorint {

class TileCache {
  public:
    const QPixmap& Get(int number, qreal dpr);
    static QSize SizeOf(int number);

  private:
    QHash<qint64, QPixmap> cache_;
};

}  // namespace quorint
