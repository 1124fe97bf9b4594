// Drops the user's clicks and keys while the game plays on its own (an engine call, the
// computer's turns, pauses): they are discarded, never delivered afterwards, so a click
// made while the computer plays cannot act on the user's next turn. Close and paint
// events pass, and so does input to a dialog opened meanwhile.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace ui {

class InputGate : public QObject {
  public:
    // Gates the input of one main window; with none, of every window but a dialog
    // opened while the gate is closed.
    explicit InputGate(QWidget* mainWindow = nullptr) : window_(mainWindow) {}

    // Closes the gate for its life; nested scopes are one. Leaving the outermost, the
    // input still queued (held back by a pause, or not read while the engine ran) is
    // delivered and dropped before the gate opens.
    class Scope {
      public:
        explicit Scope(InputGate& gate);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        InputGate& gate_;
    };

    bool Closed() const { return depth_ > 0; }
    // Input dropped since the gate was made (for tests and the report).
    int Dropped() const { return dropped_; }

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

  private:
    bool Gated(QObject* receiver) const;

    QPointer<QWidget> window_;
    QPointer<QWidget> modal_;  // the modal window when the gate closed (no main window)
    int depth_ = 0;
    int dropped_ = 0;
};

}  // namespace ui
