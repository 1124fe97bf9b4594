// Labels that report the mouse button going down (with its modifiers), and the picture
// controls built on them.
#pragma once

#include <QLabel>

namespace dravelo {

class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ClickLabel(QWidget* parent = nullptr) : QLabel(parent) {}

  signals:
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

  protected:
    void mousePressEvent(QMouseEvent* e) override;
};

class PicLabel : public ClickLabel {
    Q_OBJECT
  public:
    explicit PicLabel(QWidget* parent = nullptr) : ClickLabel(parent) {}
    // Shows the numbered picture at its natural size.
    void SetPicture(int number);
    int picture() const { return picture_; }

  private:
    int picture_ = -1;
};

// A drawn picture by number, cached per number and device pixel ratio.
QPixmap CachedPicture(int number, qreal dpr);

}  // namespace dravelo
