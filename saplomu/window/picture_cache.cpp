#include "picture_cache.h"

#include <cmath>

#include "ui/pictures.h"

namespace saplomu {

const QPixmap& PictureCache::Get(int number, qreal dpr) {
    const QPair<int, int> key(number, static_cast<int>(std::lround(dpr * 100)));
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        const QSize size = ui::PictureSize(core::Program::TwoPlayer, number);
        it = cache_.insert(key, ui::Picture(core::Program::TwoPlayer, number, size, dpr));
    }
    return *it;
}

}  // namespace saplomu
