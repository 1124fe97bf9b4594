// The games' pause: it returns, lets other events run (the window repaints), and drops
// user input made meanwhile, so that none of it acts after the pause.
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cmath>

#include "modal_driver.h"
#include "ui/messages.h"
#include "ui/pacing.h"

namespace {
// Counts key and mouse presses that actually reach it; a count of zero after a pause shows the
// input was dropped and not just delayed.
class InputCounter : public QWidget {
  public:
    int keys = 0, clicks = 0;

  protected:
    void keyPressEvent(QKeyEvent*) override { ++keys; }
    void mousePressEvent(QMouseEvent*) override { ++clicks; }
};
}  // namespace

class PacingTest : public QObject {
    Q_OBJECT
  private slots:
    void otherEventsRunDuringTheWait();
    void postedInputIsDropped();
    void inputSentDuringThePauseIsDropped();
    void nestedPausesDropInput();
    void aDialogOpenedDuringThePauseTakesClicks();
    void oddDurationsReturn_data();
    void oddDurationsReturn();
    void aWokenPauseEndsOnlyWhenItsStopSaysSo();
};

// A zero-delay timer fires only if WaitSec runs the event loop, so ran proves other events were
// processed during the pause.
void PacingTest::otherEventsRunDuringTheWait() {
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    ui::WaitSec(0.05);
    QVERIFY(ran);
}

// The key is posted before the pause. It is still uncounted after both the pause and a later
// processEvents, so it was discarded and not held for later.
void PacingTest::postedInputIsDropped() {
    InputCounter w;
    w.show();
    QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
    ui::WaitSec(0.05);
    QCOMPARE(w.keys, 0);
    QCoreApplication::processEvents();
    QCOMPARE(w.keys, 0);
}

// The click is made 10 ms into a 100 ms pause; seenInside records the count at that moment, and
// the later checks show the click never arrived.
void PacingTest::inputSentDuringThePauseIsDropped() {
    InputCounter w;
    w.resize(50, 50);
    w.show();
    int seenInside = -1;
    QTimer::singleShot(10, [&] {
        QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        seenInside = w.clicks;
    });
    ui::WaitSec(0.1);
    QCOMPARE(seenInside, 0);
    QCOMPARE(w.clicks, 0);
    QCoreApplication::processEvents();
    QCOMPARE(w.clicks, 0);
}

// An inner pause runs inside a timer callback of the outer pause; input posted before the inner
// pause must be dropped by both, not delivered once the inner one returns.
void PacingTest::nestedPausesDropInput() {
    InputCounter w;
    w.show();
    int afterInner = -1;
    QTimer::singleShot(5, [&] {
        QCoreApplication::postEvent(&w,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier));
        ui::WaitSec(0.02);
        afterInner = w.keys;
    });
    ui::WaitSec(0.1);
    QCOMPARE(afterInner, 0);
    QCOMPARE(w.keys, 0);
    QCoreApplication::processEvents();
    QCOMPARE(w.keys, 0);
}

// A message box opened during the pause must still take clicks. WhenModal polls every 5 ms for the
// box. If the click is dropped, the box is rejected so that Notice returns and the test fails on
// clicked instead of hanging.
void PacingTest::aDialogOpenedDuringThePauseTakesClicks() {
    bool clicked = false, answered = false;
    QTimer::singleShot(5, [&] {
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            clicked = !box->isVisible();
            if (!clicked) box->reject();  // the click was dropped: close it anyway
        });
        ui::Notice(nullptr, QStringLiteral("お知らせ"));
        answered = true;
    });
    ui::WaitSec(0.1);
    QVERIFY(answered);
    QVERIFY(clicked);
}

// Zero, negative, NaN and sub-millisecond durations must each return at once and still drop input
// posted before the call.
void PacingTest::oddDurationsReturn_data() {
    QTest::addColumn<double>("seconds");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -3.0;
    QTest::newRow("not a number") << std::nan("");
    QTest::newRow("below a millisecond") << 0.0004;
}

void PacingTest::oddDurationsReturn() {
    QFETCH(double, seconds);
    InputCounter w;
    w.show();
    QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
    ui::WaitSec(seconds);
    QCOMPARE(w.keys, 0);
    QCoreApplication::processEvents();
    QCOMPARE(w.keys, 0);
}

// The window closing wakes the pauses: the one told to stop returns at once, a pause
// that goes on waits out its time.
void PacingTest::aWokenPauseEndsOnlyWhenItsStopSaysSo() {
    // Runs twice with a 1 s pause woken at 20 ms. With stop true, the pause must end well under
    // 500 ms; with stop false, it must last at least 990 ms, which leaves 10 ms for timer
    // granularity.
    for (const bool stopping : {true, false}) {
        bool stop = false;
        QTimer::singleShot(20, [&stop, stopping] {
            stop = stopping;
            ui::WakePauses();
        });
        QElapsedTimer clock;
        clock.start();
        ui::WaitSec(1.0, [&stop] { return stop; });
        const qint64 ms = clock.elapsed();
        if (stopping) {
            QVERIFY2(ms < 500, qPrintable(QString::number(ms)));
        } else {
            QVERIFY2(ms >= 990, qPrintable(QString::number(ms)));
        }
    }
    // A stop already true ends the pause before it starts.
    QElapsedTimer clock;
    clock.start();
    ui::WaitSec(1.0, [] { return true; });
    QVERIFY(clock.elapsed() < 500);
}

QTEST_MAIN(PacingTest)
#include "pacing_test.moc"
