// Lost files are told to the user: one box per file and run, after the failing code
// has returned, whichever window is in front.
#include <sys/stat.h>
#include <QMainWindow>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "textfile/file_ops.h"
#include "textfile/write_failure.h"
#include "ui/app_start.h"

namespace {

class WriteWarningTest : public QObject {
    Q_OBJECT
  private slots:
    void eachFileIsWarnedOnceAfterTheWriteReturns();
};

void WriteWarningTest::eachFileIsWarnedOnceAfterTheWriteReturns() {
    ui::StartApplication(*qApp);
    QMainWindow main;
    main.setGeometry(200, 150, 640, 480);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    // Closes every box that opens, noting its title and text.
    QStringList seen;
    QTimer closer;
    closer.setInterval(5);
    connect(&closer, &QTimer::timeout, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        seen << box->windowTitle() + "|" + box->text();
        box->accept();
    });
    closer.start();

    QTemporaryDir dir;
    const std::filesystem::path fifo = (dir.path() + "/Quorintアガリ.csv").toStdString();
    QCOMPARE(::mkfifo(fifo.c_str(), 0600), 0);
    // The real writer fails; no box may open inside it.
    QVERIFY(!textfile::AppendToFile(fifo, "1\r\n"));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(!textfile::AppendToFile(fifo, "2\r\n"));
    // A dangling symlink at the record file: refused and warned, its target never made.
    const auto records = fifo.parent_path() / "quorintdat";
    std::filesystem::create_directories(records);
    std::filesystem::create_symlink(records / "elsewhere.csv", records / "成績あなた.csv");
    QVERIFY(!textfile::AppendToFile(records / "成績あなた.csv", "1\r\n"));
    QVERIFY(!std::filesystem::exists(records / "elsewhere.csv"));
    QTRY_COMPARE(seen.size(), 2);
    // Whatever was queued has been shown once the posted events are flushed.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(seen.size(), 2);  // the second failure of the log was not warned again
    QVERIFY(seen[0].startsWith("☆☆ 警告 ☆☆|"));
    QVERIFY2(seen[0].contains("Quorintアガリ.csv\n（" + dir.path() + "）"), qPrintable(seen[0]));
    QVERIFY(seen[1].contains("成績あなた.csv\n（" + dir.path() + "/quorintdat）"));
}

}  // namespace

QTEST_MAIN(WriteWarningTest)
#include "write_warning_test.moc"
