// One tile-usage flag: the tile's picture over a check box with its caption. Clicking
// the picture toggles the box too; a tile out of use is drawn faded.
#pragma once

#include <QCheckBox>
#include <QWidget>

#include "core/tile.h"

namespace saplomu {

class TilePicture : public QWidget {
    Q_OBJECT
  public:
    TilePicture(core::PiCode code, QCheckBox* box, QWidget* parent);
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

  private:
    core::PiCode code_;
    QCheckBox* box_;
};

// The picture and the box in a column; the box is the flag.
QWidget* MakeTileCheck(core::PiCode code, const QString& caption, QCheckBox*& box, QWidget* parent);

}  // namespace saplomu
