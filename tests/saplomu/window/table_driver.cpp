/*
 * Drives the window from a poll timer and an app-wide Show filter. Start installs a scripted wall
 * and starts a game, and the input helpers send real mouse and key events to the table. Every 5
 * ms, Poll answers whatever is up: the pop-up menu while PopUp waits for one, otherwise message
 * boxes and result windows. ShowWatch notes each of these in `seen` as it appears, before Poll
 * closes it.
 */
#include "table_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "core/notation.h"

namespace saplomu::test {

TableDriver::TableDriver(bool paced, WatchOptions watch) : dir_(tmp_.path().toStdString()) {
    // An unpaced driver always forces noPause; only a paced one keeps the caller's setting.
    watch.noPause = watch.noPause || !paced;
    w_ = std::make_unique<FrmSaplomu>(dir_, watch, 5);
    w_->Start(false);
    if (!QTest::qWaitForWindowExposed(w_.get())) qWarning("the window was not shown");
    // Filtering the whole application means boxes and dialogs opened from anywhere reach `seen`.
    qApp->installEventFilter(&watch_);
    poll_.setInterval(5);
    QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
    poll_.start();
}

TableDriver::~TableDriver() {
    poll_.stop();
    qApp->removeEventFilter(&watch_);
    // Members are destroyed in reverse order, so script_ goes before w_; the game's pointer to it
    // is cleared first.
    w_->game().script = nullptr;
}

void TableDriver::Poll() {
    // While PopUp waits, each tick looks only for the menu and returns, so result windows wait
    // until popupDone_ is set again.
    if (!popupDone_) {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            popupDone_ = true;
            for (QAction* a : menu->actions()) {
                if (a->isVisible() && !a->isSeparator()) popupItems_ << a->text();
            }
            // The item is matched by object name; with nullptr or no match the menu is closed
            // unchosen, but its texts are still collected.
            QAction* chosen = popupItem_ ? menu->findChild<QAction*>(popupItem_) : nullptr;
            if (chosen != nullptr) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
            } else {
                menu->close();
            }
        }
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    // Result windows are not modal, so the window is asked for the one it has open.
    if (modal == nullptr) modal = w_->OpenWindow();  // result windows are not modal
    if (modal == nullptr || !modal->isVisible()) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            ok->click();
        } else {
            box->accept();
        }
        return;
    }
    auto* dlg = qobject_cast<QDialog*>(modal);
    // Only dialogs whose object name starts with "frm" are handled; any other window is left
    // alone.
    if (dlg == nullptr || !dlg->objectName().startsWith(QLatin1String("frm"))) return;
    if (keepOpen.contains(dlg->objectName())) return;
    // onWindow sees the window while it is still up, before its button closes it.
    if (onWindow) onWindow(dlg);
    // The first visible one of the two buttons is clicked; a dialog with neither is accepted.
    for (const char* name : {"cmdClose", "cmdNextSiai"}) {
        auto* b = dlg->findChild<QPushButton*>(QLatin1String(name));
        if (b != nullptr && b->isVisible()) {
            b->click();
            return;
        }
    }
    dlg->accept();
}

bool TableDriver::ShowWatch::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::Show) return false;
    if (auto* box = qobject_cast<QMessageBox*>(o)) {
        seen_ << box->text();
    } else if (auto* dlg = qobject_cast<QDialog*>(o);
               dlg != nullptr && dlg->objectName().startsWith(QLatin1String("frm"))) {
        seen_ << dlg->objectName();
    }
    // Returning false lets the Show event go on as usual.
    return false;
}

bool TableDriver::Start(int firstOya, const testing::WallScript& wall) {
    std::string error;
    const auto built =
        testing::ScriptedWall(BuildTilePool(G().env.UsePi), G().rule.KanDora == 1, wall, error);
    if (!built) {
        qWarning("%s", error.c_str());
        return false;
    }
    // Each Start replaces the script with one wall; the game reads it through G().script.
    script_ = Game::Script{};
    script_.firstOya = static_cast<int16_t>(firstOya);
    script_.walls.push_back(*built);
    G().script = &script_;
    w_->findChild<QAction*>(QStringLiteral("mnuFileStart"))->trigger();
    // False when no hand is in play with the window idle before qWaitFor's timeout.
    return QTest::qWaitFor([this] { return G().GameMode != GameStage::None && !w_->Busy(); });
}

PiCode TableDriver::Code(std::string_view tile) {
    std::vector<PiCode> t;
    std::string error;
    // Only the first tile counts, so "7s1z" gives 7s; notation that fails to parse, or no tiles,
    // gives 0.
    return core::ParseTiles(tile, t, error) && !t.empty() ? t[0] : 0;
}

int TableDriver::IndexOf(std::string_view tile) {
    const PiCode t = Code(tile);
    const PlyDat& p = G().ply[kUser];
    for (int i = 1; i <= p.TPiCnt; ++i) {
        if (p.TPi[i] == t) return i;
    }
    return 0;
}

void TableDriver::Click(int index, Qt::MouseButton b) {
    // The move comes first, so the table sees the pointer over the tile before the press.
    QTest::mouseMove(Table(), Table()->HandCentre(index));
    QTest::mouseClick(Table(), b, {}, Table()->HandCentre(index));
}

void TableDriver::ClickTile(std::string_view tile, Qt::MouseButton b) {
    const int i = IndexOf(tile);
    QVERIFY2(i != 0, "the user holds no such tile");
    Click(i, b);
}

void TableDriver::ClickTable(Qt::MouseButton b) {
    QTest::mouseClick(Table(), b, {}, QPoint(30, 300));
}

void TableDriver::Hover(int index) {
    // A move event even when the pointer is already there, as after a pop-up menu.
    const QPointF at = Table()->HandCentre(index);
    QMouseEvent move(QEvent::MouseMove, at, Table()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(Table(), &move);
}

void TableDriver::Key(Qt::Key k) {
    QTest::keyClick(Table(), k);
}

QStringList TableDriver::PopUp(const std::function<void()>& open, const char* item) {
    popupItem_ = item;
    popupItems_.clear();
    popupDone_ = false;
    // The menu runs its own event loop inside `open`, and Poll answers it from the timer
    // meanwhile; if no menu opens, the list stays empty.
    open();
    popupDone_ = true;
    return popupItems_;
}

bool TableDriver::InstShown() {
    return w_->findChild<QLabel*>(QStringLiteral("lblPlyInst"))->isVisible();
}

QString TableDriver::InstText() {
    // Empty text while the label is hidden.
    return InstShown() ? LabelText("lblPlyInst") : QString();
}

QString TableDriver::LabelText(const char* name) {
    return w_->findChild<QLabel*>(QLatin1String(name))->text();
}

void TableDriver::Shot(const QString& name) {
    const QByteArray dir = qgetenv("SAPLOMU_SHOT_DIR");
    if (dir.isEmpty()) return;
    w_->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name + QStringLiteral(".png"));
}

}  // namespace saplomu::test
