// `quorint --autoplay 2 --no-pause` plays a whole game through the real window and
// leaves the same records and logs as a played game.
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "record_files.h"
#include "winlog/agari_log_reader.h"

class AutoplayTest : public QObject {
    Q_OBJECT

  private slots:
    void twoHanchanFinishAndTheirRecordsReadBack() {
        QTemporaryDir dir;
        // The player's own records and logs, which watching must leave alone.
        const QByteArray own = "player's own\r\n";
        QVERIFY(QDir(dir.path()).mkpath("quorintdat"));
        const QString ownFiles[] = {"quorintdat/成績あなた.csv", "Quorintアガリ.csv",
                                    "局単位の記録.csv"};
        for (const QString& name : ownFiles) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(own);
        }
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral(QUORINT_EXE), {"--autoplay", "2", "--no-pause"});
        QVERIFY(p.waitForFinished(240000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        for (const QString& name : ownFiles) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), own);
        }
        QVERIFY(!QFile::exists(dir.filePath("Quorintアガリ.bak.csv")));
        QVERIFY(!QFile::exists(dir.filePath("局単位の記録.bak.csv")));

        const std::filesystem::path root = (dir.path() + "/watch").toStdString();
        const auto records = quorint::ReadRecordFile(quorint::RecordFilePath(root, 0, "あなた"));
        QCOMPARE(records.size(), size_t(3));
        QCOMPARE(records[0].Mode, std::string("H"));
        QCOMPARE(records[1].Mode, std::string("H"));
        QCOMPARE(records[2].Mode, std::string("G"));
        for (const auto& r : records) {
            int sum = 0;
            for (int e = 1; e <= 4; ++e) sum += r.Points[e];
            QCOMPARE(sum, 0);  // hanchan and game points add up to zero
        }
        // The win log holds this game's wins under its header; the per-hand record exists.
        const auto log =
            winlog::ReadAgariLog(winlog::LogSource::Quorint, root / "Quorintアガリ.csv");
        QVERIFY(!log.Recs.empty());
        for (const auto& rec : log.Recs) QVERIFY(rec.SiaiNo == 1 || rec.SiaiNo == 2);
        QVERIFY(QFile::exists(dir.filePath("watch/局単位の記録.csv")));
        // Watch mode writes no settings.
        QVERIFY(!QFile::exists(dir.filePath("quorint.ini")));
        QVERIFY(!QFile::exists(dir.filePath("watch/quorint.ini")));
    }

    // The record folder is taken by a plain file: the game plays on, says so once on
    // stderr and ends with status 1.
    void aRecordThatCannotBeWrittenIsReported() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("watch"));
        QFile blocker(dir.filePath("watch/quorintdat"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral(QUORINT_EXE), {"--autoplay", "1", "--no-pause"});
        QVERIFY(p.waitForFinished(240000));
        QCOMPARE(p.exitCode(), 1);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(err.count("could not write"), 1);
        QVERIFY(err.contains("成績あなた.csv"));
        QVERIFY(QFile::exists(dir.filePath("watch/Quorintアガリ.csv")));
    }

    // The watch folder cannot be made: a write failure like any other, and nothing of the
    // computer's game lands among the player's files.
    void aWatchFolderThatCannotBeMadeIsReported() {
        QTemporaryDir dir;
        QFile blocker(dir.filePath("watch"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral(QUORINT_EXE), {"--autoplay", "1", "--no-pause"});
        QVERIFY(p.waitForFinished(240000));
        QCOMPARE(p.exitCode(), 1);
        QVERIFY(QString::fromUtf8(p.readAllStandardError()).contains("watch"));
        QStringList files;
        QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) files << QDir(dir.path()).relativeFilePath(it.next());
        QCOMPARE(files, QStringList{"watch"});
    }

    void badOptionsAreRefused() {
        for (const QStringList& args :
             {QStringList{"--autoplay", "0"}, QStringList{"--autoplay", "6"},
              QStringList{"--no-pause"}, QStringList{"--fast"}}) {
            QTemporaryDir dir;
            QProcess p;
            p.setWorkingDirectory(dir.path());
            p.start(QStringLiteral(QUORINT_EXE), args);
            QVERIFY(p.waitForFinished(30000));
            QCOMPARE(p.exitCode(), 2);
            QVERIFY(!p.readAllStandardError().isEmpty());
        }
    }
};

QTEST_MAIN(AutoplayTest)
#include "autoplay_test.moc"
