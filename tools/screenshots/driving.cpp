/*
 * Drives Qt widgets for the screenshot tools and saves their pictures as PNG files. Clicks go
 * through QTest at a widget's centre or a given point, while HoverAt sends a bare mouse-move
 * event. ModalAnswerer polls every 5 ms on its own timer while it lives, so a dialog opened by a
 * click is answered whenever the event loop runs, as during QTest waits. Save and SaveScaled
 * process pending events first, so the picture shows the latest state.
 */
#include "driving.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <utility>

namespace shots {

void Click(QWidget* w, Qt::MouseButton b, Qt::KeyboardModifiers m) {
    QTest::mouseClick(w, b, m, w->rect().center());
}

void ClickAt(QWidget* w, QPoint at, Qt::MouseButton b) {
    QTest::mouseMove(w, at);
    QTest::mouseClick(w, b, {}, at);
}

// Only an enabled action with a matching object name is clicked, at the centre of its geometry;
// otherwise the menu is closed and false returned.
bool ChoosePopUpItem(const char* actionName) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return false;
    for (QAction* a : menu->actions()) {
        if (a->objectName() == QLatin1String(actionName) && a->isEnabled()) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            return true;
        }
    }
    menu->close();
    return false;
}

ModalAnswerer::ModalAnswerer(QStringList skip) : skip_(std::move(skip)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
}

namespace {
// Saplomu's result windows are not modal (the main window's close must reach it): a
// visible dialog counts as well.
QWidget* OpenDialog() {
    if (QWidget* m = QApplication::activeModalWidget()) return m;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && qobject_cast<QDialog*>(w) != nullptr) return w;
    }
    return nullptr;
}
}  // namespace

void ModalAnswerer::Poll() {
    QWidget* modal = OpenDialog();
    if (modal == nullptr || !modal->isVisible()) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        // No is tried before Cancel before Ok, so a yes/no question is always refused; a box with
        // none of these is rejected.
        for (auto b : {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok}) {
            if (QAbstractButton* button = box->button(b)) {
                button->click();
                return;
            }
        }
        box->reject();
        return;
    }
    auto* dlg = qobject_cast<QDialog*>(modal);
    // Dialogs named in skip_ are left open; any other dialog's name is recorded, then its visible,
    // enabled default button is clicked, or the dialog accepted when it has none.
    if (dlg == nullptr || skip_.contains(dlg->objectName())) return;
    closed << dlg->objectName();
    for (QPushButton* b : dlg->findChildren<QPushButton*>()) {
        if (b->isVisible() && b->isEnabled() && b->isDefault()) {
            b->click();
            return;
        }
    }
    dlg->accept();
}

bool SaveScaled(QWidget* w, const QRect& part, qreal scale, const QDir& out, const QString& name) {
    QApplication::processEvents();
    // The pixmap holds part.size() times scale pixels at that device pixel ratio, so a 640x128
    // part at scale 2 gives a 1280x256 image, with the part's top-left drawn at the origin.
    QPixmap pm(part.size() * scale);
    pm.setDevicePixelRatio(scale);
    w->render(&pm, QPoint(), QRegion(part));
    const QString file = out.filePath(name + QStringLiteral(".png"));
    if (pm.save(file)) return true;
    std::fprintf(stderr, "could not write %s\n", qPrintable(file));
    return false;
}

void HoverAt(QWidget* w, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QApplication::processEvents();
}

bool Save(QWidget* w, const QDir& out, const QString& name) {
    QApplication::processEvents();
    const QString file = out.filePath(name + QStringLiteral(".png"));
    if (w->grab().save(file)) return true;
    std::fprintf(stderr, "could not write %s\n", qPrintable(file));
    return false;
}

}  // namespace shots
