// While the engine plays (the deal, the COM's turn, pauses, result windows), clicks and
// keys meant for the main window are dropped: they are never delivered afterwards, so a
// click made while the COM plays cannot discard on the user's next turn. Close and
// paint events, and input to the windows opened meanwhile, go through.
#pragma once

#include <QObject>
#include <QWidget>

namespace saplomu {

class InputDrop : public QObject {
  public:
    explicit InputDrop(QWidget* window) : window_(window) {}
    bool Busy() const { return depth_ > 0; }

    // One engine action; nested scopes are one.
    class Scope {
      public:
        explicit Scope(InputDrop& d);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        InputDrop& d_;
    };

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

  private:
    QWidget* window_;
    int depth_ = 0;
};

}  // namespace saplomu
