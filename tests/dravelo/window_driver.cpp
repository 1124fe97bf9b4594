/*
 * Drives the calculator's Qt windows in tests with synthesized mouse clicks and short polling
 * timers. OnNextModal polls the active modal widget every 5 ms and runs its handler once on the
 * first visible match. AnswerBox and AnswerInput arm such a watcher before running an action whose
 * modal box spins a nested event loop in which the timer fires, and remove the watcher afterwards
 * if it never fired. The pop-up helpers look up the active QMenu and click an item by its action's
 * object name. The tile helpers turn notation into clicks on named picture labels.
 */
#include "window_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "core/notation.h"

namespace dravelo::test {

// The timer has no parent and deletes itself only after a match; until then it keeps polling, and
// the caller may delete it through the returned pointer. `kind` matches either a class that the
// window inherits or the window's object name.
QTimer* OnNextModal(std::function<void(QWidget*)> handler, const char* kind) {
    auto* t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, handler, kind] {
        QWidget* m = QApplication::activeModalWidget();
        // No modal yet, or not yet shown: poll again on the next tick.
        if (!m || !m->isVisible()) return;
        if (kind && !m->inherits(kind) && m->objectName() != QLatin1String(kind)) return;
        // Stopping before the handler runs means it is called at most once, even if the handler
        // spins an event loop of its own.
        t->stop();
        t->deleteLater();
        handler(m);
    });
    t->start();
    return t;
}

QString AnswerBox(const std::function<void()>& action, QMessageBox::StandardButton button) {
    QString text;
    bool seen = false;
    // The handler captures `text` and `seen` by reference, which is valid only while this function
    // runs. The QPointer turns null once the self-deleting timer is gone.
    QPointer<QTimer> watcher = OnNextModal(
        [&](QWidget* m) {
            auto* box = qobject_cast<QMessageBox*>(m);
            if (!box) return;
            seen = true;
            text = box->text();
            // When the box lacks that standard button, done() still closes it, with the button
            // value as its result code.
            if (QAbstractButton* b = box->button(button)) {
                b->click();
            } else {
                box->done(button);
            }
        },
        "QMessageBox");
    // A box opened with exec() during the action runs a nested event loop, and the watcher answers
    // it from there before `action` returns.
    action();
    if (!seen && watcher) delete watcher.data();  // no box came: no later box is answered
    return text;
}

void AnswerInput(const std::function<void()>& action, const QString& text) {
    QPointer<QTimer> watcher = OnNextModal(
        [text](QWidget* m) {
            auto* box = qobject_cast<QInputDialog*>(m);
            if (!box) return;
            // A null QString cancels the dialog, while an empty but non-null "" is entered and
            // accepted.
            if (text.isNull()) {
                box->reject();
            } else {
                box->setTextValue(text);
                box->accept();
            }
        },
        "QInputDialog");
    action();
    // After a match the timer is stopped (and later deleted), so only a watcher that is still
    // polling is removed here.
    if (watcher && watcher->isActive()) delete watcher.data();
}

void Click(QWidget* w, Qt::MouseButton b, Qt::KeyboardModifiers m) {
    // Clicks the centre of the widget, given in the widget's own coordinates.
    QTest::mouseClick(w, b, m, w->rect().center());
}

namespace {
QMenu* OpenPopUp() {
    // Null when the active pop-up is not a QMenu or when no pop-up is open.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction* PopUpAction(const char* name) {
    QMenu* menu = OpenPopUp();
    if (!menu) return nullptr;
    // Looks only at the menu's own actions, not at submenus, and takes the first object-name
    // match.
    for (QAction* a : menu->actions()) {
        if (a->objectName() == QLatin1String(name)) return a;
    }
    return nullptr;
}
}  // namespace

bool PopUpItemEnabled(const char* actionName) {
    QAction* a = PopUpAction(actionName);
    return a && a->isEnabled();
}

bool ChoosePopUpItem(const char* actionName) {
    QMenu* menu = OpenPopUp();
    QAction* a = PopUpAction(actionName);
    // Any miss also closes the pop-up, so that it cannot keep grabbing input in later steps.
    if (!menu || !a || !a->isEnabled()) {
        ClosePopUp();
        return false;
    }
    // A real click on the centre of the item's rectangle triggers the action as a user's choice
    // would.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
    return true;
}

void ClosePopUp() {
    if (QMenu* menu = OpenPopUp()) menu->close();
}

QString Text(QWidget* w, const QString& labelName) {
    auto* l = w->findChild<QLabel*>(labelName);
    // A missing label yields "<no name>", so a comparison fails and shows the name that was looked
    // up.
    return l ? l->text() : QStringLiteral("<no %1>").arg(labelName);
}

void ClickTiles(FrmDravelo& w, std::string_view tiles, Qt::KeyboardModifiers m) {
    std::vector<core::PiCode> codes;
    std::string error;
    // The parse error is not checked; whatever codes ParseTiles leaves in `codes` are clicked in
    // order.
    core::ParseTiles(tiles, codes, error);
    // Each code is clicked on the palette label named imgAPi_<code>.
    for (core::PiCode c : codes)
        Click(Find(&w, QStringLiteral("imgAPi_%1").arg(c)), Qt::LeftButton, m);
}

void ClickHandTile(FrmDravelo& w, std::string_view tile, Qt::MouseButton b,
                   Qt::KeyboardModifiers m) {
    core::PiCode code = 0;
    std::string error;
    core::ParseTile(tile, code, error);
    // Searches hand slots 1 to 14 in order and clicks the first visible one whose picture is 1100
    // or 1200 plus the code, e.g. code 15 matches picture 1115 or 1215.
    for (int s = 1; s <= 14; ++s) {
        auto* img = Find<PicLabel>(&w, QStringLiteral("imgTPi_%1").arg(s));
        const int pic = img->picture();
        if (img->isVisible() && (pic == 1100 + code || pic == 1200 + code)) {
            Click(img, b, m);
            return;
        }
    }
}

QAction* MenuAction(FrmDravelo& w, const char* name) {
    return w.findChild<QAction*>(QLatin1String(name));
}

void Shot(QWidget* w, const QString& name) {
    const QByteArray dir = qgetenv("DRAVELO_SHOT_DIR");
    if (dir.isEmpty()) return;
    // Runs pending layout and paint events so that the grab shows the current state.
    QApplication::processEvents();
    // Saved as <dir>/dravelo-<name>.png.
    w->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/dravelo-") + name +
                   QStringLiteral(".png"));
}

}  // namespace dravelo::test
