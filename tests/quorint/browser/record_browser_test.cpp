// The record browser driven as a user does, over record files written by the game.
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QLineSeries>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "auto_player.h"
#include "game.h"
#include "headless_screen.h"
#include "quorint/browser/frm_record.h"
#include "quorint/browser/record_browser.h"
#include "record_files.h"
#include "textfile/file_ops.h"
#include "ui/app_start.h"

namespace quorint {
namespace {

// Runs the handler on the next modal window with this object name once it is shown.
void OnNextModal(const QString& name, std::function<void(QWidget*)> handler) {
    // The timer has no parent and deletes itself after the first match; a name that never shows
    // leaves it polling.
    auto* t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, name, handler] {
        QWidget* m = QApplication::activeModalWidget();
        // Modal windows with other names are skipped, so a watcher armed for the record window
        // ignores the player list that is still open beneath it.
        if (!m || !m->isVisible() || m->objectName() != name) return;
        // Stopped before the handler, which opens further modal windows, so that it cannot fire
        // twice.
        t->stop();
        t->deleteLater();
        handler(m);
    });
    t->start();
}

// Presses OK on every message box that appears until destroyed, keeping their texts.
class BoxAnswerer {
  public:
    // The timer is a member, so it stops polling when the answerer is destroyed. It answers boxes
    // that appear in any event loop that runs while it lives, nested exec() loops included.
    BoxAnswerer() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            // Each entry is "title|text".
            texts.append(box->windowTitle() + QLatin1Char('|') + box->text());
            box->button(QMessageBox::Ok)->click();
        });
        timer_.start();
    }
    QStringList texts;

  private:
    QTimer timer_;
};

// A missing child stops the whole test program through qFatal instead of failing only the current
// case.
template <class T>
T* Child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    if (!c) qFatal("no child %s", name);
    return c;
}

QStringList Items(QComboBox* c) {
    QStringList s;
    for (int i = 0; i < c->count(); ++i) s << c->itemText(i);
    return s;
}

QString FullWidth(long n) {
    QString s = QString::number(n);
    // Every character is shifted by the gap between '0' and '０', so 2025 becomes "２０２５".
    for (QChar& c : s) c = QChar(c.unicode() - u'0' + u'０');
    return s;
}

// Saves the window as a PNG into $QUORINT_SHOT_DIR when it is set; under a window
// manager also the whole screen, to see the frame and the placement.
void Shot(QWidget* w, const QString& name) {
    const QString dir = qEnvironmentVariable("QUORINT_SHOT_DIR");
    if (dir.isEmpty()) return;
    w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    // Only under the X11 platform plugin; the screen grab is taken after a 100 ms wait, so the
    // window frame and its placement show up in it.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        QTest::qWait(100);
        QGuiApplication::primaryScreen()->grabWindow(0).save(dir + QLatin1Char('/') + name +
                                                             QStringLiteral("_screen.png"));
    }
}

// Seat 1's points are p1 and seat 2's are -p1; all other fields keep their defaults.
RecordLine Line(const char* mode, const char* date, int rank, int places, int p1,
                const char* best) {
    RecordLine r;
    r.Mode = mode;
    r.Date = date;
    r.Rank = static_cast<int16_t>(rank);
    r.Places = places;
    r.Points[1] = static_cast<int16_t>(p1);
    r.Points[2] = static_cast<int16_t>(-p1);
    r.Best = best;
    return r;
}

}  // namespace

class RecordBrowserTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir dir_;
    // The folder that the record files are written to and that the browser is opened on.
    QString Folder() const { return dir_.path() + QStringLiteral("/quorintdat"); }
    std::filesystem::path FolderPath() const { return textfile::FilePath(Folder().toStdString()); }
    void Write(const char* file, const RecordLine& r) {
        // A failing append returns only from Write; the case goes on.
        QVERIFY(AppendRecordLine(FolderPath() / textfile::FilePath(file), r));
    }

    // Opens the browser on the folder, picks `name` and runs `body` on its record
    // window; returns the player list as it was shown.
    struct Seen {
        QStringList players;
        bool canShow = false;
        bool opened = false;
        bool loaded = false;  // the record window read its file
    };
    // The flow is nested: the list watcher is armed, then OpenRecordBrowser opens the list
    // modally. In its loop the handler reads the list, selects `name`, arms the record watcher and
    // clicks show, which opens the record window in a further nested loop. There `body` runs and
    // the record window is closed, then the list is closed so that OpenRecordBrowser returns. All
    // of this happens before Browse returns, which keeps the captures by reference valid.
    Seen Browse(const QString& name, std::function<void(QWidget*)> body) {
        Seen seen;
        OnNextModal(QStringLiteral("frmDispRecPlayer"), [&](QWidget* list) {
            auto* lst = Child<QListWidget>(list, "lstPly1Name");
            for (int i = 0; i < lst->count(); ++i) seen.players << lst->item(i)->text();
            auto* show = Child<QPushButton>(list, "cmdDispRecord");
            seen.canShow = show->isEnabled();
            Shot(list, QStringLiteral("player_list"));
            const auto found = lst->findItems(name, Qt::MatchExactly);
            // Without an enabled show button or an exact match, only the list is closed and
            // `opened` stays false.
            if (seen.canShow && !found.isEmpty()) {
                lst->setCurrentItem(found.first());
                // Armed before the click because the click does not return until the record window
                // closes.
                OnNextModal(QStringLiteral("frmRecord"), [&](QWidget* rec) {
                    seen.opened = true;
                    // The window shows at once; its lists open once the file is read.
                    seen.loaded = QTest::qWaitFor(
                        [&] { return Child<QComboBox>(rec, "cmbRecMode")->isEnabled(); }, 20000);
                    body(rec);
                    // Closing the record window ends its loop, so the show click below returns.
                    QTest::mouseClick(Child<QPushButton>(rec, "cmdClose"), Qt::LeftButton);
                });
                QTest::mouseClick(show, Qt::LeftButton);
            }
            // Closing the list ends the OpenRecordBrowser call.
            QTest::mouseClick(Child<QPushButton>(list, "cmdClose"), Qt::LeftButton);
        });
        OpenRecordBrowser(nullptr, Folder());
        return seen;
    }

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QApplication::setFont(QFont(QStringLiteral("IPAGothic")));
    }
    void init() {
        // Every case starts over an empty record folder.
        QDir(Folder()).removeRecursively();
        QVERIFY(QDir().mkpath(Folder()));
    }

    // A real three-hanchan game of the engine, then its month, its hanchan, all years
    // and the chart, switched through the lists.
    void showsTheGameJustPlayed() {
        HeadlessScreen screen;
        // A fixed seed and three hanchan, with the record file written under the temporary folder.
        Game g(screen, 7);
        g.Files.Dir = textfile::FilePath(dir_.path().toStdString());
        SetDefaultIni(g.Set);
        g.Set.RecManage = 0;
        g.Set.PlyName[1] = "あなた";
        g.Set.PlyName[2] = "一郎";
        g.Set.PlyName[3] = "二郎";
        g.Set.PlyName[4] = "三郎";
        g.Set.SiaiSum = 3;
        AutoPlayer user(g);
        g.StartGame();
        user.PlayGame();
        const auto lines = ReadRecordFile(FolderPath() / textfile::FilePath("成績あなた.csv"));
        // Three hanchan lines plus the game line, which comes last.
        QCOMPARE(lines.size(), size_t{4});
        const RecordLine& game = lines.back();
        QCOMPARE(QString::fromStdString(game.Mode), QStringLiteral("G"));
        // The date has the form "YY/MM/DD", e.g. "25/03/09" gives the year 2025 and month 3.
        const int year = 2000 + std::stoi(game.Date.substr(0, 2));
        const int month = std::stoi(game.Date.substr(3, 2));

        // The G line as the month's list shows it, from the record's own fields.
        QString places;
        // Reads the five digits of Places from the ten-thousands down, showing 0 as " *", e.g.
        // 21000 gives " 2 1 * * *".
        for (int d = 10000; d > 0; d /= 10) {
            const int p = game.Places / d % 10;
            places += p == 0 ? QStringLiteral(" *") : QStringLiteral(" %1").arg(p);
        }
        QString scores;
        // %+04d is signed and zero-padded to four characters, so 10 gives "+010", -5 gives "-005"
        // and 0 gives "+000".
        for (int e = 1; e <= 4; ++e) scores += QString::asprintf(" %+04d", game.Points[e]);
        // The date part from index 3 is "MM/DD". The month list must contain this exact line.
        const QString gameLine = QString::fromStdString(game.Date.substr(3)) +
                                 QStringLiteral("     %1  ").arg(game.Rank) + places +
                                 QStringLiteral("      ") + scores + QStringLiteral("     ") +
                                 QString::fromStdString(game.Best);
        const QString yearText = FullWidth(year) + QStringLiteral("年");

        QStringList years, texts;
        QString caption;
        int monthShown = -1, monthAfterAll = -1, chartPoints = -1;
        bool chartShown = false;
        // Each text is read right after setCurrentIndex with no wait, so the view must be rebuilt
        // during that call.
        const Seen seen = Browse(QStringLiteral("あなた"), [&](QWidget* rec) {
            caption = rec->windowTitle();
            auto* cmbYear = Child<QComboBox>(rec, "cmbYear");
            auto* cmbMonth = Child<QComboBox>(rec, "cmbMonth");
            auto* cmbMode = Child<QComboBox>(rec, "cmbRecMode");
            auto* txt = Child<QPlainTextEdit>(rec, "txtRecord");
            years = Items(cmbYear);
            monthShown = cmbMonth->currentIndex();
            texts << txt->toPlainText();
            Shot(rec, QStringLiteral("month_games"));
            // Mode 1 lists hanchan for the same month.
            cmbMode->setCurrentIndex(1);
            texts << txt->toPlainText();
            Shot(rec, QStringLiteral("month_hanchan"));
            // Month index 0 is the whole year, as the title check of texts[2] shows.
            cmbMonth->setCurrentIndex(0);
            texts << txt->toPlainText();
            Shot(rec, QStringLiteral("year_hanchan"));
            // Year index 0 is 総合, and choosing it must also reset the month to index 0.
            cmbYear->setCurrentIndex(0);
            monthAfterAll = cmbMonth->currentIndex();
            texts << txt->toPlainText();
            Shot(rec, QStringLiteral("all_years_hanchan"));
            cmbMode->setCurrentIndex(2);
            texts << txt->toPlainText();
            Shot(rec, QStringLiteral("explanation"));
            // Back to the year at index 1, then mode 3 for the chart.
            cmbYear->setCurrentIndex(1);
            cmbMode->setCurrentIndex(3);
            auto* chart = Child<QChartView>(rec, "chtTrend");
            // The chart counts as shown only when it is visible and the text view is hidden.
            chartShown =
                chart->isVisible() && !Child<QPlainTextEdit>(rec, "txtRecord")->isVisible();
            const auto series = chart->chart()->series();
            // Points in the first series; stays -1 when the chart has no series.
            if (!series.isEmpty())
                chartPoints = int(qobject_cast<QLineSeries*>(series[0])->count());
            Shot(rec, QStringLiteral("chart_year"));
        });
        QCOMPARE(seen.players, QStringList{QStringLiteral("あなた")});
        QVERIFY(seen.opened);
        QVERIFY(seen.loaded);
        QCOMPARE(caption, QStringLiteral("あなたさんの成績"));
        QCOMPARE(years, (QStringList{QStringLiteral("総合"), yearText}));
        // The month combo index equals the month number, since index 0 is the whole year.
        QCOMPARE(monthShown, month);
        QCOMPARE(texts.size(), 5);
        const QString title =
            QStringLiteral("■") + yearText + FullWidth(month) + QStringLiteral("月の成績");
        QVERIFY2(texts[0].startsWith(title), qPrintable(texts[0]));
        QVERIFY2(texts[0].contains(gameLine + QLatin1Char('\n')), qPrintable(texts[0]));
        QVERIFY(texts[0].contains(QStringLiteral("ゲーム回数 = 1\n")));
        QVERIFY(texts[1].contains(QStringLiteral("半荘回数 = 3\n")));
        // Each of the three hanchan lines must show its own date and rank.
        for (size_t i = 0; i < 3; ++i) {
            QVERIFY(texts[1].contains(QString::fromStdString(lines[i].Date.substr(3)) +
                                      QStringLiteral("     %1     ").arg(lines[i].Rank)));
        }
        QVERIFY(texts[2].startsWith(QStringLiteral("■") + yearText + QStringLiteral("の成績")));
        // FullWidth(100 + month).mid(1) gives a two-digit full-width month, e.g. 3 gives 103,
        // "１０３" and then "０３".
        QVERIFY(texts[2].contains(FullWidth(100 + month).mid(1) + QStringLiteral("月     0003")));
        QCOMPARE(monthAfterAll, 0);
        QVERIFY(texts[3].startsWith(QStringLiteral("■") + yearText + QStringLiteral("～") +
                                    yearText + QStringLiteral("までの成績")));
        // Mode 2 shows the explanation text.
        QVERIFY(texts[4].startsWith(QStringLiteral("■ゲーム単位でのデータ表示形式")));
        QVERIFY(chartShown);
        QCOMPARE(chartPoints, 1);  // one month of play
    }

    // The common file, a year without lines between two with lines, and the player list.
    void commonFileWithAnEmptyYear() {
        // The common file has lines in 2023 and 2025 but none in 2024.
        Write("成績共通.csv", Line("G", "23/04/01", 2, 21000, 10, "アガリなし"));
        Write("成績共通.csv", Line("G", "25/02/11", 1, 11000, 30, "役満(大三元)"));
        Write("成績共通.csv", Line("H", "25/03/09", 1, 0, 30, "満貫"));
        Write("成績ゆき.csv", Line("H", "25/03/09", 1, 0, 30, "満貫"));
        // A folder, a file with nothing after 成績 and a file without that prefix; none of them may
        // enter the player list.
        QVERIFY(QDir(Folder()).mkdir(QStringLiteral("成績フォルダ.csv")));
        Write("成績.csv", Line("H", "25/03/09", 1, 0, 30, "満貫"));
        Write("ゆき.csv", Line("H", "25/03/09", 1, 0, 30, "満貫"));

        QStringList years, boxes;
        QString caption, allYears;
        int year = -1, month = -1;
        const Seen seen = Browse(QStringLiteral("共通"), [&](QWidget* rec) {
            caption = rec->windowTitle();
            auto* cmbYear = Child<QComboBox>(rec, "cmbYear");
            years = Items(cmbYear);
            year = cmbYear->currentIndex();
            month = Child<QComboBox>(rec, "cmbMonth")->currentIndex();
            // Armed before switching to all years, because the switch shows a notice box that
            // would otherwise block.
            BoxAnswerer answer;
            cmbYear->setCurrentIndex(0);
            allYears = Child<QPlainTextEdit>(rec, "txtRecord")->toPlainText();
            // Gives the 5 ms poll time to answer a box shown after the switch has returned.
            QTest::qWait(50);
            // Copied before the answerer goes out of scope at the end of the body.
            boxes = answer.texts;
            Shot(rec, QStringLiteral("all_years_games"));
            Child<QComboBox>(rec, "cmbRecMode")->setCurrentIndex(3);
            Shot(rec, QStringLiteral("chart_all_years"));
        });
        QCOMPARE(seen.players, (QStringList{QStringLiteral("ゆき"), QStringLiteral("共通")}));
        QCOMPARE(caption, QStringLiteral("共通成績"));
        QCOMPARE(years, (QStringList{QStringLiteral("総合"), QStringLiteral("２０２３年"),
                                     QStringLiteral("２０２４年"), QStringLiteral("２０２５年")}));
        // Index 3 is 2025, the year of the last line.
        QCOMPARE(year, 3);
        QCOMPARE(month, 3);  // the month of the last line
        QCOMPARE(boxes, QStringList{QStringLiteral(
                            "☆☆ お知らせ ☆☆|0除算エラーです。データは正しく表示されません。")});
        // The empty year still gets a row, showing zero counts and +000 scores.
        QVERIFY2(allYears.contains(QStringLiteral(
                     "２０２４年     0000         0.0        +000 +000 +000 +000\n")),
                 qPrintable(allYears));
        // The best result of a game line is listed with its date.
        QVERIFY(allYears.contains(QStringLiteral("    25/02/11  役満(大三元)\n")));
    }

    void chartFollowsTheUnitLastListed() {
        // One game in January; hanchan in January and March.
        Write("成績推移.csv", Line("G", "25/01/12", 1, 11000, 30, "満貫"));
        // The game line exists only in January; the hanchan lines are in January and March.
        Write("成績推移.csv", Line("H", "25/01/12", 1, 0, 30, "満貫"));
        Write("成績推移.csv", Line("H", "25/03/09", 2, 0, -5, "アガリなし"));
        struct Row {
            std::vector<int> modes;  // chosen in order before the chart
            QString title;
            int points;
        };
        const std::vector<Row> rows = {
            {{}, QStringLiteral("２０２５年の推移（ゲーム単位）"), 1},
            {{1}, QStringLiteral("２０２５年の推移（半荘単位）"), 2},
            {{1, 0}, QStringLiteral("２０２５年の推移（ゲーム単位）"), 1},
            {{1, 2}, QStringLiteral("２０２５年の推移（半荘単位）"), 2},
        };
        // Each row opens the browser anew and runs only its own sequence of modes.
        for (const Row& row : rows) {
            QString title;
            int points = -1;
            const Seen seen = Browse(QStringLiteral("推移"), [&](QWidget* rec) {
                auto* mode = Child<QComboBox>(rec, "cmbRecMode");
                // Modes chosen before the chart decide its unit: 0 games, 1 hanchan, while 2 (the
                // explanation) keeps the unit of the one before it.
                for (int m : row.modes) mode->setCurrentIndex(m);
                mode->setCurrentIndex(FrmRecord::kModeChart);
                QChart* chart = Child<QChartView>(rec, "chtTrend")->chart();
                title = chart->title();
                if (!chart->series().isEmpty())
                    points = int(qobject_cast<QLineSeries*>(chart->series()[0])->count());
            });
            QVERIFY(seen.opened);
            QCOMPARE(title, row.title);
            // Game units give one point (January); hanchan units give two (January and March).
            QCOMPARE(points, row.points);
        }
    }

    void emptyFileAndEmptyFolder() {
        // With the folder empty the list has no players and show stays disabled, so Browse only
        // closes the list.
        const Seen none = Browse(QStringLiteral("x"), [](QWidget*) {});
        QVERIFY(none.players.isEmpty());
        QVERIFY(!none.canShow);

        // A record file that holds only a line break.
        QVERIFY(textfile::AppendToFile(FolderPath() / textfile::FilePath("成績空.csv"), "\r\n"));
        QStringList years, texts;
        QString chartTitle;
        const Seen seen = Browse(QStringLiteral("空"), [&](QWidget* rec) {
            years = Items(Child<QComboBox>(rec, "cmbYear"));
            auto* txt = Child<QPlainTextEdit>(rec, "txtRecord");
            texts << txt->toPlainText();
            Child<QComboBox>(rec, "cmbRecMode")->setCurrentIndex(1);
            texts << txt->toPlainText();
            Child<QComboBox>(rec, "cmbRecMode")->setCurrentIndex(3);
            chartTitle = Child<QChartView>(rec, "chtTrend")->chart()->title();
        });
        QVERIFY(seen.opened);
        QVERIFY(seen.loaded);
        // Only 総合 is offered when the file has no lines.
        QCOMPARE(years, QStringList{QStringLiteral("総合")});
        QCOMPARE(texts,
                 (QStringList{QStringLiteral("データなし\n"), QStringLiteral("データなし\n")}));
        QCOMPARE(chartTitle, QStringLiteral("データなし"));
    }
};

}  // namespace quorint

int main(int argc, char** argv) {
    // Runs before the QApplication is constructed; StartApplication runs after it.
    ui::PrepareApplication();
    QApplication app(argc, argv);
    ui::StartApplication(app);
    quorint::RecordBrowserTest t;
    // qExec runs the private slots in declaration order, with initTestCase first and init before
    // each case.
    return QTest::qExec(&t, argc, argv);
}

#include "record_browser_test.moc"
