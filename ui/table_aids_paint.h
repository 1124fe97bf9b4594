// The learning aids both games draw over their tables: the waits panel, the marks over
// discards that keep a ready hand, the "フリテン" mark, the dora marker, the glow of the
// seat to act and the mark on the last discard. Calm colours, never over a tile's face.
#pragma once

#include <QPainter>
#include <QRect>

#include "core/wait_list.h"

namespace ui {

// The waits in `area`: per winning tile its picture, how many are unseen, and the ron and
// tsumo values or the reason they cannot win. `title` heads the panel ("待ち", or the
// tile whose discard is being considered).
void PaintWaitsPanel(QPainter& p, const QRect& area, const core::WaitList& waits,
                     const QString& title);
// A small mark in the gap above a hand tile whose discard keeps the hand ready.
void PaintKeepsReadyMark(QPainter& p, const QRect& tile);
// "フリテン" in a red-edged plate.
void PaintFuritenMark(QPainter& p, const QRect& area);
// A gold corner on a dora tile (the top right corner, which no face reaches).
void PaintDoraMark(QPainter& p, const QRect& tile);
// A soft glow around the name and score of the seat to act.
void PaintTurnGlow(QPainter& p, const QRect& area);
// An orange edge round the table's last discard.
void PaintLastDiscardMark(QPainter& p, const QRect& tile);
// "親" in a small red disc: the current dealer.
void PaintDealerMark(QPainter& p, const QRect& area);
// A short line of text on a plate (the prompt that a discard is due).
void PaintPrompt(QPainter& p, const QRect& area, const QString& text);

}  // namespace ui
