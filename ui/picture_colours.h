// The colours every picture shares, so tiles, plates and backs match.
#pragma once

#include <QColor>

#include "picture_spec.h"

namespace ui::colours {

inline constexpr QRgb kIvory = 0xFFFFFCF2;
inline constexpr QRgb kIvoryShade = 0xFFEDE4CC;
inline constexpr QRgb kIvorySide = 0xFFD8CCAA;
inline constexpr QRgb kHighlight = 0xFFCFE7FF;
inline constexpr QRgb kOutline = 0xFF7D7263;
inline constexpr QRgb kInk = 0xFF1B1B1F;       // black kanji
inline constexpr QRgb kRed = 0xFFC7222A;       // 萬, 中, red circles and sticks
inline constexpr QRgb kGreen = 0xFF17804A;     // 発, bamboo, green circles
inline constexpr QRgb kBlue = 0xFF1F4F9F;      // blue circles
inline constexpr QRgb kHakuBlue = 0xFF2F73D0;  // the frame of 白
inline constexpr QRgb kBackStandard = 0xFFE39A2C;
inline constexpr QRgb kBackBlue = 0xFF2F6DB8;
inline constexpr QRgb kPlateRed = 0xFFB3262E;
inline constexpr QRgb kPlateBlue = 0xFF2458A6;

// The back layer of a tile in the given colour set.
inline QColor BackColour(Tint tint) {
    return QColor::fromRgba(tint == Tint::Blue ? kBackBlue : kBackStandard);
}

// The colour mixed part of the way towards another.
inline QColor Mix(const QColor& a, const QColor& b, qreal t) {
    return QColor::fromRgbF(
        a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
        a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

}  // namespace ui::colours
