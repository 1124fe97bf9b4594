// The game window driven by its mouse and keyboard on laid walls.
#include <QMenuBar>
#include <QRadioButton>
#include <QtTest>

#include "dialog_shots.h"
#include "record_files.h"
#include "window_fixture.h"
#include "winlog/agari_log_reader.h"

namespace quorint::test {
namespace {

// Lays a wall in which the user is dealer with the given hand and draws; the other hands and the
// dead wall are left as WallSpec has them.
WallSpec DealerWall(const char* hand, const char* draws = "") {
    WallSpec w;
    w.oya = 1;
    w.hands[1] = hand;
    w.draws = draws;
    return w;
}

// The user, dealer, waits on 1p/4p after letting go of 7z.
WallSpec RiichiWall(const char* draws = "1s1s1s1s") {
    // The default draws are all 1s, which completes neither wait, so the hand stays ready through
    // the user's later turns.
    return DealerWall("123m456m789m123p4p7z", draws);
}

// Turns UTF-8 literals into the QStringList that PopUp() returns, so menu texts, including the "-"
// between groups, compare directly.
QStringList Seq(std::initializer_list<const char*> items) {
    QStringList l;
    for (const char* i : items) l << QString::fromUtf8(i);
    return l;
}

}  // namespace

class FrmQuorintTest : public QObject {
    Q_OBJECT

  private slots:
    void discardByClickAndByKeyboard() {
        // The draws go round seats 2, 3 and 4 and then the user: three 1z, then 2z for the user,
        // then three 5z, then 3z, which the checks below follow.
        WindowTable t(DealerWall("123456789m12345p", "1z1z1z2z5z5z5z3z"));
        t.Start();
        Game& g = t.g();
        QCOMPARE(g.Waiting(), Game::UserWait::Discard);
        Shot(t.w.get(), "table-deal");
        const PiCode third = g.Ply[1].TePi[3];
        t.ClickTile(3);
        QCOMPARE(g.Ply[1].SuteSum, 1);
        QCOMPARE(g.Ply[1].SutePiList[1].Pi, third);
        // The computer seats played and the user drew 2z: the cursor is on it.
        QCOMPARE(g.Waiting(), Game::UserWait::Discard);
        QCOMPARE(g.Ply[1].TumoPi, T("2z"));
        // The drawn tile sits last, at PiSum, and the cursor starts on it.
        QVERIFY(g.HandTileLit(g.Ply[1].PiSum));
        t.Key(Qt::Key_Left);
        t.Key(Qt::Key_Left);
        // Two Left presses move the lit tile two places left of the drawn one.
        const int at = g.Ply[1].PiSum - 2;
        QVERIFY(g.HandTileLit(at));
        QVERIFY(!g.HandTileLit(g.Ply[1].PiSum));
        const PiCode chosen = g.Ply[1].TePi[at];
        t.Key(Qt::Key_Return);
        QCOMPARE(g.Ply[1].SuteSum, 2);
        QCOMPARE(g.Ply[1].SutePiList[2].Pi, chosen);
        QCOMPARE(g.Ply[1].TumoPi, T("3z"));
    }

    // Seat 4 lets go of 4m, which the user may chii: pass by the indicator line, or call
    // from the pop-up menu opened by the mouse or by the Up key.
    void passOrClaimAnOfferedDiscard() {
        for (const char* how : {"indicator", "mouse menu", "key menu"}) {
            // Seats 2 and 3 draw 9m and seat 4 draws 4m and lets it go; 23m makes chii possible,
            // and 5p is the user's next draw.
            WindowTable t(DealerWall("23m55p789s1234566z", "9m9m4m5p"));
            t.Start();
            Game& g = t.g();
            t.ClickTile("1z");
            QCOMPARE(g.Waiting(), Game::UserWait::Claim);
            QCOMPARE(t.w->state().indicate, 1);
            QCOMPARE(QString::fromStdString(g.IndicateText()),
                     QString::fromStdString(g.Ply[4].Name) + "さんの牌を〔チー〕しますか？");
            if (QByteArray(how) == "indicator") {
                // Passing leaves no meld: the 4m stays in seat 4's river and play comes round to
                // the user's 5p.
                t.Click(kIndicateRect.center());
                QCOMPARE(g.Ply[1].MentsCnt, 0);
                QCOMPARE(g.Ply[4].KawaSum, 1);
                QCOMPARE(g.Ply[1].TumoPi, T("5p"));
                QCOMPARE(t.w->state().indicate, 0);
            } else {
                QStringList items;
                if (QByteArray(how) == "mouse menu") {
                    items = t.PopUp();
                } else {
                    t.Key(Qt::Key_Up);
                    for (QAction* a : t.w->popUpMenu()->actions()) items << a->text();
                }
                // Only chii is offered, because 4m fits 2-3m and the hand holds no 4m pair for
                // pon.
                QCOMPARE(items, Seq({"チ　　ー"}));
                t.Choose("チ　　ー");
                QCOMPARE(g.Ply[1].MentsCnt, 1);
                QCOMPARE(g.Ply[1].Ments[1].Kind, kMentsChii);
                QCOMPARE(g.Ply[1].Ments[1].MentsPi[1], T("4m"));
                QCOMPARE(g.Waiting(), Game::UserWait::Discard);
                Shot(t.w.get(), "table-chii");
            }
        }
    }

    // 2-3-4, 3-4-5 or 4-5-6 on a claimed 4m, picked by hovering or by the arrow keys.
    void chiiAmongSeveralRuns() {
        for (const bool keyboard : {false, true}) {
            // Seat 4 again lets go of 4m; 23m, 35m and 56m each make a run with it.
            WindowTable t(DealerWall("2356m789s1234567z", "9p9p4m"));
            t.Start();
            Game& g = t.g();
            t.ClickTile("1z");
            t.PopUp();
            t.Choose("チ　　ー");
            QCOMPARE(g.Waiting(), Game::UserWait::ChiiPick);
            QCOMPARE(t.w->state().indicate, 2);
            const int m6 = Game::FindPi(g.Ply[1], T("6m"));
            if (keyboard) {
                for (int i = 0; i < 3; ++i) t.Key(Qt::Key_Right);  // 2-3, 3-5, then 5-6
                QVERIFY(g.HandTileLit(m6));
                t.Key(Qt::Key_Space);
            } else {
                // Hovering 6m lights the 5-6 pair and not the 2m at position 1, which shows the
                // run a click would take.
                t.Hover(m6);
                QVERIFY(g.HandTileLit(m6));
                QVERIFY(g.HandTileLit(m6 - 1));
                QVERIFY(!g.HandTileLit(1));
                t.ClickTile(m6);
            }
            QCOMPARE(g.Waiting(), Game::UserWait::Discard);
            // The meld records 5m and the 2m is still in hand, so the 4-5-6 run was taken, not
            // 2-3-4.
            QCOMPARE(g.Ply[1].Ments[1].Pi, T("5m"));
            QCOMPARE(Game::FindPi(g.Ply[1], T("2m")) != 0, true);
        }
    }

    void kanPickedFromTwo() {
        // Both 1m and 2p are held four times, so choosing kan asks which set to take.
        WindowTable t(DealerWall("1111m2222p789s123z"));
        t.Start();
        Game& g = t.g();
        QCOMPARE(t.PopUp(), Seq({"カ　　ン", "-", "リ ー チ"}));
        t.Choose("カ　　ン");
        QCOMPARE(g.Waiting(), Game::UserWait::KanPick);
        QCOMPARE(t.w->state().indicate, 3);
        const int p2 = Game::FindPi(g.Ply[1], T("2p"));
        // Hovering any tile of the 2p set lights all four, from p2 to p2 + 3.
        t.Hover(p2 + 1);
        QVERIFY(g.HandTileLit(p2) && g.HandTileLit(p2 + 3));
        t.ClickTile(p2 + 1);
        QCOMPARE(g.Ply[1].MentsCnt, 1);
        QCOMPARE(g.Ply[1].Ments[1].Kind, kMentsAnkan);
        QCOMPARE(g.Ply[1].Ments[1].Pi, T("2p"));
        // A closed kan turns a second dora indicator.
        QCOMPARE(g.Ba.DoraCnt, 2);
        QCOMPARE(g.Waiting(), Game::UserWait::Discard);
    }

    void riichiDeclaredCancelledAndDeclared() {
        WindowTable t(RiichiWall());
        t.Start();
        Game& g = t.g();
        QCOMPARE(t.PopUp(), Seq({"リ ー チ"}));
        t.Choose("リ ー チ");
        // indicate 4 marks the riichi as chosen but not yet made by a discard.
        QCOMPARE(t.w->state().indicate, 4);
        QCOMPARE(t.PopUp(), Seq({"リ ー チ 解 除"}));
        t.Choose("リ ー チ 解 除");
        QCOMPARE(t.w->state().indicate, 0);
        // Cancelling clears the choice before any discard is made.
        QCOMPARE(g.Ply[1].ReachSel, 0);
        t.PopUp();
        t.Choose("リ ー チ");
        // A discard that breaks the wait is refused with a warning; 7z is accepted.
        t.modals.answerYes = true;
        t.ClickTile("1m");
        QVERIFY(t.modals.Saw("☆☆ 警告 ☆☆"));
        QCOMPARE(g.Ply[1].SuteSum, 0);
        t.ClickTile("7z");
        // Reach becomes 2 once the 7z discard makes the riichi; ReachSuteSum records that first
        // discard as the riichi tile, and one stick goes on the table.
        QCOMPARE(g.Ply[1].Reach, 2);
        QCOMPARE(g.Ply[1].ReachSuteSum, 1);
        QCOMPARE(g.Ba.ReachbooSum, 1);
        QVERIFY(t.w->state().seat[1].stick);
        Shot(t.w.get(), "table-riichi");
        // In riichi a click anywhere in the hand lets go of the drawn tile.
        const PiCode drawn = g.Ply[1].TumoPi;
        t.ClickTile(1);
        QCOMPARE(g.Ply[1].SutePiList[2].Pi, drawn);
    }

    void tsumoAndRonShowTheYakuAndScoreWindows() {
        {
            // The hand is complete as dealt, so the tsumo entry is offered at once.
            WindowTable t(DealerWall("123m456m789m123p44p"));
            t.Start();
            QCOMPARE(t.PopUp(), Seq({"リ ー チ", "-", "アガリ(ツモ)"}));
            // Takes the screenshot while the win window is up.
            t.modals.onOpen = [&](QWidget* m) {
                if (m->windowTitle().contains("アガリ")) Shot(t.w.get(), "table-tsumo");
                return false;
            };
            t.Choose("アガリ(ツモ)");
            QCOMPARE(t.handsEnded, 1);
            const SeenWindow* yaku = t.modals.Find("ツモアガリ");
            QVERIFY(yaku != nullptr);
            QCOMPARE(yaku->title, QString("あなた（親）さんのツモアガリ"));
            // The dealer won on the deal: 天和, a yakuman.
            QVERIFY(yaku->text.contains("天和"));
            // A dealer's yakuman is worth 48000.
            QVERIFY(yaku->text.contains("役　満　　４８０００点"));
            QVERIFY(yaku->text.contains("合　計"));
            const SeenWindow* score = t.modals.Find("点数配分");
            QVERIFY(score != nullptr);
            QVERIFY(score->text.contains("ツモアガリ"));
            QVERIFY(!score->text.contains("振り込み"));
        }
        {
            // Seat 2 draws the single 4p and lets it go, which completes the user's wait for ron.
            WindowTable t(RiichiWall("4p"));
            t.Start();
            t.ClickTile("7z");
            QCOMPARE(t.g().Waiting(), Game::UserWait::Claim);
            QVERIFY(QString::fromStdString(t.g().IndicateText()).contains("〔ロン〕"));
            QCOMPARE(t.PopUp(), Seq({"アガリ(ロン)"}));
            t.Choose("アガリ(ロン)");
            const SeenWindow* yaku = t.modals.Find("ロンアガリ");
            QVERIFY(yaku != nullptr);
            QVERIFY(yaku->text.contains("一気通貫"));
            // Seat 2's name is taken from the game, so the title check does not depend on it.
            QCOMPARE(yaku->title, QString("あなた（親）さんのロンアガリ／一郎さんの振り込み")
                                      .replace("一郎", QString::fromStdString(t.g().Ply[2].Name)));
            const SeenWindow* score = t.modals.Find("点数配分");
            QVERIFY(score != nullptr);
            QVERIFY(score->text.contains("ロンアガリ"));
            QVERIFY(score->text.contains("振り込み"));
        }
    }

    void kyuusyuIsAskedAtTheDeal() {
        for (const bool yes : {false, true}) {
            // 1m, 9m, 1p, 9p, 1s, 9s and three honours make nine kinds of terminals and honours at
            // the deal.
            WindowTable t(DealerWall("19m19p19s123z2345m"));
            t.modals.answerYes = yes;
            // The dealer stays after the draw and is asked again: say no then.
            t.modals.onOpen = [&](QWidget* m) {
                if (m->windowTitle().contains("流局")) t.modals.answerYes = false;
                return false;
            };
            t.Start();
            const SeenWindow* q = t.modals.Find("問い合わせ");
            QVERIFY(q != nullptr);
            QCOMPARE(q->text, QString("《九種倒牌》で流局にしますか？"));
            if (yes) {
                QVERIFY(t.modals.Saw("九種倒牌による流局です"));
                // The abortive draw adds a repeat counter while the dealer keeps the seat.
                QCOMPARE(t.g().Ba.TumibooSum, 1);
            } else {
                QCOMPARE(t.handsEnded, 0);
                QCOMPARE(t.g().Waiting(), Game::UserWait::Discard);
            }
        }
    }

    // Everybody lets go of what they draw until the wall is empty.
    void exhaustiveDraw() {
        WindowTable t(DealerWall("2345678m2345678p"), false, "0010111120");
        t.Start();
        t.modals.onOpen = [&](QWidget* m) {
            if (m->windowTitle().contains("流局")) Shot(t.w.get(), "table-draw");
            if (m->windowTitle().contains("点数配分")) Shot(t.w.get(), "table-draw-revealed");
            return false;
        };
        // The loop stops at 200 steps, so a game that never ends fails the check below instead of
        // hanging; each turn the user lets go of the last tile and passes every claim.
        for (int i = 0; i < 200 && t.handsEnded == 0; ++i) {
            Game& g = t.g();
            if (g.Waiting() == Game::UserWait::Discard) {
                t.ClickTile(g.Ply[1].PiSum);
            } else if (g.Waiting() == Game::UserWait::Claim) {
                t.Click(kIndicateRect.center());
            }
        }
        QCOMPARE(t.handsEnded, 1);
        QVERIFY(t.modals.Saw("☆☆ 荒牌による流局です ☆☆"));
        const SeenWindow* score = t.modals.Find("点数配分");
        QVERIFY(score != nullptr);
        // Either text can appear, depending on whether the revealed hands were ready.
        QVERIFY(score->text.contains("ノー聴") || score->text.contains("聴牌"));
    }

    // A click made while the computer seats play is dropped, not replayed on the
    // user's next turn.
    void inputDuringComputerTurnsIsDropped() {
        WindowTable t(DealerWall("123456789m12345p", "1z1z1z2z"), true);
        t.Start();
        Game& g = t.g();
        int sent = 0;
        QTimer clicker;
        // The lambda fires only while the window is busy with the computer seats, sending a click
        // through ClickTile plus a posted press on tile 2 and a Return key.
        QObject::connect(&clicker, &QTimer::timeout, [&] {
            if (!t.w->Busy()) return;
            ++sent;
            t.ClickTile(1);
            QCoreApplication::postEvent(
                t.view(),
                new QMouseEvent(QEvent::MouseButtonPress, QPointF(t.view()->HandTileCentre(2)),
                                t.view()->mapToGlobal(t.view()->HandTileCentre(2)), Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(
                t.w.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
        });
        clicker.start(40);
        // 9m goes out, and seats 2 to 4 play while the timer fires.
        t.ClickTile("9m");
        clicker.stop();
        QVERIFY(sent > 0);
        QCoreApplication::processEvents();
        QTest::qWait(50);
        // Only the 9m was discarded; the user holds 14 tiles after drawing 2z and is waiting to
        // discard again.
        QCOMPARE(g.Ply[1].SuteSum, 1);
        QCOMPARE(g.Ply[1].PiSum, 14);
        QCOMPARE(g.Waiting(), Game::UserWait::Discard);
        // Each firing sends three inputs, so sent is only a lower bound for the dropped count.
        QVERIFY(t.w->DroppedInput() >= sent);
    }

    void closingDuringAComputerTurnEndsTheGame() {
        WindowTable t(DealerWall("123456789m12345p", "1z1z1z2z"), true);
        t.Start();
        t.modals.answerYes = true;  // "麻雀ゲームを終了しますか？"
        // Closes the window in the first pause of the computer seats' turns.
        QTimer closer;
        bool closed = false;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            // The closed flag makes the close happen once, at the first busy tick.
            if (closed || !t.w->Busy()) return;
            closed = true;
            t.w->close();
        });
        // Polling every 5 ms lands the close inside the computer seats' pauses.
        closer.start(5);
        t.ClickTile(1);
        QVERIFY(closed);
        QVERIFY(t.modals.Saw("問い合わせ"));
        QVERIFY(!t.g().GameRunning());
        // Phase 0 and no running game mean the close went through the quit question, answered yes.
        QCOMPARE(t.g().Ba.Phase, 0);
        QVERIFY(!t.w->isVisible());
        QVERIFY(!t.w->Busy());
        // The seats after the user had not all played: the game stopped where it was.
        QVERIFY(t.g().Ply[1].PiSum == 13);
    }

    // Clicks on the table and a press on a menu title, queued while the engine is inside
    // the user's turn, are drained and dropped before the gate opens again.
    void inputQueuedDuringTheEngineIsDrainedBeforeTheGateOpens() {
        WindowTable t(DealerWall("123456789m12345p", "1z1z1z2z"), true);
        t.Start();
        Game& g = t.g();
        const int droppedBefore = t.w->DroppedInput();
        bool posted = false;
        QTimer poster;
        QObject::connect(&poster, &QTimer::timeout, [&] {
            if (posted || !t.w->Busy()) return;
            posted = true;
            const QPointF at = t.view()->HandTileCentre(2);
            const QPointF global = t.view()->mapToGlobal(at);
            // A press and release on tile 2 and a press on the 成績 menu title are posted once,
            // while the engine is busy.
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QCoreApplication::postEvent(
                    t.view(), new QMouseEvent(type, at, global, Qt::LeftButton, Qt::LeftButton,
                                              Qt::NoModifier));
            }
            QMenuBar* bar = t.w->menuBar();
            QAction* records = nullptr;
            for (QAction* a : bar->actions()) {
                if (a->text().startsWith("成績")) records = a;
            }
            const QPointF title = bar->actionGeometry(records).center();
            QCoreApplication::postEvent(
                bar, new QMouseEvent(QEvent::MouseButtonPress, title, bar->mapToGlobal(title),
                                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        });
        poster.start(5);
        t.ClickTile("9m");
        poster.stop();
        QVERIFY(posted);
        QCoreApplication::processEvents();
        QCOMPARE(g.Ply[1].SuteSum, 1);
        QCOMPARE(g.Waiting(), Game::UserWait::Discard);
        // No menu popped up, so the queued press on the title was dropped too.
        QVERIFY(QApplication::activePopupWidget() == nullptr);
        // At least the press, the release and the menu press are counted as dropped.
        QVERIFY(t.w->DroppedInput() - droppedBefore >= 3);
    }

    // The user's kan holds its balloon for a second; a close then ends the game at once.
    void closingDuringAPauseEndsAtOnce() {
        // 1m held four times offers the kan whose balloon the close waits for.
        WindowTable t(DealerWall("1111m456p789s1234z"), true);
        t.Start();
        t.modals.answerYes = true;  // "麻雀ゲームを終了しますか？"
        QElapsedTimer sinceClose;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            // The lambda closes only once seat 1's balloon shows value 3, the one held for the kan
            // here.
            if (sinceClose.isValid() || !t.w->Busy() || t.w->state().seat[1].balloon != 3) return;
            sinceClose.start();
            t.w->close();
        });
        closer.start(5);
        QCOMPARE(t.PopUp(), Seq({"カ　　ン", "-", "リ ー チ"}));
        t.Choose("カ　　ン");
        // Elapsed time is read as soon as Choose returns, before the timer is stopped.
        const qint64 ms = sinceClose.isValid() ? sinceClose.elapsed() : -1;
        closer.stop();
        QVERIFY(sinceClose.isValid());
        QVERIFY(!t.g().GameRunning());
        QVERIFY(!t.w->isVisible());
        // Far less than the second the balloon would have stayed.
        QVERIFY2(ms >= 0 && ms < 300, qPrintable(QString::number(ms)));
    }

    void closingDuringAResultWindowKeepsWhatWasWritten() {
        WindowTable t(DealerWall("123m456m789m123p44p"));
        // The files go to the test's folder and StartGame opens them, so the win log and records
        // can be read back below.
        t.g().Files.Dir = t.Dir().toStdString();
        t.g().Files.StartGame(t.g().Set);
        t.Start();
        bool closed = false;
        // At the first win window, answer yes to the quit question and close on the next
        // event-loop turn, once the window is open.
        t.modals.onOpen = [&](QWidget* m) {
            if (closed || !m->windowTitle().contains("アガリ")) return false;
            closed = true;
            t.modals.answerYes = true;
            QTimer::singleShot(0, t.w.get(), [&] { t.w->close(); });
            return true;
        };
        t.PopUp();
        t.Choose("アガリ(ツモ)");
        QVERIFY(closed);
        QVERIFY(!t.g().GameRunning());
        QVERIFY(!t.w->isVisible());
        QVERIFY(!t.modals.Saw("点数配分"));  // the game stopped in the yaku window
        const auto log = winlog::ReadAgariLog(winlog::LogSource::Quorint, t.g().Files.WinLogPath());
        // The win was logged before the close, but no record line exists because the hanchan never
        // finished.
        QCOMPARE(log.Recs.size(), size_t(1));
        const auto records =
            ReadRecordFile(RecordFilePath(t.g().Files.Dir, t.g().Set.RecManage, "あなた"));
        QVERIFY(records.empty());
    }

    void settingsDialogsChangeNothingDuringAGame() {
        WindowTable t(RiichiWall());
        t.Start();
        const Settings before = t.g().Set;
        // Clicks every unchecked radio button in each dialog that opens, so any change that was
        // applied would show in the checks below.
        t.modals.onOpen = [](QWidget* m) {
            for (auto* b : m->findChildren<QRadioButton*>()) {
                if (!b->isChecked()) b->click();
            }
            return false;
        };
        for (QAction* a : t.w->menuBar()->actions()) {
            if (!a->text().startsWith("オプション")) continue;
            // Triggers every item under オプション, which opens the rule and environment dialogs.
            for (QAction* item : a->menu()->actions()) item->trigger();
        }
        QVERIFY(t.modals.Saw("ルール設定"));
        QVERIFY(t.modals.Saw("環境設定"));
        for (int i = 1; i <= 10; ++i) QCOMPARE(t.g().Set.RuleOpt[i], before.RuleOpt[i]);
        QCOMPARE(t.g().Set.PiColor, before.PiColor);
        QCOMPARE(t.g().Set.RecManage, before.RecManage);
        // No settings file is written either.
        QVERIFY(!QFile::exists(QDir(t.Dir()).filePath("quorint.ini")));
    }

    void menusFollowTheGame() {
        WindowTable t(RiichiWall());
        // Before a game the start action is on, the kiroku action is off and records are on.
        QVERIFY(t.w->startAction()->isEnabled());
        QVERIFY(!t.w->kirokuAction()->isEnabled());
        QVERIFY(t.w->recordsAction()->isEnabled());
        t.Start();
        QVERIFY(!t.w->startAction()->isEnabled());
        // After Start the title shows the first of one hanchan.
        QCOMPARE(t.w->windowTitle(), QString("麻雀ゲーム「Quorint」　《１/１半荘目》"));
    }
};

}  // namespace quorint::test

// QTEST_MAIN builds the application and runs each private slot as a test.
QTEST_MAIN(quorint::test::FrmQuorintTest)
#include "frm_quorint_test.moc"
