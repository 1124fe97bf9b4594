// Drops the user's clicks and keys meant for the main window while the game plays on
// its own (computer turns, pauses): they are discarded, never delivered afterwards.
// Dialogs opened meanwhile get their input as usual; close and paint events pass.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace quorint {

class InputGate : public QObject {
  public:
    explicit InputGate(QWidget* mainWindow);
    ~InputGate() override;

    void SetClosed(bool closed) { closed_ = closed; }
    bool Closed() const { return closed_; }
    // Input dropped since the program started (for tests and the report).
    int Dropped() const { return dropped_; }

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

  private:
    bool ForMainWindow(QObject* receiver) const;

    QPointer<QWidget> main_;
    bool closed_ = false;
    int dropped_ = 0;
};

}  // namespace quorint
