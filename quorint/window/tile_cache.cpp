/*
 * Draws four-player pictures at their natural size once per picture number and device pixel ratio,
 * then hands back the kept pixmap on every later call.
 */
#include "tile_cache.h"

#include <cmath>

#include "core/yaku_table.h"
#include "ui/pictures.h"

namespace quorint {

QSize TileCache::SizeOf(int number) {
    return ui::PictureSize(core::Program::FourPlayer, number);
}

const QPixmap& TileCache::Get(int number, qreal dpr) {
    // A ratio of 1.5 gives 150 << 20, so number 5 gets key 157286405; keys stay distinct while
    // numbers are below 2^20.
    const qint64 key = (static_cast<qint64>(std::lround(dpr * 100)) << 20) | number;
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        it =
            cache_.insert(key, ui::Picture(core::Program::FourPlayer, number, SizeOf(number), dpr));
    }
    return it.value();
}

}  // namespace quorint
