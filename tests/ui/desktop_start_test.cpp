// The desktop start: where a program started from the menu keeps its files.
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "ui/desktop_start.h"

namespace fs = std::filesystem;

class DesktopStartTest : public QObject {
    Q_OBJECT
  private slots:
    void folderFollowsTheBaseDirectoryRules_data();
    void folderFollowsTheBaseDirectoryRules();
    void optionIsTakenOutOfTheArguments();
    void enteringMakesAndMovesIntoTheFolder();
    void unusableFolderLeavesTheCurrentOne();
};

void DesktopStartTest::folderFollowsTheBaseDirectoryRules_data() {
    QTest::addColumn<QByteArray>("xdg");
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QString>("expected");
    QTest::newRow("data home set") << QByteArray("/d/x") << QByteArray("/h") << "/d/x/quorint";
    QTest::newRow("data home unset")
        << QByteArray() << QByteArray("/h") << "/h/.local/share/quorint";
    QTest::newRow("data home empty")
        << QByteArray("") << QByteArray("/h") << "/h/.local/share/quorint";
    // Relative values are to be ignored.
    QTest::newRow("data home relative")
        << QByteArray("rel") << QByteArray("/h") << "/h/.local/share/quorint";
    QTest::newRow("no home at all") << QByteArray() << QByteArray() << "";
    QTest::newRow("relative home") << QByteArray() << QByteArray("h") << "";
}

void DesktopStartTest::folderFollowsTheBaseDirectoryRules() {
    QFETCH(QByteArray, xdg);
    QFETCH(QByteArray, home);
    QFETCH(QString, expected);
    const QByteArray oldXdg = qgetenv("XDG_DATA_HOME"), oldHome = qgetenv("HOME");
    if (xdg.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", xdg);
    if (home.isNull())
        qunsetenv("HOME");
    else
        qputenv("HOME", home);
    const QString got = QString::fromStdString(ui::DesktopDataFolder("quorint").string());
    qputenv("XDG_DATA_HOME", oldXdg);
    qputenv("HOME", oldHome);
    QCOMPARE(got, expected);
}

void DesktopStartTest::optionIsTakenOutOfTheArguments() {
    char a0[] = "dravelo", a1[] = "--desktop", a2[] = "-style", a3[] = "fusion";
    char* argv[] = {a0, a1, a2, a3, nullptr};
    int argc = 4;
    QVERIFY(ui::TakeDesktopOption(argc, argv));
    QCOMPARE(argc, 3);
    QCOMPARE(QByteArray(argv[1]), QByteArray("-style"));
    QCOMPARE(QByteArray(argv[2]), QByteArray("fusion"));
    QVERIFY(argv[3] == nullptr);
    QVERIFY(!ui::TakeDesktopOption(argc, argv));
    QCOMPARE(argc, 3);
}

void DesktopStartTest::enteringMakesAndMovesIntoTheFolder() {
    QTemporaryDir tmp;
    const fs::path before = fs::current_path();
    qputenv("XDG_DATA_HOME", tmp.path().toLocal8Bit() + "/data");
    std::string error;
    const bool ok = ui::EnterDesktopDataFolder("saplomu", error);
    const fs::path now = fs::current_path();
    fs::current_path(before);
    QVERIFY2(ok, error.c_str());
    QCOMPARE(now, fs::canonical(tmp.path().toStdString()) / "data" / "saplomu");
}

void DesktopStartTest::unusableFolderLeavesTheCurrentOne() {
    QTemporaryDir tmp;
    // A file where the data directory should be.
    QFile blocker(tmp.path() + "/data");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const fs::path before = fs::current_path();
    qputenv("XDG_DATA_HOME", tmp.path().toLocal8Bit() + "/data");
    std::string error;
    QVERIFY(!ui::EnterDesktopDataFolder("dravelo", error));
    QCOMPARE(fs::current_path(), before);
    QVERIFY(!error.empty());
}

QTEST_GUILESS_MAIN(DesktopStartTest)
#include "desktop_start_test.moc"
