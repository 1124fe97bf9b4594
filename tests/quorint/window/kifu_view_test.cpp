// The replay window driven by its keys and its bar of hands over a recorded self-play
// game; the list of kept records; a foreign file and a damaged one.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

#include "auto_player.h"
#include "frm_kifu_list.h"
#include "frm_kifu_view.h"
#include "kifu_folder.h"
#include "replay_table.h"
#include "table_view.h"
#include "window_fixture.h"

namespace quorint::test {

namespace {

// One recorded hanchan of self-play in dir; returns the record's path.
std::filesystem::path RecordGame(const QString& dir) {
    TestScreen screen;
    Game g(screen, 11);
    g.Files.Dir = dir.toStdString();
    const char* names[5] = {"", "テスト", "一郎", "二郎", "三郎"};
    for (int i = 1; i <= 4; ++i) g.Set.PlyName[i] = names[i];
    g.Set.SiaiSum = 1;
    AutoPlayer user(g);
    g.StartGame();
    user.PlayGame();
    return g.Files.Kifu.Path();
}

QImage Shot(FrmKifuView& v) {
    return v.findChild<TableView*>()->grab().toImage();
}

void Key(QWidget& w, int key, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::keyClick(&w, static_cast<Qt::Key>(key));
}

}  // namespace

class KifuViewTest : public QObject {
    Q_OBJECT

  private slots:
    void stepsForwardAndBackThroughHands() {
        QTemporaryDir dir;
        std::optional<KifuReplay> replay;
        QCOMPARE(QString::fromStdString(LoadKifu(RecordGame(dir.path()), replay)), QString());
        FrmKifuView v(nullptr, std::move(*replay), "test", "テスト", 0);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        const KifuReplay& r = v.Replay();
        QVERIFY(r.HandCount() >= 4);
        // The player sits at the bottom of the game's table view, every hand face up.
        const TableModel m = ReplayTableModel(r.Table(), 0, 0);
        const int bottom =
            static_cast<int>(std::find(r.Table().Names.begin(), r.Table().Names.end(), "テスト") -
                             r.Table().Names.begin());
        QCOMPARE(ReplayTableModel(r.Table(), bottom, 0).Seat[1].Name, std::string("テスト"));
        QVERIFY(m.OpenHands);

        const QImage deal = Shot(v);
        Key(v, Qt::Key_Right, 3);
        QCOMPARE(r.Hand(), 0);
        QCOMPARE(r.Step(), 3);
        QVERIFY(Shot(v) != deal);
        Key(v, Qt::Key_Left, 3);
        QCOMPARE(r.Step(), 0);
        QCOMPARE(Shot(v), deal);
        // Back from the first step of a hand goes to the end of the one before.
        Key(v, Qt::Key_Down);
        QCOMPARE(r.Hand(), 1);
        QCOMPARE(r.Step(), 0);
        Key(v, Qt::Key_Left);
        QCOMPARE(r.Hand(), 0);
        QVERIFY(r.Table().Over);
        auto* result = v.findChild<QPlainTextEdit*>();
        QVERIFY(result->toPlainText().contains("→"));
        Key(v, Qt::Key_Right);
        QCOMPARE(r.Hand(), 1);
        QVERIFY(result->toPlainText().isEmpty());
        Key(v, Qt::Key_Up);
        QCOMPARE(r.Hand(), 0);
        Key(v, Qt::Key_End);
        QCOMPARE(r.Hand(), r.HandCount() - 1);
        QCOMPARE(r.Step(), r.StepCount() - 1);
        Key(v, Qt::Key_Home);
        QCOMPARE(r.Hand(), 0);
        QCOMPARE(r.Step(), 0);
        // The bar of hands jumps to the one clicked.
        auto* bar = v.findChild<QListWidget*>();
        QCOMPARE(bar->count(), r.HandCount());
        const QRect row = bar->visualItemRect(bar->item(2));
        QTest::mouseClick(bar->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(r.Hand(), 2);
        QCOMPARE(bar->currentRow(), 2);
    }

    void listsRecordsAndRefusesDamagedFiles() {
        QTemporaryDir dir;
        const auto record = RecordGame(dir.path());
        const auto folder = std::filesystem::path(dir.path().toStdString()) / kKifuFolder;
        const auto damaged = folder / "20000101-000000.json";
        QFile f(QString::fromStdString(damaged.string()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\"log\": [[[0,0,0], [25000");
        f.close();

        FrmKifuList list(nullptr, dir.path().toStdString(), "テスト", 0);
        QTreeWidget* rows = list.List();
        QCOMPARE(rows->topLevelItemCount(), 2);
        // Newest first: the game, with its names and scores; then the damaged file.
        QVERIFY(rows->topLevelItem(0)->text(1).contains("テスト("));
        QVERIFY(rows->topLevelItem(1)->text(1).startsWith("読めません"));

        ModalWatcher modals;
        QVERIFY(!list.OpenFile(damaged));
        QVERIFY(modals.Saw("警告"));
        QVERIFY(modals.Find("警告")->text.contains("牌譜を再生できません"));

        // A log from elsewhere, spread over lines, opens in the replay.
        const QString foreign = QDir(dir.path()).filePath("other.json");
        const KifuRead read = ReadKifuFile(record);
        QCOMPARE(QString::fromStdString(read.error), QString());
        std::string text = KifuHanchanJson(read.game.Hanchan[0]);
        for (size_t p = 0; (p = text.find("],[", p)) != std::string::npos; p += 4) {
            text.insert(p + 2, "\n  ");
        }
        QFile out(foreign);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text.data(), static_cast<qint64>(text.size()));
        out.close();
        QVERIFY(list.OpenFile(foreign.toStdString()));
        QVERIFY(modals.Saw("牌譜再生 － other.json"));
    }
};

}  // namespace quorint::test

QTEST_MAIN(quorint::test::KifuViewTest)
#include "kifu_view_test.moc"
