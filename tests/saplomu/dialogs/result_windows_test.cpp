// The result and totals windows on the engine's own states: a whole game played by the
// computer for both sides shows every window the way watch mode does (closed from
// outside), and chosen records show the lines, colours, sizes and the animation.
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <map>

#include "core/num_to_str.h"
#include "dialog_test_main.h"
#include "saplomu/dialogs/frm_kiroku.h"
#include "saplomu/dialogs/frm_result.h"
#include "saplomu/dialogs/frm_ryukyoku.h"
#include "saplomu/dialogs/frm_score.h"
#include "saplomu/dialogs/frm_sougou.h"
#include "saplomu/dialogs/frm_yaku.h"
#include "saplomu/engine/auto_player.h"

using namespace saplomu;

namespace {

// Looks up a QLabel child by object name and returns its text. A missing label gives a "<no name>"
// marker instead of a null dereference, so a failed comparison shows which label was absent.
QString Text(QWidget* w, const char* name) {
    auto* l = w->findChild<QLabel*>(QString::fromLatin1(name));
    if (!l) return QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
    return l->text();
}
// The label must exist, because the lookup result is used directly. Returns the WindowText colour
// of the label's palette, which is what the windows' text colour is compared against.
QColor Colour(QWidget* w, const char* name) {
    return w->findChild<QLabel*>(QString::fromLatin1(name))->palette().color(QPalette::WindowText);
}
// Turns a window's full-width number text into a long. Full-width digits become ASCII digits, the
// ± and full-width plus signs are dropped, and the full-width minus becomes '-'. For example
// "－１０００" becomes "-1000" and then -1000, and "＋１０００" becomes 1000. Text that still does not parse
// gives 0 from toLong.
long Value(const QString& fullWidth) {
    QString s = fullWidth;
    for (QChar& c : s) {
        // Subtracts the code of full-width zero and adds ASCII '0'. For example 0xFF13 - 0xFF10 =
        // 3, which becomes '3'.
        if (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19) c = QChar('0' + c.unicode() - 0xFF10);
    }
    s.replace(QStringLiteral("±"), QString()).replace(QStringLiteral("＋"), QString());
    s.replace(QStringLiteral("－"), QStringLiteral("-"));
    return s.toLong();
}
// Formats a number as the windows do, through core::NumToStr with the two-player setting. The
// tests pass mode 4 and compare the result with label text.
QString NumToStr(long v, int mode) {
    return QString::fromStdString(core::NumToStr(v, mode, core::Program::TwoPlayer));
}

// The windows a game shows, each opened modally and closed from outside after a moment,
// as watch mode closes them. What each one showed is checked while it is open.
class WatchView : public GameView {
  public:
    // Attach must run before the game opens any window, because ShowWindow and Check dereference
    // g_. Game takes the view in its constructor, so the test attaches the game afterwards.
    void Attach(Game* g) { g_ = g; }
    // Counts the kind, builds the matching dialog for the game, arranges for it to close itself,
    // then runs it modally. A result other than Accepted is counted in notAccepted.
    void ShowWindow(WindowKind kind) override {
        ++shown[kind];
        std::unique_ptr<ui::FixedDialog> w;
        switch (kind) {
            case WindowKind::Yaku:
                w = std::make_unique<FrmYaku>(nullptr, *g_);
                break;
            case WindowKind::Score:
                w = std::make_unique<FrmScore>(nullptr, *g_);
                break;
            case WindowKind::Ryukyoku:
                w = std::make_unique<FrmRyukyoku>(nullptr);
                break;
            case WindowKind::Result:
                w = std::make_unique<FrmResult>(nullptr, *g_);
                break;
            case WindowKind::Kiroku:
                w = std::make_unique<FrmKiroku>(nullptr, *g_);
                break;
            case WindowKind::Sougou:
                w = std::make_unique<FrmSougou>(nullptr, *g_);
                break;
        }
        // The unique_ptr keeps ownership until ShowWindow returns. The lambdas capture this raw
        // pointer and use d as their context object, so their connections end when the dialog is
        // destroyed.
        ui::FixedDialog* d = w.get();
        if (kind == WindowKind::Sougou) {
            // Closed once its button shows, or after the longest typing time.
            auto* poll = new QTimer(d);
            QElapsedTimer since;
            since.start();
            // since is captured by copy, and the copy keeps its start time, so elapsed() counts
            // from just before exec started.
            QObject::connect(poll, &QTimer::timeout, d, [this, d, since] {
                auto* close = d->findChild<QPushButton*>("cmdClose");
                // Keeps waiting while the close button is hidden and fewer than sixty ticks have
                // passed.
                if (close->isHidden() && since.elapsed() < 60 * FrmSougou::kTickMs) return;
                // After sixty ticks with the button still hidden, a fault is recorded. The window
                // is accepted anyway so the game can go on.
                if (close->isHidden()) Fault("totals not complete after sixty ticks");
                d->accept();
            });
            // Polling at half a tick sees the button within half a tick of its appearance.
            poll->start(FrmSougou::kTickMs / 2);
        } else {
            // A zero-time single shot runs only once exec's event loop is running. The window is
            // therefore checked while it is open and then accepted. Totals windows take the other
            // branch and are never passed to Check.
            QTimer::singleShot(0, d, [this, d, kind] {
                Check(kind, d);
                d->accept();
            });
        }
        // exec blocks until the window is accepted by the timer or the poll, or until it ends some
        // other way, which is then counted.
        if (d->exec() != QDialog::Accepted) ++notAccepted;
    }

    // Filled during the game and read by the test afterwards: how many windows of each kind
    // opened, how many did not end Accepted, and every fault found by Check.
    std::map<WindowKind, int> shown;
    int notAccepted = 0;
    QStringList faults;

  private:
    void Fault(const QString& f) { faults << f; }
    void Check(WindowKind kind, QWidget* d) {
        const Game& g = *g_;
        // Equal minimum and maximum sizes mean the window cannot be resized.
        if (d->minimumSize() != d->maximumSize()) Fault("a window without a fixed border");
        if (kind == WindowKind::Yaku) {
            // The caption must start with the winner's name, chosen by whether AgariSide equals
            // kUser.
            const QString who = g.AgariSide == kUser ? "あなた" : "ＣＯＭ";
            if (!d->windowTitle().startsWith(who)) Fault("yaku caption " + d->windowTitle());
            const QStringList names = Text(d, "lblYaku").split('\n');
            const QStringList values = Text(d, "lblHan").split('\n');
            // Names and values are parallel columns split on newlines, so each name line needs a
            // value line.
            if (names.size() != values.size()) Fault("yaku columns of unequal length");
            if (!names.contains("合　計")) Fault("no total line");
            // A button whose lower edge lies below the window's height is at least partly outside
            // the window.
            if (d->findChild<QPushButton*>("cmdClose")->geometry().bottom() > d->height())
                Fault("button outside the window");
        }
        if (kind == WindowKind::Score) {
            // Before plus change is after, on both sides, as the window shows them.
            for (const char* side : {"Ply", "Com"}) {
                const QString s(side);
                // Reads before, change and after for one side. For example 25000 + (-1000) must
                // equal 24000, or the side and its three numbers are recorded as a fault.
                const long past = Value(Text(d, qPrintable("lbl" + s + "ScorePast")));
                const long pm = Value(Text(d, qPrintable("lbl" + s + "ScorePM")));
                const long last = Value(Text(d, qPrintable("lbl" + s + "ScoreLast")));
                if (past + pm != last)
                    Fault(QString("score %1: %2 %3 %4").arg(s).arg(past).arg(pm).arg(last));
            }
        }
        if (kind == WindowKind::Kiroku) {
            const int h = g.hanchan.HanchanNo;
            // The last hanchan's record window leads to the result announcement, and every earlier
            // one leads to the next hanchan.
            const QString want = h == kHanchanPerGame ? "結果発表" : "次の半荘に進む";
            if (d->findChild<QPushButton*>("cmdNextSiai")->text() != want) Fault("kiroku button");
            // Rows 1 to h must be visible and rows after h hidden. isVisibleTo judges this
            // relative to the dialog.
            for (int i = 1; i <= kHanchanPerGame; ++i) {
                auto* l = d->findChild<QLabel*>(QString("lblWinLos_%1").arg(i));
                if (l->isVisibleTo(d) != (i <= h))
                    Fault(QString("kiroku row %1 of %2").arg(i).arg(h));
            }
        }
    }
    Game* g_ = nullptr;
};

}  // namespace

class ResultWindowsTest : public QObject {
    Q_OBJECT
  private slots:
    // A whole game through the real windows, closed from outside as in watch mode.
    void wholeGameShowsEveryWindowAndClosesFromOutside() {
        QTemporaryDir dir;
        WatchView view;
        // The game is constructed with the view, and the view is attached to the game after that,
        // so windows can read it.
        Game g(view, 20261213);
        view.Attach(&g);
        // Points workDir at a temporary directory that QTemporaryDir removes when the test ends.
        g.workDir = dir.path().toStdString();
        AutoPlayer player(g);
        QVERIFY(player.PlayGame());
        QCOMPARE(view.notAccepted, 0);
        QVERIFY2(view.faults.isEmpty(), qPrintable(view.faults.join("; ")));
        // Each hanchan shows one result and one record window, and the totals window opens once.
        // Each score window follows a yaku or a drawn-hand window.
        QCOMPARE(view.shown[WindowKind::Result], kHanchanPerGame);
        QCOMPARE(view.shown[WindowKind::Kiroku], kHanchanPerGame);
        QCOMPARE(view.shown[WindowKind::Sougou], 1);
        QVERIFY(view.shown[WindowKind::Yaku] > 0);
        QCOMPARE(view.shown[WindowKind::Score],
                 view.shown[WindowKind::Yaku] + view.shown[WindowKind::Ryukyoku]);
    }

    void yakuWindowGrowsWithItsLines_data() {
        QTest::addColumn<int>("yakuCount");
        // Integer division on these rows gives 2500/15 = 166, 3250/15 = 216 and 4000/15 = 266 px.
        QTest::addColumn<int>("height");  // px: 250 twips a line + 1000, 15 twips a px
        QTest::newRow("2 yaku, 6 lines: design size") << 2 << (250 * 6 + 1000) / 15;
        QTest::newRow("5 yaku, 9 lines") << 5 << (250 * 9 + 1000) / 15;
        QTest::newRow("8 yaku, 12 lines") << 8 << (250 * 12 + 1000) / 15;
    }
    void yakuWindowGrowsWithItsLines() {
        QFETCH(int, yakuCount);
        QFETCH(int, height);
        GameView none;
        Game g(none, 1);
        g.AgariSide = kCom;
        g.evalPly.AgariKind = kWinTumo;
        g.evalPly.OyaFlg = 1;
        NmlRes& n = g.agariRes.Nml;
        // Yaku ids start at 1, and each of the yakuCount yaku counts one han, so the han sum
        // equals yakuCount.
        for (int id = 1; id <= yakuCount; ++id) n.YakuNmlHan[id] = 1;
        n.HanSum = n.HanTotal = static_cast<int16_t>(yakuCount);
        n.Kihonhu = 30;
        n.TotalScore = 12000;
        FrmYaku w(nullptr, g);
        QCOMPARE(w.windowTitle(), QStringLiteral("ＣＯＭ（親）のツモアガリ"));
        QCOMPARE(w.height(), height);
        auto* lblYaku = w.findChild<QLabel*>("lblYaku");
        auto* lblHan = w.findChild<QLabel*>("lblHan");
        auto* close = w.findChild<QPushButton*>("cmdClose");
        // The close button must not overlap any label in the window.
        for (auto* l : w.findChildren<QLabel*>())
            QVERIFY2(!close->geometry().intersects(l->geometry()), qPrintable(l->objectName()));
        QVERIFY(close->geometry().bottom() < w.height());
        QVERIFY(lblYaku->geometry().bottom() < w.height());
        // Every value stands right of the widest yaku name, on the same line.
        QVERIFY(lblHan->x() > lblYaku->x());
        // Both columns end with the same number of newlines, so every value line lines up with a
        // name line.
        QCOMPARE(lblHan->text().count('\n'), lblYaku->text().count('\n'));
        QVERIFY(lblYaku->text().endsWith("点\n"));
        // The score label starts at or right of the han column's right edge.
        QVERIFY(w.findChild<QLabel*>("lblScore")->x() >= lblHan->geometry().right());
    }

    void scoreWindowStatesAtADraw() {
        GameView none;
        Game g(none, 1);
        // With AgariSide 0 neither side won. Only the user is marked tenpai.
        g.AgariSide = 0;
        g.ply[kUser].TenpaiFlg = 1;
        // The result is reset first so that only the fields set below carry values.
        g.agariRes = {};
        g.agariRes.PlyScorePast = 25000;
        g.agariRes.PlyScorePM = 1000;
        g.agariRes.PlyScoreLast = 26000;
        g.agariRes.ComScorePast = 25000;
        g.agariRes.ComScorePM = -1000;
        g.agariRes.ComScoreLast = 24000;
        FrmScore w(nullptr, g);
        QCOMPARE(w.windowTitle(), QStringLiteral("☆☆ 点数配分 ☆☆"));
        QCOMPARE(Text(&w, "lblPlyName"), QStringLiteral("あなた"));
        QCOMPARE(Text(&w, "lblComName"), QStringLiteral("ＣＯＭ"));
        QCOMPARE(Text(&w, "lblPlyState"), QStringLiteral("聴牌"));
        QCOMPARE(Text(&w, "lblComState"), QStringLiteral("ノー聴"));
        QCOMPARE(Text(&w, "lblPlyScorePM"), QStringLiteral("＋１０００"));
        QCOMPARE(Text(&w, "lblComScoreLast"), QStringLiteral("２４０００"));
        // The states stand 4 px above their row.
        auto* name = w.findChild<QLabel*>("lblPlyName");
        auto* state = w.findChild<QLabel*>("lblPlyState");
        // bottom() + 1 is the name's lower edge. For example a name at y 10 with height 20 has
        // bottom() 29, so the state must sit at y 26.
        QCOMPARE(state->y(), name->geometry().bottom() + 1 - 4);
    }

    void ryukyokuNotice() {
        FrmRyukyoku w(nullptr);
        QCOMPARE(w.windowTitle(), QStringLiteral("☆☆ 荒牌 ☆☆"));
        QCOMPARE(Text(&w, "lblRyukyoku"), QStringLiteral("流 局"));
        QCOMPARE(w.findChild<QPushButton*>("cmdClose")->text(), QStringLiteral("閉じる"));
    }

    void hanchanResultColours_data() {
        QTest::addColumn<int>("user");
        QTest::addColumn<int>("com");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("win") << 26000 << 24000 << "あなたの勝ちです" << QColor(255, 255, 0);
        QTest::newRow("tie") << 25000 << 25000 << "-引き分けです-" << QColor(255, 255, 255);
        // The loss row uses a negative user score to check that it is formatted with its sign.
        QTest::newRow("loss") << -4600 << 54600 << "あなたの負けです" << QColor(255, 0, 0);
    }
    void hanchanResultColours() {
        QFETCH(int, user);
        QFETCH(int, com);
        QFETCH(QString, result);
        QFETCH(QColor, colour);
        GameView none;
        Game g(none, 1);
        // The score arrays are indexed by hanchan number, so hanchan 3 reads index 3.
        g.hanchan.HanchanNo = 3;
        g.hanchan.PlyScore[3] = user;
        g.hanchan.ComScore[3] = com;
        FrmResult w(nullptr, g);
        QCOMPARE(w.windowTitle(), QStringLiteral("☆☆☆　３半荘目の結果発表　☆☆☆"));
        QCOMPARE(Text(&w, "lblResult"), result);
        QCOMPARE(Colour(&w, "lblResult"), colour);
        QCOMPARE(Text(&w, "lblPlyScore"), "あなたの得点　" + NumToStr(user, 4) + "点");
        QCOMPARE(Text(&w, "lblComScore"), "ＣＯＭの得点　" + NumToStr(com, 4) + "点");
    }

    void kirokuRowsFollowTheGameMode_data() {
        QTest::addColumn<int>("gameMode");
        QTest::addColumn<int>("hanchanNo");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("button");
        // Game mode 0 or 2 gives the close text, and mode 1 gives the advance text. In mode 2,
        // hanchan 3 shows only 2 rows.
        QTest::newRow("menu before any game") << 0 << 0 << 0 << "閉じる";
        QTest::newRow("menu during hanchan 3") << 2 << 3 << 2 << "閉じる";
        QTest::newRow("end of hanchan 2") << 1 << 2 << 2 << "次の半荘に進む";
        QTest::newRow("end of hanchan 5") << 1 << 5 << 5 << "結果発表";
        QTest::newRow("menu after the game") << 0 << 5 << 5 << "閉じる";
    }
    void kirokuRowsFollowTheGameMode() {
        QFETCH(int, gameMode);
        QFETCH(int, hanchanNo);
        QFETCH(int, rows);
        QFETCH(QString, button);
        GameView none;
        Game g(none, 1);
        g.GameMode = static_cast<GameStage>(gameMode);
        g.hanchan.HanchanNo = static_cast<int16_t>(hanchanNo);
        for (int i = 1; i <= kHanchanPerGame; ++i) {
            // Odd hanchans give the user +6 and winner 1, and even hanchans the reverse. Row 1
            // therefore reads plus and a win, and row 2 a loss.
            g.hanchan.PlyPoint[i] = static_cast<int16_t>(i % 2 ? 6 : -6);
            g.hanchan.ComPoint[i] = static_cast<int16_t>(i % 2 ? -6 : 6);
            g.hanchan.Winner[i] = static_cast<int16_t>(i % 2 ? 1 : 2);
        }
        FrmKiroku w(nullptr, g);
        QCOMPARE(w.windowTitle(), QStringLiteral("☆☆☆　半荘記録　☆☆☆"));
        QCOMPARE(w.findChild<QPushButton*>("cmdNextSiai")->text(), button);
        for (int i = 1; i <= kHanchanPerGame; ++i) {
            // The hanchan number labels are shown for all rows, whatever the number of filled
            // rows.
            QCOMPARE(Text(&w, qPrintable(QString("lblSiai_%1").arg(i))), NumToStr(i, 4));
            for (const char* col : {"lblPlyScore_", "lblComScore_", "lblWinLos_"}) {
                auto* l = w.findChild<QLabel*>(QString(col) + QString::number(i));
                QCOMPARE(l->isVisibleTo(&w), i <= rows);
            }
        }
        // Row texts are checked only when at least the first two rows are shown.
        if (rows >= 2) {
            QCOMPARE(Text(&w, "lblPlyScore_1"), QStringLiteral("＋６"));
            QCOMPARE(Text(&w, "lblComScore_1"), QStringLiteral("－６"));
            QCOMPARE(Text(&w, "lblWinLos_1"), QStringLiteral("勝ち"));
            QCOMPARE(Text(&w, "lblWinLos_2"), QStringLiteral("負け"));
        }
    }

    // 2 wins, 2 losses and a tie: typed out letter by letter, then the faces alternate.
    void totalsTypeOutThenAlternateFaces() {
        GameView none;
        Game g(none, 1);
        HanchanRec& h = g.hanchan;
        h.HanchanNo = 5;
        h.PlyWin = 2;
        h.ComWin = 2;
        const int16_t ply[] = {10, -20, 0, 5, -3};
        // The user's points add up to 10 - 20 + 0 + 5 - 3 = -8 and the computer's to +8, matching
        // line2. Two wins each out of five hanchans leaves one tie.
        for (int i = 1; i <= 5; ++i) h.PlyPoint[i] = ply[i - 1], h.ComPoint[i] = -ply[i - 1];
        FrmSougou w(nullptr, g);
        QCOMPARE(w.windowTitle(), QStringLiteral("☆☆☆　総合結果　☆☆☆"));
        QCOMPARE(Text(&w, "lblWinLosMidasi"), QStringLiteral("【勝敗数】"));
        QCOMPARE(Text(&w, "lblTotalScoreMidasi"), QStringLiteral("【総合得点】"));
        auto* close = w.findChild<QPushButton*>("cmdClose");
        QVERIFY(Text(&w, "lblWinLosCnt").isEmpty());
        QVERIFY(close->isHidden());

        const QString line1 = QStringLiteral("２勝２敗で引き分けです");
        const QString line2 = QStringLiteral("あなた－８／ＣＯＭ＋８で");
        const QString line3 = QStringLiteral("あなたの負けです");
        QString typed;
        // Each Tick adds exactly one character across the three labels in order, and their joined
        // text must equal everything typed so far. The close button stays hidden while typing.
        for (const QString& full : {line1, line2, line3}) {
            for (int i = 1; i <= full.size(); ++i) {
                w.Tick();
                typed += full[i - 1];
                QCOMPARE(Text(&w, "lblWinLosCnt") + Text(&w, "lblTotalScore1") +
                             Text(&w, "lblTotalScore2"),
                         typed);
                QVERIFY(close->isHidden());
            }
        }
        QCOMPARE(Colour(&w, "lblWinLosCnt"), QColor(255, 255, 255));
        QCOMPARE(Colour(&w, "lblTotalScore2"), QColor(255, 0, 0));
        QVERIFY(Text(&w, "lblTotalScoreMidasiL").isEmpty());

        const QStringList draw = {"（－＿－）", "（－＿－）", "（－＿－）", "（－＿－）"};
        const QStringList loss = {"￣（；◇；）", "／（；－；）", "（；◇；）￣", "（；－；）＼"};
        // Once typing ends, each tick shows the close button and swaps the faces. Even ticks show
        // faces 1 and 3, and odd ticks show faces 0 and 2.
        for (int tick = 0; tick < 4; ++tick) {
            w.Tick();
            QVERIFY(!close->isHidden());
            const int left = tick % 2 == 0 ? 1 : 0, right = tick % 2 == 0 ? 3 : 2;
            QCOMPARE(Text(&w, "lblWinLosMidasiL"), draw[left]);
            QCOMPARE(Text(&w, "lblWinLosMidasiR"), draw[right]);
            QCOMPARE(Text(&w, "lblTotalScoreMidasiL"), loss[left]);
            QCOMPARE(Text(&w, "lblTotalScoreMidasiR"), loss[right]);
        }
    }

    // The animation runs on the event loop's timer; the window closes at any moment.
    void totalsAnimateWhileModalAndCloseMidway() {
        GameView none;
        Game g(none, 1);
        g.hanchan.HanchanNo = 5;
        g.hanchan.PlyWin = 4;
        g.hanchan.ComWin = 1;
        g.hanchan.PlyPoint[1] = 30;
        g.hanchan.ComPoint[1] = -30;
        FrmSougou w(nullptr, g);
        QString midway;
        // Firing at three and a half ticks falls between two ticks, so only part of the text can
        // have been typed.
        QTimer::singleShot(3 * FrmSougou::kTickMs + FrmSougou::kTickMs / 2, &w, [&] {
            midway = Text(&w, "lblWinLosCnt");
            w.accept();
        });
        QCOMPARE(w.exec(), int(QDialog::Accepted));
        const QString full = QStringLiteral("４勝１敗であなたの勝ちです");
        // The midway text must be a non-empty, shorter prefix of the full line.
        QVERIFY2(!midway.isEmpty() && midway.size() < full.size() && full.startsWith(midway),
                 qPrintable(midway));
        QCOMPARE(Colour(&w, "lblWinLosCnt"), QColor(255, 255, 0));
        const QString after = Text(&w, "lblWinLosCnt");
        // Waiting three more ticks after closing must leave the text as it was, so the animation
        // does not go on after the window closes.
        QTest::qWait(3 * FrmSougou::kTickMs);
        QCOMPARE(Text(&w, "lblWinLosCnt"), after);
    }
};

// Expands to main(): the application set up as the program does, then QTest running this class.
SAPLOMU_DIALOG_TEST_MAIN(ResultWindowsTest)

#include "result_windows_test.moc"
