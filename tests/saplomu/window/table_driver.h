// Drives the game's main window as a user does: clicks and keys on the table, items of
// the pop-up menu, and the result windows and message boxes closed as they appear.
#pragma once

#include <QDialog>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <string_view>

#include "saplomu/window/frm_saplomu.h"
#include "tests/saplomu/engine/scripted_wall.h"

namespace saplomu::test {

class TableDriver {
  public:
    // A fresh window over an empty working folder; `paced` keeps the real pauses.
    explicit TableDriver(bool paced = false, WatchOptions watch = {});
    ~TableDriver();

    FrmSaplomu& W() { return *w_; }
    Game& G() { return w_->game(); }
    TableView* Table() { return w_->table(); }
    const std::filesystem::path& Dir() const { return dir_; }

    // Starts a game from the menu; the first hand is dealt from the scripted wall.
    bool Start(int firstOya, const testing::WallScript& wall);
    // The first position of the user's hand holding the tile, 0 when none.
    int IndexOf(std::string_view tile);
    PiCode Code(std::string_view tile);
    void Click(int index, Qt::MouseButton b = Qt::LeftButton);
    void ClickTile(std::string_view tile, Qt::MouseButton b = Qt::LeftButton);
    void ClickTable(Qt::MouseButton b = Qt::LeftButton);
    void Hover(int index);
    void Key(Qt::Key k);
    // Opens the pop-up menu by `open` and chooses `item` (an object name such as
    // "mnuChii", or nullptr to close it unchosen). Returns the visible items' texts.
    QStringList PopUp(const std::function<void()>& open, const char* item);

    // The instruction label.
    bool InstShown();
    QString InstText();
    QString LabelText(const char* name);

    // Result windows and message boxes seen so far (object names, or box texts), each
    // closed by its own button as soon as it is up; `onWindow` looks first.
    QStringList seen;
    std::function<void(QDialog*)> onWindow;
    // Windows (object names) left open for the test to deal with.
    QStringList keepOpen;
    // Saves the table as a PNG into $SAPLOMU_SHOT_DIR when it is set.
    void Shot(const QString& name);

  private:
    void Poll();
    // Notes every result window and message box as it is shown.
    class ShowWatch : public QObject {
      public:
        explicit ShowWatch(QStringList& seen) : seen_(seen) {}

      protected:
        bool eventFilter(QObject* o, QEvent* e) override;

      private:
        QStringList& seen_;
    };

    QTemporaryDir tmp_;
    std::filesystem::path dir_;
    std::unique_ptr<FrmSaplomu> w_;
    Game::Script script_;
    QTimer poll_;
    ShowWatch watch_{seen};
    const char* popupItem_ = nullptr;
    QStringList popupItems_;
    bool popupDone_ = true;
};

}  // namespace saplomu::test
