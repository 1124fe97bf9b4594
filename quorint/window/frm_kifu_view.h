// The replay of a game record on the game's own table view: → / ← one action, ↓ / ↑ one
// hand, Home / End the first and last, a bar of the hands to jump to, and the result of
// each hand beside the table at its end.
#pragma once

#include <QDialog>
#include <string>

#include "kifu_replay.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace quorint {

class TableView;

class FrmKifuView : public QDialog {
  public:
    // player: the name shown at the bottom where it sits at the table (else the first
    // dealer sits there).
    // replay: a record that played through (its Error() empty).
    FrmKifuView(QWidget* parent, KifuReplay replay, const QString& title, std::string player,
                int piColor);

    const KifuReplay& Replay() const { return replay_; }

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void Refresh();
    int Bottom() const;

    KifuReplay replay_;
    std::string player_;
    int piColor_;
    TableView* table_;
    QListWidget* hands_;
    QPlainTextEdit* result_;
    QLabel* step_;
};

}  // namespace quorint
