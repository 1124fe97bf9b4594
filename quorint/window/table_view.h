// The table: one custom-painted widget showing the game's records through what the
// game has asked to show (TableState). Clicks, right clicks and hovers go to callbacks.
#pragma once

#include <QPoint>
#include <QWidget>
#include <functional>

#include "game.h"
#include "table_state.h"
#include "ui/picture_cache.h"

namespace quorint {

class TableView : public QWidget {
  public:
    TableView(QWidget* parent, const Game& game, const TableState& state);

    // Computer players' hands face up (open mode or watch mode).
    void SetOpenHands(bool on) { openHands_ = on; }
    // Hand tile of seat 1 under a point of the view (1-PiSum), 0 for none.
    int HandTileAt(QPoint p) const;
    // The centre of the user's hand tile pos, for tests and the keyboard menu.
    QPoint HandTileCentre(int pos) const;

    std::function<void(int pos)> onHandClick;
    std::function<void()> onOtherClick;
    std::function<void(QPoint global)> onRightClick;
    std::function<void(int pos)> onHover;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

  private:
    void Draw(QPainter& p, int number, const QRect& r);
    void PaintCentre(QPainter& p);
    void PaintWall(QPainter& p);
    void PaintRiver(QPainter& p, int seat);
    void PaintHand(QPainter& p, int seat);
    void PaintMelds(QPainter& p, int seat);
    void PaintIndicate(QPainter& p);
    // The picture number of concealed tile i of a seat in its display mode.
    int HandPicture(int seat, int i) const;

    const Game& game_;
    const TableState& state_;
    ui::PictureCache cache_{core::Program::FourPlayer};
    bool openHands_ = false;
};

}  // namespace quorint
