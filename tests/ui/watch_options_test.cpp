// The games' one parser of "--autoplay N", "--no-pause" and "--report": the same range
// and messages for both, whatever the largest N.
#include <QTest>

#include "ui/watch_options.h"

// Each row gives the largest N, the arguments after the program path, and either the parsed fields
// or -1 with the expected error text.
class WatchOptionsTest : public QObject {
    Q_OBJECT
  private slots:
    void optionsAreReadOrRefused_data() {
        QTest::addColumn<int>("max");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("autoplay");  // -1: refused
        QTest::addColumn<bool>("noPause");
        QTest::addColumn<bool>("report");
        QTest::addColumn<QString>("message");  // the start of the refusal
        const QString range5 = "--autoplay takes a number from 1 to 5";
        const QString range1000 = "--autoplay takes a number from 1 to 1000";
        const QString noWatch = "--no-pause is for watch mode (--autoplay N)";
        // Without --autoplay the parse still succeeds, with autoplay 0.
        QTest::newRow("none: a normal game") << 5 << QStringList{} << 0 << false << false << "";
        QTest::newRow("report alone") << 5 << QStringList{"--report"} << 0 << false << true << "";
        QTest::newRow("watch") << 5 << QStringList{"--autoplay", "5"} << 5 << false << false << "";
        QTest::newRow("watch, no pause, report")
            << 1000 << QStringList{"--report", "--autoplay", "1000", "--no-pause"} << 1000 << true
            << true << "";
        // Zero is refused with the 1000 message: the upper bound in the text follows max while the
        // lower bound stays 1.
        QTest::newRow("zero") << 1000 << QStringList{"--autoplay", "0"} << -1 << false << false
                              << range1000;
        QTest::newRow("above the range")
            << 5 << QStringList{"--autoplay", "6"} << -1 << false << false << range5;
        QTest::newRow("negative") << 5 << QStringList{"--autoplay", "-1"} << -1 << false << false
                                  << range5;
        QTest::newRow("not a number")
            << 5 << QStringList{"--autoplay", "two"} << -1 << false << false << range5;
        QTest::newRow("number missing")
            << 5 << QStringList{"--autoplay"} << -1 << false << false << range5;
        // --no-pause needs --autoplay in the same command line; --report alongside does not
        // satisfy it.
        QTest::newRow("no pause alone")
            << 1000 << QStringList{"--no-pause"} << -1 << false << false << noWatch;
        QTest::newRow("no pause, report")
            << 5 << QStringList{"--no-pause", "--report"} << -1 << false << false << noWatch;
        // An unknown option gives its name, then a usage line after a newline.
        QTest::newRow("unknown") << 5 << QStringList{"--fast"} << -1 << false << false
                                 << "unknown option --fast\nusage: saplomu [--autoplay N "
                                    "[--no-pause]] [--report]";
    }
    void optionsAreReadOrRefused() {
        QFETCH(int, max);
        QFETCH(QStringList, args);
        QFETCH(int, autoplay);
        QFETCH(bool, noPause);
        QFETCH(bool, report);
        QFETCH(QString, message);
        // The parser receives the full command line with the program path first, as a real start
        // would pass it; that path must not be read as an option.
        args.prepend(QStringLiteral("/usr/games/saplomu"));
        QString error;
        const auto o = ui::ParseWatchOptions(args, max, error);
        // A refusal is an empty optional with the text in error; an acceptance leaves error empty.
        QCOMPARE(o.has_value(), autoplay >= 0);
        if (!o) {
            // The whole error must equal the row's message.
            QCOMPARE(error, message);
            return;
        }
        QVERIFY(error.isEmpty());
        QCOMPARE(o->autoplay, autoplay);
        QCOMPARE(o->noPause, noPause);
        QCOMPARE(o->report, report);
    }
};

// A QCoreApplication is enough, since parsing opens no window.
QTEST_GUILESS_MAIN(WatchOptionsTest)
#include "watch_options_test.moc"
