// The table drawn from the game's table model: both hands with their melds, the rivers with
// the riichi markers, the indicators, sticks, first-dealer marker and speech pictures.
// Clicks, moves and keys are handed on as the table's own events.
#pragma once

#include <QWidget>
#include <functional>

#include "saplomu/engine/game.h"
#include "ui/picture_cache.h"
#include "saplomu/engine/table_aids.h"

namespace saplomu {

class TableView : public QWidget {
  public:
    TableView(QWidget* parent, const Game& game);

    // The user's hand position under a point of the table, 0 for none.
    int HandIndexAt(const QPoint& pos) const;
    // The centre of the user's hand position (for tests and the keyboard's pop-up).
    QPoint HandCentre(int index) const;
    // The picture number shown at the user's or the COM's hand position, 0 hidden.
    int HandPicture(int side, int index) const;
    // The picture numbers of a side's river, in discard order of the tiles still there.
    std::vector<int> RiverPictures(int side) const;
    // Draws one more of the table's pictures ahead of need; false when all are drawn.
    bool WarmNext() { return pictures_.WarmNext(devicePixelRatioF()); }
    // The picture of tile `k` (0-2) of meld `m` (1-4) of a side.
    int MeldPicture(int side, int m, int k) const;

    std::function<void(int index, MouseButton)> onHandPress;
    std::function<void(int index)> onHandDouble;
    std::function<void(int index)> onHandMove;
    std::function<void(MouseButton)> onTablePress;
    std::function<void()> onTableMove;
    std::function<void(Key)> onKey;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void leaveEvent(QEvent*) override;

  private:
    void Put(QPainter& p, int number, QPoint at);
    void PaintHand(QPainter& p, const TableModel& t, int side, const TableAids& a);
    void PaintMelds(QPainter& p, const TableModel& t, int side, const TableAids& a);
    void PaintRiver(QPainter& p, const TableModel& t, int side, const TableAids& a);
    void PaintAids(QPainter& p, const TableAids& a);
    // Marks a tile drawn at `at` when its kind is dora.
    void MarkDora(QPainter& p, const TableAids& a, int number, QPoint at);
    void SetHover(int index);

    const Game& g_;
    ui::PictureCache pictures_;
    int hover_ = 0;  // the user's hand position under the pointer
};

}  // namespace saplomu
