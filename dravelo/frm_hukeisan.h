// frmHukeisan: the fu of sets, pair, wait, way of winning, menzen and the base, and in
// a result which of them the shown hand scored, with its fu total.
#pragma once

#include "ref_window.h"

namespace dravelo {

class FrmHukeisan : public RefWindow {
    Q_OBJECT
  public:
    FrmHukeisan(QWidget* parent, const RefState& s);

  private:
    // Example tiles in a row from (x, y), smaller than the hand's.
    void Tiles(int x, int y, std::initializer_list<int> pictures);
    // A marker around a table cell, shown when the result uses it.
    QFrame* Shape(const QString& name, const QRect& r);
    void MarkResult();
};

}  // namespace dravelo
