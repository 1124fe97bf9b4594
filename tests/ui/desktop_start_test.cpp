// The start's working folder: where a program started from the menu, or from a folder it
// cannot write, keeps its files, and how the first release's folders move into it.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "ui/desktop_start.h"
#include "ui/suite_folder.h"

namespace fs = std::filesystem;

// QtTest runs each private slot as a test and feeds each _data slot's rows to the slot of the same
// name. The tests change process-wide state (environment variables and the current directory), so
// each test sets what it needs itself.
class DesktopStartTest : public QObject {
    Q_OBJECT
  private slots:
    void folderFollowsTheBaseDirectoryRules_data();
    void folderFollowsTheBaseDirectoryRules();
    void optionIsTakenOutOfTheArguments();
    void enteringMakesAndMovesIntoTheFolder();
    void unusableFolderLeavesTheCurrentOne();
    void terminalStartChoosesByWritability_data();
    void terminalStartChoosesByWritability();
    void writabilityIsTriedNotGuessed_data();
    void writabilityIsTriedNotGuessed();
    void oldFoldersMoveInWithoutOverwriting();
    void symlinkedOldFolderIsLeftAlone();
};

namespace {

// Parent folders are made first so nested paths can be written. A failing QVERIFY here returns
// only from this helper; the calling test goes on and fails later, at its own comparisons.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    QFile f(QString::fromStdString(file.string()));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text.data(), static_cast<qint64>(text.size()));
}

// Yields "(missing)" when the file cannot be opened, so a comparison with the expected text fails
// and shows that marker instead of an empty string.
std::string Read(const fs::path& file) {
    QFile f(QString::fromStdString(file.string()));
    if (!f.open(QIODevice::ReadOnly)) return "(missing)";
    return f.readAll().toStdString();
}

// Runs a start from `from` with the data directory `data`, and comes back.
ui::StartFolder StartIn(const fs::path& from, const QByteArray& data, bool desktop,
                        fs::path& endedIn) {
    // The start may change the current directory, so the directory is saved first and restored
    // before returning; endedIn records where the start left it. XDG_DATA_HOME stays set to `data`
    // afterwards.
    const fs::path before = fs::current_path();
    qputenv("XDG_DATA_HOME", data);
    fs::current_path(from);
    ui::StartFolder start = ui::ChooseWorkingFolder(desktop);
    endedIn = fs::current_path();
    fs::current_path(before);
    return start;
}

}  // namespace

// An empty expected value means no folder: that happens when HOME is unset or relative and
// XDG_DATA_HOME gives no usable absolute path. An unset, empty or relative XDG_DATA_HOME falls
// back to HOME/.local/share.
void DesktopStartTest::folderFollowsTheBaseDirectoryRules_data() {
    QTest::addColumn<QByteArray>("xdg");
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QString>("expected");
    QTest::newRow("data home set")
        << QByteArray("/d/x") << QByteArray("/h") << "/d/x/mahjong-suite";
    QTest::newRow("data home unset")
        << QByteArray() << QByteArray("/h") << "/h/.local/share/mahjong-suite";
    QTest::newRow("data home empty")
        << QByteArray("") << QByteArray("/h") << "/h/.local/share/mahjong-suite";
    // Relative values are to be ignored.
    QTest::newRow("data home relative")
        << QByteArray("rel") << QByteArray("/h") << "/h/.local/share/mahjong-suite";
    QTest::newRow("no home at all") << QByteArray() << QByteArray() << "";
    QTest::newRow("relative home") << QByteArray() << QByteArray("h") << "";
}

void DesktopStartTest::folderFollowsTheBaseDirectoryRules() {
    QFETCH(QByteArray, xdg);
    QFETCH(QByteArray, home);
    QFETCH(QString, expected);
    // The environment is saved and put back before QCOMPARE, because a failing QCOMPARE returns
    // from the test and would skip the restore.
    const QByteArray oldXdg = qgetenv("XDG_DATA_HOME"), oldHome = qgetenv("HOME");
    if (xdg.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", xdg);
    if (home.isNull())
        qunsetenv("HOME");
    else
        qputenv("HOME", home);
    const QString got = QString::fromStdString(ui::SuiteFolder().string());
    qputenv("XDG_DATA_HOME", oldXdg);
    qputenv("HOME", oldHome);
    QCOMPARE(got, expected);
}

// A found "--desktop" is removed, the later arguments shift left, argc drops from 4 to 3, and argv
// stays null-terminated at the new end. A second call finds nothing, returns false and leaves argc
// at 3.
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

// XDG_DATA_HOME points at a "data" folder that does not exist yet, so the desktop start must
// create the whole path and then enter it. The expected path is made canonical because the
// temporary folder may be reached through a symlink, while the current path is resolved.
void DesktopStartTest::enteringMakesAndMovesIntoTheFolder() {
    QTemporaryDir tmp;
    const fs::path before = fs::current_path();
    qputenv("XDG_DATA_HOME", tmp.path().toLocal8Bit() + "/data");
    const ui::StartFolder start = ui::ChooseWorkingFolder(true);
    const fs::path now = fs::current_path();
    fs::current_path(before);
    QVERIFY2(start.error.empty(), start.error.c_str());
    QCOMPARE(start.reason, ui::StartFolder::Reason::Desktop);
    QCOMPARE(now, fs::canonical(tmp.path().toStdString()) / "data" / "mahjong-suite");
}

// Because a plain file occupies the data path, no folder can be created beneath it. The start must
// then report an error and leave the current directory where it was.
void DesktopStartTest::unusableFolderLeavesTheCurrentOne() {
    QTemporaryDir tmp;
    // A file where the data directory should be.
    QFile blocker(tmp.path() + "/data");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const fs::path before = fs::current_path();
    qputenv("XDG_DATA_HOME", tmp.path().toLocal8Bit() + "/data");
    const ui::StartFolder start = ui::ChooseWorkingFolder(true);
    QCOMPARE(fs::current_path(), before);
    QVERIFY(!start.error.empty());
}

void DesktopStartTest::terminalStartChoosesByWritability_data() {
    QTest::addColumn<bool>("writable");
    QTest::newRow("writable folder: stays") << true;
    // /proc takes no new files, not even from the super-user.
    QTest::newRow("unwritable folder: suite folder") << false;
}

// Terminal starts (desktop false). A writable current folder is kept as it is, and no data folder
// is created. /proc cannot be written, so the start falls back to the suite folder under the data
// directory. In both cases an error string would fail the test.
void DesktopStartTest::terminalStartChoosesByWritability() {
    QFETCH(bool, writable);
    QTemporaryDir tmp;
    const fs::path here = writable ? fs::path(tmp.path().toStdString()) : fs::path("/proc");
    fs::path endedIn;
    const ui::StartFolder start = StartIn(here, tmp.path().toLocal8Bit() + "/data", false, endedIn);
    QVERIFY2(start.error.empty(), start.error.c_str());
    if (writable) {
        QCOMPARE(start.reason, ui::StartFolder::Reason::Current);
        QCOMPARE(endedIn, fs::canonical(here));
        QVERIFY(!fs::exists(tmp.path().toStdString() + "/data"));
    } else {
        QCOMPARE(start.reason, ui::StartFolder::Reason::CurrentNotWritable);
        QCOMPARE(endedIn, fs::canonical(tmp.path().toStdString()) / "data" / "mahjong-suite");
    }
}

void DesktopStartTest::writabilityIsTriedNotGuessed_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("writable");
    QTest::newRow("temporary folder") << QString() << true;
    QTest::newRow("proc") << QStringLiteral("/proc") << false;
    QTest::newRow("missing folder") << QStringLiteral("/nonexistent/folder") << false;
}

// The probe must really try to write: the empty temporary folder gives true, while /proc and a
// missing folder give false. Afterwards the temporary folder must still be empty, so the probe
// removes whatever it wrote.
void DesktopStartTest::writabilityIsTriedNotGuessed() {
    QFETCH(QString, folder);
    QFETCH(bool, writable);
    QTemporaryDir tmp;
    const fs::path dir = (folder.isEmpty() ? tmp.path() : folder).toStdString();
    QCOMPARE(ui::FolderWritable(dir), writable);
    if (folder.isEmpty()) QVERIFY(fs::is_empty(dir));  // the probe leaves nothing behind
}

// Three old program folders are merged into the suite folder. Subfolders merge, so quorintdat ends
// with both a.csv and b.csv. On a name clash the existing file wins, and the incoming one gets its
// old folder's name before the extension, e.g. saplomu.ini from saplomu becomes
// saplomu.saplomu.ini.
void DesktopStartTest::oldFoldersMoveInWithoutOverwriting() {
    QTemporaryDir tmp;
    const fs::path data = tmp.path().toStdString(), suite = data / "mahjong-suite";
    Write(data / "quorint" / "quorint.ini", "q-ini");
    Write(data / "quorint" / "quorintdat" / "a.csv", "q-record");
    Write(data / "quorint" / "Quorintアガリ.csv", "q-log");
    // A copy of the game's log in the calculator's folder: the game's own keeps the name.
    Write(data / "dravelo" / "Quorintアガリ.csv", "d-copy");
    Write(data / "dravelo" / "dravelodat" / "x.dat", "d-data");
    // The suite folder was already used: its file stays, the old one is kept beside it.
    Write(data / "saplomu" / "saplomu.ini", "s-old");
    Write(suite / "saplomu.ini", "s-new");
    Write(suite / "quorintdat" / "b.csv", "q-other");

    const ui::FolderMove moved = ui::MoveProgramFolders(data, suite);
    QVERIFY(moved.failed.empty());
    const std::vector<std::string> renamed = {"saplomu.saplomu.ini", "Quorintアガリ.dravelo.csv"};
    // Compares the renamed list in order, so the order in which the move walks the folders matters
    // here.
    QCOMPARE(moved.renamed, renamed);
    const std::pair<const char*, const char*> expected[] = {
        {"quorint.ini", "q-ini"},
        {"quorintdat/a.csv", "q-record"},
        {"quorintdat/b.csv", "q-other"},
        {"Quorintアガリ.csv", "q-log"},
        {"Quorintアガリ.dravelo.csv", "d-copy"},
        {"dravelodat/x.dat", "d-data"},
        {"saplomu.ini", "s-new"},
        {"saplomu.saplomu.ini", "s-old"},
    };
    for (const auto& [name, text] : expected) QCOMPARE(Read(suite / name), std::string(text));
    // Every old folder named in kProgramFolderNames must be gone once its contents have moved.
    for (const char* old : ui::kProgramFolderNames) QVERIFY(!fs::exists(data / old));

    // Once: a second start finds nothing more to move.
    const ui::FolderMove again = ui::MoveProgramFolders(data, suite);
    // Nothing is left to move, so a second call reports no renames and no failures, and it must
    // not overwrite the file already in place.
    QVERIFY(again.renamed.empty() && again.failed.empty());
    QCOMPARE(Read(suite / "saplomu.ini"), std::string("s-new"));
}

// An old folder that is a symlink is not followed or moved. Its target keeps the file, and nothing
// appears in the suite folder.
void DesktopStartTest::symlinkedOldFolderIsLeftAlone() {
    QTemporaryDir tmp;
    const fs::path data = tmp.path().toStdString(), suite = data / "mahjong-suite";
    Write(data / "elsewhere" / "quorint.ini", "q-ini");
    fs::create_directory_symlink(data / "elsewhere", data / "quorint");
    const ui::FolderMove moved = ui::MoveProgramFolders(data, suite);
    QVERIFY(moved.renamed.empty() && moved.failed.empty());
    QCOMPARE(Read(data / "elsewhere" / "quorint.ini"), std::string("q-ini"));
    QVERIFY(!fs::exists(suite / "quorint.ini"));
}

QTEST_GUILESS_MAIN(DesktopStartTest)
#include "desktop_start_test.moc"
