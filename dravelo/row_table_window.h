// Base of the score tables with one row per han class or yakuman multiple: name
// columns, then the child's and the dealer's ロン and ツモ columns.
#pragma once

#include <QStringList>
#include <vector>

#include "pay_cells.h"
#include "ref_window.h"

namespace dravelo {

class RowTableWindow : public RefWindow {
    Q_OBJECT
  public:
    using RefWindow::RefWindow;

  protected:
    struct Row {
        QString Name1, Name2;  // Name2 empty: one name column
        int32_t Unit = 0;      // base points of the row
        bool RoundUp = false;
    };
    // Builds the table from y with the name columns' headings and object names
    // (`nameObj2` empty: one name column), then the ツモ notes; returns the y below.
    int BuildRows(int y, const QStringList& nameHeads, const QString& nameObj1,
                  const QString& nameObj2, const std::vector<Row>& rows);
    // Marks row r's names and the cells, side and notes of the win.
    void MarkRow(int r);
    int Width() const { return width_; }

    std::vector<KoCell> ko;
    std::vector<OyaCell> oya;
    std::vector<QLabel*> name1, name2;
    SideHeads koHeads, oyaHeads;
    QLabel* saplomu = nullptr;

  private:
    int width_ = 0;
};

}  // namespace dravelo
