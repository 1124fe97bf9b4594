// The game's main window played through its mouse and keyboard on scripted walls. The
// user deals; the COM is dealt a hand waiting on 2s/5s and, on its first draw, declares
// riichi, then discards every tile it draws.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>

#include "core/notation.h"
#include "table_driver.h"
#include "textfile/file_ops.h"
#include "ui/write_warning.h"
#include "winlog/agari_log_reader.h"
#include "winlog/agari_log_writer.h"

using namespace saplomu;
using namespace saplomu::test;
using testing::WallScript;

namespace {
constexpr std::string_view kComHand = "234567p11z222z34s";
constexpr std::string_view kIndicators = "3z3z8p8p8s8s";

// The wall of a hand that runs to its last tile: the COM draws 9m, then honours it
// throws away; the user draws and throws away man tiles; the COM's last draw is `last`.
std::string LastTileDraws(std::string_view last) {
    const std::string com = "9m4z4z4z4z5z5z5z5z6z6z6z6z7z7z7z7z";
    const std::string user = "1m1m1m2m2m2m3m3m3m4m4m4m5m5m5m6m6m";
    std::string d;
    for (size_t i = 0; i < 17; ++i) d += com.substr(2 * i, 2) + user.substr(2 * i, 2);
    return d + std::string(last);
}

int PictureAt(TableDriver& t, int side, int i) {
    return t.Table()->HandPicture(side, i);
}
}  // namespace

class FrmSaplomuTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        ui::InstallWriteWarning();
    }

    // Each menu opens its window; outside a game the settings can be changed.
    void menusOpenTheirWindows() {
        TableDriver t;
        bool editable = false;
        t.onWindow = [&](QDialog* d) {
            if (d->objectName() == QLatin1String("frmRule")) {
                editable = d->findChild<QRadioButton*>()->isEnabled();
            }
        };
        for (const char* item : {"mnuRecHanchan", "mnuOptRule", "mnuOptEnv", "mnuOptUsePi"}) {
            t.W().findChild<QAction*>(QLatin1String(item))->trigger();
        }
        QCOMPARE(t.seen, (QStringList{QStringLiteral("frmKiroku"), QStringLiteral("frmRule"),
                                      QStringLiteral("frmEnv"), QStringLiteral("frmUsePiEnv")}));
        QVERIFY(editable);
        // Closing them wrote the settings file.
        QVERIFY(std::filesystem::exists(t.Dir() / "saplomu.ini"));
    }

    void dealShowsTheDealersFourteenthAndDiscardsByClickAndKeyboard() {
        TableDriver t;
        QVERIFY(t.Start(1, {"123456789m11p56s9p", kComHand, kIndicators, "7s1z"}));
        t.Shot(QStringLiteral("deal"));
        QCOMPARE(t.G().ply[kUser].TPiCnt, 14);
        QCOMPARE(PictureAt(t, kUser, 14), 1100 + t.Code("6s"));  // sorted: the highest tile
        QCOMPARE(PictureAt(t, kCom, 13), 4301);
        QCOMPARE(t.LabelText("lblBa"), QStringLiteral("東一局（東家です）"));
        QCOMPARE(t.LabelText("lblTumoRes"), QStringLiteral("残り牌  35個"));

        t.ClickTile("9p");
        QCOMPARE(t.G().PlayState, Phase::UserDraw);
        // The user's discard went back to normal at the COM's draw; the COM's is marked.
        QCOMPARE(t.Table()->RiverPictures(kUser), std::vector<int>{1200 + t.Code("9p")});
        QCOMPARE(t.Table()->RiverPictures(kCom), std::vector<int>{2250 + t.Code("7s")});
        QCOMPARE(t.InstText(), QStringLiteral("｛チー、アガリ｝可能"));

        t.ClickTable();  // draws 1z
        QCOMPARE(t.G().PlayState, Phase::UserDiscard);
        QCOMPARE(PictureAt(t, kUser, 14), 1150 + t.Code("1z"));
        QCOMPARE(t.LabelText("lblTumoRes"), QStringLiteral("残り牌  33個"));
        t.Key(Qt::Key_Right);  // from the drawn tile around to the first
        t.Key(Qt::Key_Right);
        const PiCode atCursor = t.G().ply[kUser].TPi[2];
        QCOMPARE(PictureAt(t, kUser, 2), 1150 + atCursor);
        QCOMPARE(PictureAt(t, kUser, 1), 1100 + t.Code("1m"));
        QCOMPARE(PictureAt(t, kUser, 14), 1150 + t.Code("1z"));  // the drawn tile stays marked
        t.Key(Qt::Key_Return);
        QCOMPARE(t.G().ply[kUser].SuteCnt, 2);
        QCOMPARE(t.G().ply[kUser].SutePi[2], atCursor);
    }

    void chiiChosenByHoveringTheTileThatOpenedTheMenu() {
        TableDriver t;
        QVERIFY(t.Start(1, {"3456m111222333p1z", kComHand, kIndicators, "4m"}));
        t.ClickTile("1z");
        QCOMPARE(t.InstText(), QStringLiteral("｛チー｝可能"));
        const int six = t.IndexOf("6m");
        const QStringList items = t.PopUp([&] { t.Click(six, Qt::RightButton); }, "mnuChii");
        QCOMPARE(items, QStringList{QStringLiteral("チ ー")});
        QCOMPARE(t.InstText(), QStringLiteral("チーする牌を選んで下さい"));
        t.Hover(six);  // the mouse is back on the tile it opened the menu from
        QCOMPARE(PictureAt(t, kUser, six), 1150 + t.Code("6m"));
        QCOMPARE(PictureAt(t, kUser, six - 1), 1150 + t.Code("5m"));
        QCOMPARE(PictureAt(t, kUser, six - 3), 1100 + t.Code("3m"));
        t.Click(six);
        const PlyDat& u = t.G().ply[kUser];
        QCOMPARE(u.MtCnt, int16_t(1));
        QCOMPARE(u.MtPi[1], t.Code("4m"));
        // The taken tile first, then the other two; marked as the meld made last.
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(t.Table()->MeldPicture(kUser, 1, k), 1250 + t.Code("4m") + k);
        }
        QCOMPARE(t.G().PlayState, Phase::UserCallDiscard);
        QVERIFY(t.Table()->RiverPictures(kCom).empty());  // the called tile left the river
        t.Shot(QStringLiteral("chii"));
    }

    void chiiChosenByKeyboard() {
        TableDriver t;
        QVERIFY(t.Start(1, {"3456m111222333p1z", kComHand, kIndicators, "4m"}));
        t.ClickTile("1z");
        t.PopUp([&] { t.Key(Qt::Key_Up); }, "mnuChii");
        QVERIFY(t.G().ChiiSelect);
        t.Key(Qt::Key_Right);  // 3m: the middle run 3-4-5
        QCOMPARE(PictureAt(t, kUser, t.IndexOf("3m")), 1150 + t.Code("3m"));
        t.Key(Qt::Key_Return);
        QCOMPARE(t.G().ply[kUser].MtPi[1], t.Code("3m"));
        QCOMPARE(t.Table()->MeldPicture(kUser, 1, 0), 1250 + t.Code("4m"));
        QCOMPARE(t.Table()->MeldPicture(kUser, 1, 1), 1250 + t.Code("3m"));
    }

    void ponThenAddedKanOnTheFourthTile() {
        TableDriver t;
        QVERIFY(t.Start(1, {"123456789m11p77s9p", kComHand, kIndicators, "7s9s7s"}));
        t.ClickTile("9p");
        QCOMPARE(t.InstText(), QStringLiteral("｛ポン、アガリ｝可能"));
        const QStringList items = t.PopUp([&] { t.ClickTile("7s", Qt::RightButton); }, "mnuPon");
        QCOMPARE(items, (QStringList{QStringLiteral("ポ  ン"), QStringLiteral("アガリ(ロン)")}));
        const PlyDat& u = t.G().ply[kUser];
        QCOMPARE(t.G().PlayState, Phase::UserCallDiscard);
        QVERIFY2(t.G().ply[kCom].Reach > 0, "the call let the COM's riichi stand");
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(t.Table()->MeldPicture(kUser, 1, k), 1250 + t.Code("7s"));
        }
        t.ClickTile("1m");
        t.ClickTable();  // draws the fourth 7s
        QCOMPARE(t.InstText(), QStringLiteral("｛カン｝可能"));
        t.PopUp([&] { t.Click(14, Qt::RightButton); }, "mnuKan");
        QCOMPARE(u.MtKind[1], int16_t(kMtMinkan));
        QCOMPARE(t.Table()->MeldPicture(kUser, 1, 1), 1291);
        QCOMPARE(t.G().ba.DoraOpen, int16_t(2));
        QVERIFY(t.PopUp([&] { t.ClickTable(Qt::RightButton); }, nullptr)
                    .isEmpty());  // nothing is offered before the replacement draw
        t.ClickTable();
        QCOMPARE(t.G().PlayState, Phase::UserDiscard);
        QCOMPARE(u.Rinshan, int16_t(2));
        t.Shot(QStringLiteral("added_kan"));
    }

    void calledKan() {
        TableDriver t;
        QVERIFY(t.Start(1, {"123456789m1p777s9p", kComHand, kIndicators, "7s"}));
        t.ClickTile("9p");
        QCOMPARE(t.InstText(), QStringLiteral("｛ポン、カン｝可能"));
        const QStringList items = t.PopUp([&] { t.ClickTile("7s", Qt::RightButton); }, "mnuKan");
        QCOMPARE(items, (QStringList{QStringLiteral("ポ  ン"), QStringLiteral("カ　ン")}));
        const PlyDat& u = t.G().ply[kUser];
        QCOMPARE(u.MtKind[1], int16_t(kMtMinkan));
        QCOMPARE(u.NakiFlg, int16_t(1));
        QCOMPARE(t.G().PlayState, Phase::UserDraw);
        t.ClickTable();
        QCOMPARE(t.G().PlayState, Phase::UserDiscard);
        QCOMPARE(u.TPiCnt + 3 * u.MtCnt, 14);
    }

    void closedKanChosenAmongTwoOnTheTileThatOpenedTheMenu() {
        TableDriver t;
        QVERIFY(t.Start(1, {"1111m9999p567s11z3z", kComHand, kIndicators, ""}));
        const int nine = t.IndexOf("9p");
        t.PopUp([&] { t.Click(nine, Qt::RightButton); }, "mnuKan");
        QVERIFY(t.G().KanSelect);
        QCOMPARE(t.InstText(), QStringLiteral("カンする牌を選んで下さい"));
        t.Hover(nine);
        for (int i = nine; i < nine + 4; ++i) QCOMPARE(PictureAt(t, kUser, i), 1150 + t.Code("9p"));
        QCOMPARE(PictureAt(t, kUser, t.IndexOf("1m")), 1100 + t.Code("1m"));
        t.Click(nine);
        const PlyDat& u = t.G().ply[kUser];
        QCOMPARE(u.SuteCnt, int16_t(0));
        QCOMPARE(u.MtKind[1], int16_t(kMtAnkan));
        QCOMPARE(u.MtPi[1], t.Code("9p"));
        QCOMPARE(t.Table()->MeldPicture(kUser, 1, 1), 1292);
        QCOMPARE(t.G().ba.DoraOpen, int16_t(2));
    }

    void riichiThenRonWithTheResultWindows() {
        TableDriver t;
        QVERIFY(t.Start(1, {"123456789m11p56s9p", kComHand, kIndicators, "7s"}));
        const QStringList items = t.PopUp([&] { t.ClickTile("9p", Qt::RightButton); }, "mnuReach");
        QVERIFY(items.contains(QStringLiteral("リーチ")));
        QCOMPARE(t.InstText(), QStringLiteral("リーチのための捨て牌を選んでください "));
        t.ClickTile("9p");
        QCOMPARE(t.G().reachSute[kUser], int16_t(1));
        QCOMPARE(t.G().ply[kUser].Reach, int16_t(2));
        QCOMPARE(t.LabelText("lblReachBoo"), QStringLiteral("リーチ棒  1本"));
        QCOMPARE(t.LabelText("lblPlyScore"), QStringLiteral("24000"));
        QCOMPARE(t.InstText(), QStringLiteral("｛アガリ｝可能"));
        t.Shot(QStringLiteral("riichi"));
        bool uraShown = false, handShown = false;
        t.onWindow = [&](QDialog* d) {
            if (d->objectName() != QLatin1String("frmYaku")) return;
            uraShown = t.G().Table().uraShown;
            handShown = PictureAt(t, kUser, 1) == 1200 + t.Code("1m");
            t.Shot(QStringLiteral("win"));
        };
        const QStringList win = t.PopUp([&] { t.ClickTable(Qt::RightButton); }, "mnuAgari");
        QCOMPARE(win, QStringList{QStringLiteral("アガリ(ロン)")});
        QCOMPARE(t.seen, (QStringList{QStringLiteral("frmYaku"), QStringLiteral("frmScore")}));
        QVERIFY(uraShown);
        QVERIFY(handShown);
        // The dealer won: renchan with one honba.
        QCOMPARE(t.G().GameMode, GameStage::Playing);
        QCOMPARE(t.LabelText("lblTumiBoo"), QStringLiteral("ツミ棒  1本"));
        QCOMPARE(t.LabelText("lblPlyScore"), QStringLiteral("43000"));
        const auto log = winlog::ReadAgariLog(
            winlog::LogSource::Saplomu, winlog::AgariLogPath(winlog::LogSource::Saplomu, t.Dir()));
        QCOMPARE(log.Recs.size(), size_t(1));
    }

    void tsumoOnTheDeal() {
        TableDriver t;
        QVERIFY(t.Start(1, {"123456789m11p567s", kComHand, kIndicators, ""}));
        int tsumoTile = 0;
        t.onWindow = [&](QDialog* d) {
            if (d->objectName() == QLatin1String("frmYaku")) tsumoTile = PictureAt(t, kUser, 14);
        };
        const QStringList win = t.PopUp([&] { t.Key(Qt::Key_Up); }, "mnuAgari");
        QCOMPARE(win, (QStringList{QStringLiteral("リーチ"), QStringLiteral("アガリ(ツモ)")}));
        QCOMPARE(t.G().hanchan.HanchanNo, int16_t(1));
        QVERIFY(t.seen.contains(QStringLiteral("frmYaku")));
        QCOMPARE(tsumoTile, 1250 + t.Code("7s"));  // the drawn winning tile is marked
    }

    void furitenAfterPassingAWinningTileInRiichi() {
        TableDriver t;
        QVERIFY(t.Start(1, {"123456789m11p56s9p", kComHand, kIndicators, "7s1z4s"}));
        t.PopUp([&] { t.Key(Qt::Key_Up); }, "mnuReach");
        t.ClickTile("9p");
        QCOMPARE(t.InstText(), QStringLiteral("｛アガリ｝可能"));
        t.ClickTable();  // lets 7s pass and draws 1z
        t.Click(3);      // in riichi any click discards the drawn tile
        QCOMPARE(t.G().ply[kUser].SutePi[2], t.Code("1z"));
        QCOMPARE(t.G().ply[kCom].SutePi[2], t.Code("4s"));
        QVERIFY(!t.InstShown());
        QVERIFY(t.PopUp([&] { t.ClickTable(Qt::RightButton); }, nullptr).isEmpty());
        QCOMPARE(t.G().CheckMenuAgari(), 2);
    }

    void exhaustiveDrawRevealsBothHands() {
        TableDriver t;
        QVERIFY(t.Start(1, {"147m2589p369s137z9m", kComHand, kIndicators, "9m", "2s5s"}));
        std::vector<int> com, user;
        t.onWindow = [&](QDialog* d) {
            if (d->objectName() != QLatin1String("frmScore")) return;
            for (int i = 1; i <= 13; ++i) {
                com.push_back(PictureAt(t, kCom, i) / 50 * 50);
                user.push_back(PictureAt(t, kUser, i) / 50 * 50);
            }
            t.Shot(QStringLiteral("exhaustive_draw"));
        };
        t.ClickTile("9m");
        for (int n = 0; n < 100 && !t.seen.contains(QStringLiteral("frmRyukyoku")); ++n) {
            if (t.G().PlayState == Phase::UserDraw) {
                if (t.G().ba.TumoRes == 0) {
                    QVERIFY(t.PopUp([&] { t.ClickTable(Qt::RightButton); }, nullptr).isEmpty());
                }
                t.ClickTable();
            } else {
                t.Click(t.G().ply[kUser].TPiCnt);
            }
        }
        QCOMPARE(t.seen, (QStringList{QStringLiteral("frmRyukyoku"), QStringLiteral("frmScore")}));
        QCOMPARE(com, std::vector<int>(13, 2200));   // the tenpai COM in the normal set
        QCOMPARE(user, std::vector<int>(13, 1250));  // the noten user in the marked set
        QCOMPARE(t.LabelText("lblPlyScore"), QStringLiteral("23500"));
        QCOMPARE(t.LabelText("lblBa"), QStringLiteral("東二局（南家です）"));
    }

    void ronOnTheLastDiscard() {
        TableDriver t;
        QVERIFY(
            t.Start(1, {"123456789m11p56s9p", kComHand, kIndicators, LastTileDraws("7s"), "2s5s"}));
        t.ClickTile("9p");
        while (t.G().ba.TumoRes > 0) {
            if (t.G().PlayState == Phase::UserDraw) {
                t.ClickTable();
            } else {
                t.Click(t.G().ply[kUser].TPiCnt);
            }
        }
        QCOMPARE(t.G().PlayState, Phase::UserDraw);
        QCOMPARE(t.G().ply[kCom].SutePi[t.G().ply[kCom].SuteCnt], t.Code("7s"));
        const QStringList items = t.PopUp([&] { t.ClickTable(Qt::RightButton); }, "mnuAgari");
        QCOMPARE(items, QStringList{QStringLiteral("アガリ(ロン)")});  // no call on the last tile
        const auto log = winlog::ReadAgariLog(
            winlog::LogSource::Saplomu, winlog::AgariLogPath(winlog::LogSource::Saplomu, t.Dir()));
        QCOMPARE(log.Recs.size(), size_t(1));
        QCOMPARE(log.Recs[0].TkKind, int16_t(2));  // 河底
    }

    void aWinLogThatCannotBeStartedIsNamedOnce() {
        TableDriver t;
        // The old log cannot be moved aside: its backup's name is taken by a full folder.
        const auto log = winlog::AgariLogPath(winlog::LogSource::Saplomu, t.Dir());
        std::filesystem::create_directories(log);
        std::filesystem::create_directories(textfile::BackupPathOf(log) / "kept");
        QVERIFY(t.Start(1, {"123456789m11p567s", kComHand, kIndicators, ""}));
        const auto told = [&] { return t.seen.filter(QStringLiteral("Saplomuアガリ.csv")).size(); };
        QTRY_COMPARE(told(), 1);
        t.PopUp([&] { t.Key(Qt::Key_Up); }, "mnuAgari");
        QCOMPARE(told(), 1);
        QVERIFY(t.seen.contains(QStringLiteral("frmYaku")));
        QVERIFY(std::filesystem::is_directory(log));
        QCOMPARE(t.G().GameMode, GameStage::Playing);
    }

    void noHintWhenInstructIsOff() {
        TableDriver t;
        t.G().env.Inst = 0;
        QVERIFY(t.Start(1, {"123456789m11p56s9p", kComHand, kIndicators, "7s"}));
        t.ClickTile("9p");
        QVERIFY(!t.InstShown());
        QCOMPARE(t.G().CheckMenuAgari(), 0);
    }

    // A whole hanchan played by clicks: every win the hint offers is taken, every drawn
    // tile thrown away, until the hanchan's result and record windows come.
    void aHanchanPlayedByClicksReachesItsResult() {
        TableDriver t;
        t.W().findChild<QAction*>(QStringLiteral("mnuFileStart"))->trigger();
        QVERIFY(
            QTest::qWaitFor([&] { return t.G().GameMode == GameStage::Playing && !t.W().Busy(); }));
        QVERIFY(!t.W().findChild<QAction*>(QStringLiteral("mnuFileStart"))->isEnabled());
        for (int n = 0; n < 5000 && !t.seen.contains(QStringLiteral("frmKiroku")); ++n) {
            if (t.InstText().contains(QStringLiteral("アガリ"))) {
                t.PopUp([&] { t.ClickTable(Qt::RightButton); }, "mnuAgari");
            } else if (t.G().PlayState == Phase::UserDraw) {
                t.ClickTable();
            } else {
                t.Click(t.G().ply[kUser].TPiCnt);
            }
        }
        const QStringList end{QStringLiteral("frmResult"), QStringLiteral("frmKiroku")};
        QCOMPARE(t.seen.mid(t.seen.indexOf(end[0]), 2), end);
        QCOMPARE(t.G().hanchan.HanchanNo, int16_t(2));
        QCOMPARE(t.W().windowTitle(), QStringLiteral("麻雀ゲーム「Saplomu」　 {２/５半荘目}"));
        const int16_t points = t.G().hanchan.PlyPoint[1];
        QCOMPARE(points + t.G().hanchan.ComPoint[1], 0);
    }

    void closingDuringAResultWindowEndsTheGame() {
        TableDriver t;
        QVERIFY(t.Start(1, {"123456789m11p567s", kComHand, kIndicators, ""}));
        // The yaku window stays up and the main window is closed over it.
        t.keepOpen << QStringLiteral("frmYaku");
        QTimer closer;
        closer.setInterval(5);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (!t.seen.contains(QStringLiteral("frmYaku"))) return;
            closer.stop();
            t.W().close();
        });
        closer.start();
        t.PopUp([&] { t.Key(Qt::Key_Up); }, "mnuAgari");
        QCOMPARE(t.seen, (QStringList{QStringLiteral("frmYaku"),
                                      QStringLiteral("    麻雀ゲームを終了しますか？")}));
        QCOMPARE(t.G().GameMode, GameStage::None);
        QVERIFY(!t.W().isVisible());
        // The win was logged before its windows; nothing else was written.
        const auto log = winlog::ReadAgariLog(
            winlog::LogSource::Saplomu, winlog::AgariLogPath(winlog::LogSource::Saplomu, t.Dir()));
        QCOMPARE(log.Recs.size(), size_t(1));
    }

    // Real pauses from here on: a click and a key made while the COM plays are dropped;
    // closing the window during the COM's turn ends the game at once.
    void inputDuringTheComsTurnIsDroppedAndClosingEndsTheGame() {
        TableDriver t(true);
        QVERIFY(t.Start(1, {"123456789m11p56s9p", kComHand, kIndicators, "7s1z"}));
        // A click and a key as soon as the COM is to play.
        bool sent = false;
        QTimer during;
        during.setInterval(5);
        QObject::connect(&during, &QTimer::timeout, [&] {
            if (sent || !IsComPhase(t.G().PlayState)) return;
            sent = true;
            t.Click(1);
            t.Key(Qt::Key_Return);
        });
        during.start();
        t.ClickTile("9p");
        during.stop();
        QVERIFY(sent);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(t.G().PlayState, Phase::UserDraw);
        QCOMPARE(t.G().ply[kUser].TPiCnt, int16_t(13));  // no draw from a dropped click
        QCOMPARE(t.G().ply[kUser].SuteCnt, int16_t(1));

        t.ClickTable();
        // The window is closed as soon as the COM has drawn, in the pause before its discard.
        QTimer closer;
        closer.setInterval(5);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (t.G().PlayState != Phase::ComDiscard) return;
            closer.stop();
            t.W().close();
        });
        closer.start();
        t.ClickTile("1z");
        QVERIFY(t.seen.contains(QStringLiteral("    麻雀ゲームを終了しますか？")));
        QCOMPARE(t.G().GameMode, GameStage::None);
        QCOMPARE(t.G().ply[kCom].SuteCnt, int16_t(1));  // the COM's turn stopped
        QVERIFY(!t.W().isVisible());
    }

    // A double click on a tile to discard is one gesture: the tile goes, and once the
    // COM has played the next tile is drawn, unless the COM's discard offers a call or a
    // win. The clicks are sent one after the other, each once the last was handled.
    void doubleClickDiscardsAndDraws_data() {
        QTest::addColumn<QString>("draws");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<QString>("hint");
        QTest::newRow("quiet discard: drawn") << "5z6z" << true << QString();
        QTest::newRow("chii and ron offered: waits")
            << "7s1z" << false << QStringLiteral("｛チー、アガリ｝可能");
    }
    void doubleClickDiscardsAndDraws() {
        QFETCH(QString, draws);
        QFETCH(bool, drawn);
        QFETCH(QString, hint);
        TableDriver t(true);
        const std::string d = draws.toStdString();
        QVERIFY(t.Start(1, {"123456789m11p56s9p", kComHand, kIndicators, d}));
        const QPointF at = t.Table()->HandCentre(t.IndexOf("9p"));
        const QPointF global = t.Table()->mapToGlobal(at);
        const auto post = [&](QEvent::Type type, Qt::MouseButtons held) {
            QMouseEvent e(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(t.Table(), &e);
        };
        post(QEvent::MouseButtonPress, Qt::LeftButton);
        post(QEvent::MouseButtonRelease, Qt::NoButton);
        post(QEvent::MouseButtonPress, Qt::LeftButton);
        post(QEvent::MouseButtonDblClick, Qt::LeftButton);
        post(QEvent::MouseButtonRelease, Qt::NoButton);
        QVERIFY(QTest::qWaitFor([&] { return t.G().ply[kCom].SuteCnt == 1 && !t.W().Busy(); }));
        QCOMPARE(t.G().ply[kUser].SuteCnt, int16_t(1));  // one discard, not two
        QCOMPARE(t.G().ply[kUser].SutePi[1], t.Code("9p"));
        if (drawn) {
            QCOMPARE(t.G().PlayState, Phase::UserDiscard);
            QCOMPARE(t.G().ply[kUser].TPi[14], t.Code("6z"));
        } else {
            QCOMPARE(t.G().PlayState, Phase::UserDraw);
            QCOMPARE(t.G().ply[kUser].TPiCnt, int16_t(13));
            QCOMPARE(t.InstText(), hint);
        }
    }

    // Watch mode runs the five hanchan with their result windows and the totals.
    void watchModePlaysFiveHanchanToTheTotals() {
        TableDriver t(false, WatchOptions{1, true});
        QVERIFY(
            QTest::qWaitFor([&] { return t.seen.contains(QStringLiteral("frmSougou")); }, 120000));
        QVERIFY(
            QTest::qWaitFor([&] { return t.G().GameMode == GameStage::None && !t.W().Busy(); }));
        QCOMPARE(t.seen.count(QStringLiteral("frmResult")), 5);
        QCOMPARE(t.seen.count(QStringLiteral("frmKiroku")), 5);
        QCOMPARE(t.G().hanchan.HanchanNo, int16_t(5));
        QVERIFY(t.W().findChild<QAction*>(QStringLiteral("mnuFileStart"))->isEnabled());
        QCOMPARE(t.W().windowTitle(), QStringLiteral("麻雀ゲーム「Saplomu」"));
    }
};

QTEST_MAIN(FrmSaplomuTest)
#include "frm_saplomu_test.moc"
