// The second click of a double click on a discard arrives while the COM plays, when the
// table's input is dropped; this notices it first (it is installed after the input
// drop, so it sees the event before it) and reports it once.
#pragma once

#include <QObject>
#include <functional>

namespace saplomu {

class SecondClickWatch : public QObject {
  public:
    SecondClickWatch(QObject& table, std::function<void()> onSecond);
    ~SecondClickWatch() override;

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

  private:
    QObject& table_;
    std::function<void()> onSecond_;
    bool seen_ = false;
};

}  // namespace saplomu
