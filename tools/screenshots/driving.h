// What the screenshot driver does to a window: mouse clicks, pop-up menu items, and
// an answerer that closes any modal box or result window that comes up meanwhile.
#pragma once

#include <QDir>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace shots {

void Click(QWidget* w, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {});
void ClickAt(QWidget* w, QPoint at, Qt::MouseButton b = Qt::LeftButton);
// Chooses the item of the open pop-up menu; false when none is open or it is disabled.
bool ChoosePopUpItem(const char* actionName);

// While it lives, every modal message box is answered with its "no" choice (so no
// draw is declared and no question taken) and every dialog closed by its button,
// except the dialogs named in `skip`, which the caller answers itself.
class ModalAnswerer {
  public:
    explicit ModalAnswerer(QStringList skip = {});
    // Object names of the dialogs closed so far.
    QStringList closed;

  private:
    void Poll();
    QStringList skip_;
    QTimer timer_;
};

// Saves the window at scale 1 as OUT/name.png; false (with a message) when that failed.
bool Save(QWidget* w, const QDir& out, const QString& name);
// Saves a part of a widget drawn at the given scale as OUT/name.png.
bool SaveScaled(QWidget* w, const QRect& part, qreal scale, const QDir& out, const QString& name);
// Moves the pointer over a point of a widget, as the user would.
void HoverAt(QWidget* w, QPoint at);

}  // namespace shots
