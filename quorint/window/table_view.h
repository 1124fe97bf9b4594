// The table: one custom-painted widget showing the game's table model. Clicks, right
// clicks and hovers go to callbacks.
#pragma once

#include <QPoint>
#include <QWidget>
#include <functional>

#include "game.h"
#include "table_aids.h"
#include "ui/picture_cache.h"

namespace quorint {

class TableView : public QWidget {
  public:
    TableView(QWidget* parent, const Game& game);
    // A table with no game behind it (a replay): it paints what model gives and takes no
    // clicks.
    TableView(QWidget* parent, std::function<TableModel()> model);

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
    void leaveEvent(QEvent* e) override;

  private:
    void Draw(QPainter& p, int number, const QRect& r);
    void PaintCentre(QPainter& p, const TableModel& m);
    void PaintWall(QPainter& p, const TableModel& m);
    void PaintRiver(QPainter& p, int seat, const SeatModel& m, const TableAids& a);
    void PaintHand(QPainter& p, const TableModel& m, int seat, const TableAids& a);
    void PaintMelds(QPainter& p, const TableModel& m, int seat, const TableAids& a);
    void PaintAids(QPainter& p, const TableModel& m, const TableAids& a);
    // The user's hand tile the waits panel speaks of: the one under the pointer, else the
    // keyboard cursor's; 0 for the hand as it stands.
    int WaitsTile(const TableModel& m) const;
    void PaintIndicate(QPainter& p, const TableModel& m);
    // The picture number of a concealed tile of a seat.
    static int HandPicture(const TableModel& m, int seat, const HandTile& t);

    const Game* game_ = nullptr;
    std::function<TableModel()> model_;
    ui::PictureCache cache_{core::Program::FourPlayer};
    int hover_ = 0;  // the user's hand tile under the pointer
};

}  // namespace quorint
