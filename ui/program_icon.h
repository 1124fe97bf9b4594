// What each program's icon shows, and how one is painted at a size: the desktop icons are
// drawn at build time and the windows' icons at start with the same code.
#pragma once

#include <QIcon>
#include <QPainter>
#include <QString>
#include <array>
#include <vector>

namespace ui {

inline constexpr std::array<int, 4> kProgramIconSizes = {48, 64, 128, 256};

struct ProgramIcon {
    QString id;              // the desktop entry's icon name
    std::vector<int> tiles;  // tile codes, laid out in one row or a 2x2 block
    bool stick = false;      // a riichi stick under the tiles
};

const std::vector<ProgramIcon>& ProgramIcons();
// Paints the icon into the square (0, 0, size, size).
void PaintProgramIcon(QPainter& p, const ProgramIcon& icon, int size);
// The icon with the desktop id `id` at every size, for the windows; null for an unknown id.
QIcon ProgramWindowIcon(const QString& id);

}  // namespace ui
