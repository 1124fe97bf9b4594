/*
 * Draws the two-player game's numbered pictures on demand and keeps each by number and device
 * pixel ratio. WarmNext walks a fixed list of every table picture, drawing one more on each call.
 */
#include "picture_cache.h"

#include <cmath>
#include <vector>

#include "core/tile.h"

#include "ui/pictures.h"

namespace saplomu {
namespace {
// Every picture the table shows.
std::vector<int> TablePictures() {
    std::vector<int> n;
    for (core::PiCode c : core::kAllTiles) {
        // Seven picture sets per tile code, then 27 single pictures.
        for (int base : {1100, 1150, 1200, 1250, 2200, 2250, 3100}) n.push_back(base + c);
    }
    for (int k :
         {1241, 1242, 1291, 1292, 2241, 2242, 2291, 2292, 4101, 4102, 4201, 4202, 4111, 4112,
          4113, 4114, 4115, 4116, 4211, 4212, 4214, 4215, 4216, 4301, 4302, 4303, 1001}) {
        n.push_back(k);
    }
    return n;
}
}  // namespace

bool PictureCache::WarmNext(qreal dpr) {
    static const std::vector<int> all = TablePictures();
    // The list is built once; warmed_ only grows, so after the last entry each call returns false.
    if (warmed_ >= all.size()) return false;
    Get(all[warmed_++], dpr);
    return true;
}

const QPixmap& PictureCache::Get(int number, qreal dpr) {
    // The ratio is keyed in hundredths, so 1.25 gives 125.
    const QPair<int, int> key(number, static_cast<int>(std::lround(dpr * 100)));
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        const QSize size = ui::PictureSize(core::Program::TwoPlayer, number);
        it = cache_.insert(key, ui::Picture(core::Program::TwoPlayer, number, size, dpr));
    }
    return *it;
}

}  // namespace saplomu
