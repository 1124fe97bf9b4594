// What each program's icon shows, and how one is painted at a size.
#pragma once

#include <QPainter>
#include <QString>
#include <array>
#include <vector>

namespace suite_icons {

inline constexpr std::array<int, 4> kPngSizes = {48, 64, 128, 256};

struct Icon {
    QString id;              // the desktop entry's icon name
    std::vector<int> tiles;  // tile codes, laid out in one row or a 2x2 block
    bool stick = false;      // a riichi stick under the tiles
};

const std::vector<Icon>& Icons();
// Paints the icon into the square (0, 0, size, size).
void Paint(QPainter& p, const Icon& icon, int size);

}  // namespace suite_icons
