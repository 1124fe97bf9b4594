/*
 * Holds pixmaps by picture number and device pixel ratio. Get draws a missing one through Picture
 * at the size PictureSize gives, then keeps it. WarmNext draws the warm list's entries in order
 * through Get, one per call.
 */
#include "picture_cache.h"

#include <cmath>
#include <utility>

#include "pictures.h"

namespace ui {

PictureCache::PictureCache(core::Program program, std::vector<int> warmList)
    : program_(program), warmList_(std::move(warmList)) {}

QSize PictureCache::SizeOf(int number) const {
    return PictureSize(program_, number);
}

const QPixmap& PictureCache::Get(int number, qreal dpr) {
    // The ratio is rounded to hundredths, so 1.25 and 1.2500001 share the key (number, 125).
    const QPair<int, int> key(number, static_cast<int>(std::lround(dpr * 100)));
    auto it = cache_.find(key);
    if (it == cache_.end()) it = cache_.insert(key, Picture(program_, number, SizeOf(number), dpr));
    return *it;
}

bool PictureCache::WarmNext(qreal dpr) {
    // warmed_ only grows, so once the list is used up every later call returns false.
    if (warmed_ >= warmList_.size()) return false;
    Get(warmList_[warmed_++], dpr);
    return true;
}

}  // namespace ui
