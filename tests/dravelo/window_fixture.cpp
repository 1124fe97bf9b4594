/*
 * Gives each test case an empty current folder and a new main window. init wipes and recreates the
 * temporary folder, makes it current and calls Restart, which builds the window, starts it and
 * waits until it is exposed or active as `wait_` asks. cleanup destroys the window and restores
 * the previous folder. The helpers press buttons, read labels, pick the seat and enter wins
 * through the window_driver functions.
 */
#include "window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include "ui/app_start.h"
#include "window_driver.h"

namespace dravelo::test {

// Restart may also be called inside a case to reopen the window over the same folder.
void WindowFixture::Restart() {
    if (w_) {
        w_->hide();
        w_.reset();
    }
    w_ = std::make_unique<FrmDravelo>();
    w_->Start(false);
    if (wait_ == Wait::Active) {
        w_->activateWindow();
        // A failing QVERIFY here returns only from Restart; the calling test keeps running.
        QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    } else {
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    }
}

void WindowFixture::Press(const char* button) {
    Click(Find<QPushButton>(w_.get(), QLatin1String(button)));
}

QString WindowFixture::T(const char* label) {
    return Text(w_.get(), QLatin1String(label));
}

void WindowFixture::SetSeat(int wind) {
    Click(Find(w_.get(), QStringLiteral("imgZaKaze")), Qt::RightButton);
    // `wind` must be 1 to 4, since it indexes these four names.
    const char* names[] = {"mnuPPzTonZa", "mnuPPzNanZa", "mnuPPzSyaaZa", "mnuPPzPeiZa"};
    QVERIFY(ChoosePopUpItem(names[wind - 1]));
}

void WindowFixture::Win(std::string_view hand, int kind, std::string_view tile,
                        const QString& prompt) {
    ClickTiles(W(), hand);
    Press(kind == 0 ? "cmdAgariRon" : "cmdAgariTumo");
    if (!prompt.isNull()) QCOMPARE(T("lblInst"), prompt);
    ClickHandTile(W(), tile);
    // The state must reach 3 once the winning tile has been clicked.
    QCOMPARE(W().calc.CalState, int16_t(3));
}

void WindowFixture::initTestCase() {
    ui::StartApplication(*qApp);
    QVERIFY(dir_.isValid());
    oldDir_ = QDir::currentPath();
}

void WindowFixture::init() {
    // removeRecursively also removes the folder itself, so mkpath must recreate it before it is
    // made current.
    QDir(dir_.path()).removeRecursively();
    QDir().mkpath(dir_.path());
    QDir::setCurrent(dir_.path());
    Restart();
}

void WindowFixture::cleanup() {
    w_->hide();
    w_.reset();
    QDir::setCurrent(oldDir_);
}

}  // namespace dravelo::test
