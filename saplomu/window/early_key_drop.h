// A result window ignores the keys of its first moment: a key pressed for a discard
// just before the window came up (or still queued) must not press its default button.
#pragma once

#include <QElapsedTimer>
#include <QObject>

class QWidget;

namespace saplomu {

class EarlyKeyDrop : public QObject {
  public:
    static constexpr int kHoldMs = 300;
    // Drops key events to `window` and its children until kHoldMs after it is shown.
    explicit EarlyKeyDrop(QWidget& window);
    ~EarlyKeyDrop() override;

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

  private:
    QWidget& window_;
    QElapsedTimer sinceShown_;
};

}  // namespace saplomu
