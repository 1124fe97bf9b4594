// The result windows on hands settled by the engine on scripted walls, on results
// built by the records' own functions, and through a whole headless game.
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "auto_player.h"
#include "dialog_shots.h"
#include "modal_driver.h"
#include "quorint/dialogs/frm_kekka.h"
#include "quorint/dialogs/frm_kiroku.h"
#include "quorint/dialogs/frm_rk_title.h"
#include "quorint/dialogs/frm_score.h"
#include "quorint/dialogs/frm_yaku.h"
#include "quorint/dialogs/result_windows.h"
#include "scripted_table.h"
#include "ui/app_start.h"

using namespace quorint;
using test::ScriptedTable;
using test::WallSpec;

namespace {

// The first hand of a scripted table as it ended, in a game of its own for the windows.
struct Settled {
    HeadlessScreen screen;
    // `screen` is declared before `g`, so it is constructed before the game that is given it.
    Game g{screen, 1};
    // Indexed by seat 1 to 4; index 0 stays empty.
    QString name[5];
};

std::unique_ptr<Settled> FirstEnd(const ScriptedTable& t) {
    // Null when the table finished no hand or reported a failure, which the callers catch with
    // QVERIFY(s).
    if (t.ends.empty() || !t.failure.empty()) return nullptr;
    auto s = std::make_unique<Settled>();
    // Only the first end's win data, the players and the settings are copied; the rest of the new
    // game keeps its defaults.
    s->g.Agari = t.ends[0].agari;
    s->g.Ply = t.ends[0].ply;
    s->g.Set = t.g.Set;
    for (int i = 1; i <= 4; ++i) s->name[i] = QString::fromStdString(s->g.Ply[i].Name);
    return s;
}

QString Text(QWidget* w, const QString& name) {
    auto* l = w->findChild<QLabel*>(name);
    return l ? l->text() : QStringLiteral("<no %1>").arg(name);
}

// The colour of a seat's frame, read from the rendered window.
QColor WakuColour(QWidget* w, int seat) {
    // Renders the frame on its own and samples column 1 at half its height, inside the frame's
    // border.
    auto* f = w->findChild<QFrame*>(QStringLiteral("shpWaku_%1").arg(seat));
    const QImage img = f->grab().toImage();
    return img.pixelColor(1, img.height() / 2);
}

QColor TextColour(QWidget* w, const QString& name) {
    // The colour set in the label's palette, not a rendered pixel.
    return w->findChild<QLabel*>(name)->palette().color(QPalette::WindowText);
}

// Compared exactly through QColor equality, so every channel must match.
const QColor kBlue(0, 0, 255), kRed(255, 0, 0), kGreen(0, 128, 0);
const QColor kYellow(255, 255, 0), kWhite(255, 255, 255), kUserGreen(0, 255, 0);

// In the second go-around seat 2 wins on the user's 5m with 平和 and タンヤオ (seats 2
// and 4 wait on it, the nearer wins); no dora under 9s.
WallSpec RonWall() {
    WallSpec w;
    // Seat 3 is the dealer.
    w.oya = 3;
    w.dead = "5z5z5z6z9s";
    w.hands[1] = "5m9m19p19s1234567z";
    w.hands[2] = "34m678m234p567p88s";
    w.hands[3] = "47m345p678p666s55s7z";
    w.hands[4] = "67m234p22p345s567s";
    w.draws = "2z3z6z1z2z3z";
    return w;
}

std::unique_ptr<Settled> PlayRon() {
    ScriptedTable t(RonWall());
    // Plays a single hand; seat 3 is scripted to discard 7z.
    t.handsToPlay = 1;
    t.Sute(3, "7z");
    t.Start();
    // The user's second discard, 5m, is the tile that seat 2 rons.
    t.UserSute("9m");
    t.UserSute("5m");
    return FirstEnd(t);
}

// Every tile-holding seat's hand is spaced by three: nobody calls or waits, so the
// wall runs out with only the user ready (on 1s and 4s).
std::unique_ptr<Settled> PlayExhaustiveDraw(std::vector<int>* rkTitles) {
    WallSpec w;
    w.oya = 1;
    w.hands[1] = "123m456m789m11p23s7z";
    for (int s = 2; s <= 4; ++s) w.hands[s] = "147m258p369s1234z";
    // The second argument is passed as given.
    ScriptedTable t(w, "0010111120");
    t.handsToPlay = 1;
    t.Start();
    t.UserSute("7z");
    // Each turn the user clicks the hand slot numbered PiSum and passes every claim, until a hand
    // ends or the game waits for anything else.
    while (t.ends.empty()) {
        if (t.g.Waiting() == Game::UserWait::Discard) {
            t.g.ClickHandTile(t.g.Ply[1].PiSum);
        } else if (t.g.Waiting() == Game::UserWait::Claim) {
            t.g.ClickElsewhere();
        } else {
            break;
        }
    }
    *rkTitles = t.screen.rkTitles;
    // The hand titles are copied out before the table is destroyed.
    return FirstEnd(t);
}

// A failing QCOMPARE returns only from CheckSeat, so the caller's later checks still run.
void CheckSeat(QWidget* w, int seat, const QString& name, const QString& before,
               const QString& change, const QString& after, const QString& action,
               const QColor& frame) {
    QCOMPARE(Text(w, QStringLiteral("lblPlyName_%1").arg(seat)), name);
    QCOMPARE(Text(w, QStringLiteral("lblScore_%1").arg(seat)), before);
    QCOMPARE(Text(w, QStringLiteral("lblScorePM_%1").arg(seat)), change);
    QCOMPARE(Text(w, QStringLiteral("lblScoreResult_%1").arg(seat)), after);
    QCOMPARE(Text(w, QStringLiteral("lblAction_%1").arg(seat)), action);
    QCOMPARE(WakuColour(w, seat), frame);
}

// Five hanchan results put into a game's records by the records' own functions.
void AddHanchanScores(Game& g, int h, std::array<int32_t, 4> scores) {
    Dim<int32_t, 4> sc;
    Dim<int16_t, 4> order;
    std::array<int16_t, 4> seats = {1, 2, 3, 4};
    // Seats are sorted by score, best first; stable_sort keeps the lower seat ahead on ties. E.g.
    // {30000, 45000, 10000, 15000} gives the order 2, 1, 4, 3.
    std::stable_sort(seats.begin(), seats.end(),
                     [&](int16_t a, int16_t b) { return scores[a - 1] > scores[b - 1]; });
    for (int i = 1; i <= 4; ++i) {
        sc[i] = scores[i - 1];
        order[i] = seats[i - 1];
    }
    // Stored as the last hanchan and added to the game's records as hanchan `h`.
    g.LastHanchan = MakeHanchanResult(sc, order);
    AddHanchan(g.Siai, h, g.LastHanchan, g.PlyNoOfSeat);
}

struct RecordsGame {
    HeadlessScreen screen;
    Game g{screen, 1};
    explicit RecordsGame(int siaiSum) {
        // Index 0 is an unused slot, so seats 1 to 4 line up with the names.
        const char* names[5] = {"", "あなた", "一郎", "二郎", "三郎"};
        for (int i = 1; i <= 4; ++i) {
            g.Set.PlyName[i] = names[i];
            g.Ply[i].Name = names[i];
            // Each seat holds the entrant with its own number.
            g.PlyNoOfSeat[i] = static_cast<int16_t>(i);
        }
        g.Set.SiaiSum = static_cast<int16_t>(siaiSum);
    }
};

}  // namespace

class ResultWindowsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { ui::StartApplication(*qApp); }
    // Deletes QTimers left as direct children of the application, so that a watcher which never
    // fired cannot act in the next case.
    void cleanup() { qDeleteAll(qApp->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)); }
    void ronShowsTheYakuHanScoreAndPayments();
    void ronScoreWindowMarksWinnerAndDealerIn();
    void shiftCtrlClickListsTheSeatsHand();
    void dealerTenhouIsAYakumanTsumo();
    void longYakuListMakesTheWindowTaller();
    void cappedHandWithoutLimitNameShowsMangan();
    void nagashiManganShowsManganLines();
    void exhaustiveDrawShowsReadySeats();
    void hanchanStandingsFollowThePlaces();
    void gameStandingsCommentAndUserRow_data();
    void gameStandingsCommentAndUserRow();
    void kirokuShowsFinishedHanchanAndTiedTops();
    void resultWindowsCloseFromOutside();
    void keysOfTheFirstMomentAreDropped();
    void wholeGameThroughTheWindows();
};

void ResultWindowsTest::ronShowsTheYakuHanScoreAndPayments() {
    auto s = PlayRon();
    QVERIFY(s);
    // Seat 2 is the winner.
    QCOMPARE(s->g.Agari.AgariHNo, 2);
    FrmYaku d(nullptr, s->g);
    Shot(&d, QStringLiteral("frmYaku-ron"));
    QCOMPARE(d.windowTitle(), s->name[2] + QStringLiteral("（子）さんのロンアガリ／") + s->name[1] +
                                  QStringLiteral("さんの振り込み"));
    QCOMPARE(Text(&d, QStringLiteral("lblYaku")),
             QStringLiteral("平和\nタンヤオ\n------------------\n合　計\n\n\n"
                            "《３０符》二飜　２０００点\n"));
    QCOMPARE(Text(&d, QStringLiteral("lblHan")), QStringLiteral("一飜\n一飜\n-----\n二飜\n"));
    QCOMPARE(Text(&d, QStringLiteral("lblScore")),
             QStringLiteral("ツミ棒＝０本\nリーチ棒＝０本\n\n") + s->name[2] +
                 QStringLiteral(" ＋２０００点\n") + s->name[1] +
                 QStringLiteral(" －２０００点\n"));
}

void ResultWindowsTest::ronScoreWindowMarksWinnerAndDealerIn() {
    auto s = PlayRon();
    QVERIFY(s);
    FrmScore d(nullptr, s->g);
    d.show();
    Shot(&d, QStringLiteral("frmScore-ron"));
    QCOMPARE(d.windowTitle(), QStringLiteral("☆☆ 点数配分 ☆☆"));
    // 25000 less 2000 gives 23000 for the seat that dealt in.
    CheckSeat(&d, 1, s->name[1] + "(子)", "２５０００", "－２０００", "２３０００", "振り込み",
              kRed);
    CheckSeat(&d, 2, s->name[2] + "(子)", "２５０００", "＋２０００", "２７０００", "ロンアガリ",
              kBlue);
    CheckSeat(&d, 3, s->name[3] + "(親)", "２５０００", "±０", "２５０００", "", kGreen);
    CheckSeat(&d, 4, s->name[4] + "(子)", "２５０００", "±０", "２５０００", "", kGreen);
    // Seat 1 bottom, 2 right, 3 top, 4 left.
    auto centre = [&](int seat) {
        auto* f = d.findChild<QFrame*>(QStringLiteral("shpWaku_%1").arg(seat));
        return f->geometry().center();
    };
    // Widget y grows downwards, so the bottom seat has the largest y and the top seat the
    // smallest.
    QVERIFY(centre(1).y() > centre(2).y() && centre(2).y() > centre(3).y());
    QVERIFY(centre(2).x() > centre(1).x() && centre(1).x() > centre(4).x());
}

void ResultWindowsTest::shiftCtrlClickListsTheSeatsHand() {
    auto s = PlayRon();
    QVERIFY(s);
    FrmScore d(nullptr, s->g);
    d.show();
    auto* name3 = d.findChild<QLabel*>(QStringLiteral("lblPlyName_3"));
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::Warning;
    // Armed before the clicks; the handler accepts the box, so the opening click returns.
    WhenModal<QMessageBox>([&](QMessageBox* b) {
        title = b->windowTitle();
        text = b->text();
        icon = b->icon();
        b->accept();
    });
    QTest::mouseClick(name3, Qt::LeftButton, Qt::ShiftModifier);  // one modifier: nothing
    QTest::mouseClick(name3, Qt::LeftButton, Qt::ControlModifier);
    // A still-empty title shows that neither single-modifier click opened a box.
    QVERIFY(title.isEmpty());
    QTest::mouseClick(name3, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    QVERIFY(title.startsWith(s->name[3] + QStringLiteral("さんの手の内 《")));
    QVERIFY(title.endsWith(QStringLiteral("》")));
    // Seat 3 discarded its 7z: 47m 345p 678p 55s 666s remain.
    QCOMPARE(text, QStringLiteral("14 17 23 24 25 26 27 28 35 35 36 36 36 "));
    QCOMPARE(icon, QMessageBox::NoIcon);
}

void ResultWindowsTest::dealerTenhouIsAYakumanTsumo() {
    WallSpec w;
    w.oya = 1;
    w.hands[1] = "123m456m789m123p55p";
    ScriptedTable t(w);
    t.handsToPlay = 1;
    t.Start();
    // A win is offered on the dealt hand before any discard, and MenuAgari takes it.
    QVERIFY(t.g.SetPopUpMenu().Agari);
    t.g.MenuAgari();
    auto s = FirstEnd(t);
    QVERIFY(s);
    FrmYaku y(nullptr, s->g);
    Shot(&y, QStringLiteral("frmYaku-yakuman"));
    QCOMPARE(y.windowTitle(), s->name[1] + QStringLiteral("（親）さんのツモアガリ"));
    QCOMPARE(Text(&y, QStringLiteral("lblYaku")),
             QStringLiteral("天和\n------------------\n合　計\n\n\n役　満　　４８０００点\n"));
    QCOMPARE(Text(&y, QStringLiteral("lblHan")), QStringLiteral("役満\n-----\n役満\n"));
    QString changes = QStringLiteral("ツミ棒＝０本\nリーチ棒＝０本\n\n") + s->name[1] +
                      QStringLiteral(" ＋４８０００点\n");
    // Each of the three other seats pays 16000, 48000 in all.
    for (int seat = 2; seat <= 4; ++seat) changes += s->name[seat] + " －１６０００点\n";
    QCOMPARE(Text(&y, QStringLiteral("lblScore")), changes);
    FrmScore sc(nullptr, s->g);
    sc.show();
    CheckSeat(&sc, 1, s->name[1] + "(親)", "２５０００", "＋４８０００", "７３０００", "ツモアガリ",
              kBlue);
    // 25000 less 16000 gives 9000.
    CheckSeat(&sc, 3, s->name[3] + "(子)", "２５０００", "－１６０００", "９０００", "", kRed);
}

void ResultWindowsTest::longYakuListMakesTheWindowTaller() {
    // Double riichi on 223344m567p55s67s, then the ippatsu tsumo of 8s: six yaku lines,
    // seven han, no dora under 中.
    WallSpec w;
    w.oya = 1;
    w.dead = "1z1z1z7z7z7z";
    w.hands[1] = "223344m567p55s67s1z";
    w.draws = "1m9m1p8s";
    ScriptedTable t(w);
    t.handsToPlay = 1;
    t.Start();
    // Riichi is declared on the first turn and the user discards 1z with it; after the next draw
    // the user again waits to discard, and a win is offered.
    t.g.MenuReach();
    t.UserClick("1z");
    QCOMPARE(t.g.Waiting(), Game::UserWait::Discard);
    QVERIFY(t.g.SetPopUpMenu().Agari);
    t.g.MenuAgari();
    auto s = FirstEnd(t);
    QVERIFY(s);
    QCOMPARE(s->g.Agari.YakuSum, 6);
    FrmYaku y(nullptr, s->g);
    y.show();
    Shot(&y, QStringLiteral("frmYaku-long"));
    // (250 * 6 + 2000) / 15 is 3500 / 15, which is 233 in integer division.
    QVERIFY(y.height() >= (250 * 6 + 2000) / 15);
    const QStringList lines = Text(&y, QStringLiteral("lblYaku")).split('\n');
    QCOMPARE(lines.mid(0, 6),
             (QStringList{"門前清ツモ", "平和", "タンヤオ", "一盃口", "ダブル立直", "一発"}));
    QCOMPARE(lines.mid(6, 4), (QStringList{"------------------", "合　計", "", ""}));
    QCOMPARE(lines[10], QStringLiteral("ハネ満　　　１８０００点"));
    QCOMPARE(Text(&y, QStringLiteral("lblHan")).split('\n').mid(0, 8),
             (QStringList{"一飜", "一飜", "一飜", "一飜", "二飜", "一飜", "-----", "七飜"}));
}

void ResultWindowsTest::cappedHandWithoutLimitNameShowsMangan() {
    // The dealer rons 5s on a single wait: 飜牌, 三暗刻 and one dora (2s under 1s) make
    // four han at sixty fu, over the cap but below the limit names.
    WallSpec w;
    w.oya = 1;
    w.dead = "1z1z1z2z1s";
    w.hands[1] = "777z111m999p234s5s1z";
    w.hands[4] = "5s";
    w.draws = "2p3p4p";
    ScriptedTable t(w);
    t.handsToPlay = 1;
    // Seat 4 discards 5s after the user's 1z, and the game then waits for the user's claim.
    t.Sute(4, "5s");
    t.Start();
    t.UserSute("1z");
    QCOMPARE(t.g.Waiting(), Game::UserWait::Claim);
    t.g.MenuAgari();
    auto s = FirstEnd(t);
    QVERIFY(s);
    FrmYaku y(nullptr, s->g);
    Shot(&y, QStringLiteral("frmYaku-capped"));
    const QStringList lines = Text(&y, QStringLiteral("lblYaku")).split('\n');
    // The final "" comes from splitting the text after its closing newline.
    QCOMPARE(lines.mid(lines.size() - 3),
             (QStringList{"《６０符》四飜　１２０００点", "      (満貫)", ""}));
}

void ResultWindowsTest::nagashiManganShowsManganLines() {
    WallSpec w;
    w.oya = 1;
    for (int s = 1; s <= 4; ++s) w.hands[s] = "147m258p369s1234z";
    // Only the user has the extra 5m, fourteen tiles, and discards it first.
    w.hands[1] += "5m";
    // Seat 2 draws live tiles 1, 5, 9, ...: terminals and honours only.
    const auto yao = test::Tiles("9999m1111p9999p11s5566z");
    const auto simple = test::Tiles("2222333355566668888m3333444466667777p22224444555577778888s");
    size_t a = 0, b = 0;
    // Draws 1, 5, 9, … 69 take the 18 tiles of `yao` in order, and the other 51 come from
    // `simple`; at() throws if either list runs short.
    for (int i = 1; i <= 69; ++i) w.drawList.push_back(i % 4 == 1 ? yao.at(a++) : simple.at(b++));
    ScriptedTable t(w);
    t.handsToPlay = 1;
    t.Start();
    t.UserSute("5m");
    // The user discards the slot numbered PiSum each turn until the hand ends.
    while (t.ends.empty() && t.g.Waiting() == Game::UserWait::Discard) {
        t.g.ClickHandTile(t.g.Ply[1].PiSum);
    }
    auto s = FirstEnd(t);
    QVERIFY(s);
    QCOMPARE(s->g.Agari.AgariKind, 3);
    FrmYaku y(nullptr, s->g);
    Shot(&y, QStringLiteral("frmYaku-nagashi"));
    QCOMPARE(y.windowTitle(), s->name[2] + QStringLiteral("（子）さんの流し満貫アガリ"));
    QCOMPARE(Text(&y, QStringLiteral("lblYaku")),
             QStringLiteral("流し満貫\n------------------\n合　計\n\n\n満　貫　　　８０００点\n"));
    QCOMPARE(Text(&y, QStringLiteral("lblHan")), QStringLiteral("満貫\n-----\n満貫\n"));
    // The dealer pays 4000 and each other seat 2000, together the winner's 8000.
    QCOMPARE(Text(&y, QStringLiteral("lblScore")),
             QStringLiteral("ツミ棒＝０本\nリーチ棒＝０本\n\n") + s->name[2] + " ＋８０００点\n" +
                 s->name[3] + " －２０００点\n" + s->name[4] + " －２０００点\n" + s->name[1] +
                 " －４０００点\n");
    FrmScore sc(nullptr, s->g);
    sc.show();
    CheckSeat(&sc, 2, s->name[2] + "(子)", "２５０００", "＋８０００", "３３０００", "ツモアガリ",
              kBlue);
}

void ResultWindowsTest::exhaustiveDrawShowsReadySeats() {
    std::vector<int> rkTitles;
    auto s = PlayExhaustiveDraw(&rkTitles);
    QVERIFY(s);
    // The hand ended as an exhaustive draw, and exactly one draw title was shown for it.
    QCOMPARE(s->g.Agari.RkKind, kRkKouhai);
    QCOMPARE(rkTitles, std::vector<int>{kRkKouhai});
    FrmRkTitle rk(nullptr, rkTitles.front());
    rk.show();
    Shot(&rk, QStringLiteral("frmRkTitle"));
    QCOMPARE(rk.windowTitle(), QStringLiteral("☆☆ 荒牌による流局です ☆☆"));
    FrmScore d(nullptr, s->g);
    d.show();
    Shot(&d, QStringLiteral("frmScore-draw"));
    // The ready dealer gets 1000 from each of the three seats that were not ready.
    CheckSeat(&d, 1, s->name[1] + "(親)", "２５０００", "＋３０００", "２８０００", "聴牌", kBlue);
    for (int seat = 2; seat <= 4; ++seat) {
        CheckSeat(&d, seat, s->name[seat] + "(子)", "２５０００", "－１０００", "２４０００",
                  "ノー聴", kRed);
    }
}

void ResultWindowsTest::hanchanStandingsFollowThePlaces() {
    RecordsGame r(2);
    AddHanchanScores(r.g, 1, {30000, 45000, 10000, 15000});
    // The window reads the result that AddHanchanScores stored in the game.
    FrmKekka d(nullptr, r.g, KekkaMode::Hanchan);
    d.show();
    Shot(&d, QStringLiteral("frmKekka-hanchan"));
    QCOMPARE(d.windowTitle(), QStringLiteral("☆☆ お疲れさまでした ☆☆"));
    QCOMPARE(Text(&d, QStringLiteral("lblHappyou")), QStringLiteral("半荘終了"));
    const QStringList heads = {Text(&d, "lblJyuni_0"), Text(&d, "lblPlyName_0"),
                               Text(&d, "lblScorePM_0")};
    QCOMPARE(heads, (QStringList{"順位", "氏名", "得点"}));
    // Points: 0, -20, -15 for places 2-4; the top takes minus their sum.
    const QStringList want[4] = {{"１", "一郎", "＋３５"},
                                 {"２", "あなた", "±０"},
                                 {"３", "三郎", "－１５"},
                                 {"４", "二郎", "－２０"}};
    for (int row = 1; row <= 4; ++row) {
        const QStringList got = {Text(&d, QStringLiteral("lblJyuni_%1").arg(row)),
                                 Text(&d, QStringLiteral("lblPlyName_%1").arg(row)),
                                 Text(&d, QStringLiteral("lblScorePM_%1").arg(row))};
        QCOMPARE(got, want[row - 1]);
    }
}

void ResultWindowsTest::gameStandingsCommentAndUserRow_data() {
    QTest::addColumn<int>("siaiSum");
    QTest::addColumn<int>("userFirsts");  // the user wins the first n hanchan, then is third
    QTest::addColumn<QString>("caption");
    QTest::newRow("five of five") << 5 << 5 << "☆☆ あなたは麻雀の天才です！！！  ☆☆";
    QTest::newRow("four of four") << 4 << 4 << "☆☆ よく頑張りましたね！！  ☆☆";
    QTest::newRow("four of five") << 5 << 4 << "☆☆ よく頑張りましたね！！  ☆☆";
    QTest::newRow("none of three") << 3 << 0 << "☆☆ 今一つでしたね．．．  ☆☆";
}

void ResultWindowsTest::gameStandingsCommentAndUserRow() {
    QFETCH(int, siaiSum);
    QFETCH(int, userFirsts);
    QFETCH(QString, caption);
    RecordsGame r(siaiSum);
    // Seat 1 tops the first `userFirsts` hanchan with 40000; in the others 40000 and 25000 go to
    // seats 2 and 3, leaving seat 1 third with 20000.
    for (int h = 1; h <= siaiSum; ++h) {
        if (h <= userFirsts) {
            AddHanchanScores(r.g, h, {40000, 25000, 20000, 15000});
        } else {
            AddHanchanScores(r.g, h, {20000, 40000, 25000, 15000});
        }
    }
    // Builds the standings from the recorded hanchan; PlyRow maps each display row to an entrant.
    r.g.Result = MakeGameResult(r.g.Siai);
    FrmKekka d(nullptr, r.g, KekkaMode::Game);
    d.show();
    Shot(&d, QStringLiteral("frmKekka-game-%1-%2").arg(siaiSum).arg(userFirsts));
    QCOMPARE(d.windowTitle(), caption);
    QCOMPARE(Text(&d, QStringLiteral("lblHappyou")), QStringLiteral("総合順位"));
    for (int row = 1; row <= 4; ++row) {
        // The user's row is found by name, and all three of its columns must be green while the
        // other rows are white.
        const bool user = Text(&d, QStringLiteral("lblPlyName_%1").arg(row)) == "あなた";
        const QColor want = user ? kUserGreen : kWhite;
        for (const char* col : {"lblJyuni_%1", "lblPlyName_%1", "lblScorePM_%1"}) {
            QCOMPARE(TextColour(&d, QString::fromLatin1(col).arg(row)), want);
        }
        const int entrant = r.g.Result.PlyRow[row];
        // The score column must equal that entrant's total in signed full-width form.
        QCOMPARE(Text(&d, QStringLiteral("lblScorePM_%1").arg(row)),
                 QString::fromStdString(FullNum(r.g.Siai.Totals[entrant], true)));
    }
}

void ResultWindowsTest::kirokuShowsFinishedHanchanAndTiedTops() {
    RecordsGame r(5);
    AddHanchanScores(r.g, 1, {45000, 30000, 15000, 10000});  // あなた +35
    AddHanchanScores(r.g, 2, {30000, 45000, 15000, 10000});  // 一郎 +35
    FrmKiroku d(nullptr, r.g, 2);
    d.show();
    Shot(&d, QStringLiteral("frmKiroku"));
    QCOMPARE(d.windowTitle(), QStringLiteral("☆☆ 半荘記録 ☆☆"));
    QCOMPARE(Text(&d, QStringLiteral("lblKiroku")), QStringLiteral("半荘記録"));
    QCOMPARE(Text(&d, QStringLiteral("lblSiaiName")), QStringLiteral("半荘"));
    QCOMPARE(Text(&d, QStringLiteral("lblGoukei")), QStringLiteral("合計"));
    const QStringList names = {Text(&d, "lblPlyName_1"), Text(&d, "lblPlyName_2"),
                               Text(&d, "lblPlyName_3"), Text(&d, "lblPlyName_4")};
    QCOMPARE(names, (QStringList{"あなた", "一郎", "二郎", "三郎"}));
    auto cell = [&](int e, int h) { return QStringLiteral("lblPly%1ScorePoint_%2").arg(e).arg(h); };
    const QStringList row1 = {"＋３５", "±０", "－１５", "－２０"};
    const QStringList row2 = {"±０", "＋３５", "－１５", "－２０"};
    for (int e = 1; e <= 4; ++e) {
        QCOMPARE(Text(&d, cell(e, 1)), row1[e - 1]);
        QCOMPARE(Text(&d, cell(e, 2)), row2[e - 1]);
        QCOMPARE(TextColour(&d, cell(e, 1)), e == 1 ? kYellow : kWhite);
        QCOMPARE(TextColour(&d, cell(e, 2)), e == 2 ? kYellow : kWhite);
        // Rows 3 to 5 were not played and stay empty.
        for (int h = 3; h <= 5; ++h) QCOMPARE(Text(&d, cell(e, h)), QString());
    }
    // Two entrants tied on the best total: both yellow.
    const QStringList sums = {"＋３５", "＋３５", "－３０", "－４０"};
    for (int e = 1; e <= 4; ++e) {
        const QString name = QStringLiteral("lblPlyScorePointSum_%1").arg(e);
        QCOMPARE(Text(&d, name), sums[e - 1]);
        QCOMPARE(TextColour(&d, name), e <= 2 ? kYellow : kWhite);
    }
    for (int h = 1; h <= 5; ++h) {
        QCOMPARE(Text(&d, QStringLiteral("lblSiaiNo_%1").arg(h)),
                 QString::fromStdString(FullNum(h)));
    }
    // The game standings share the first place and skip to the third.
    r.g.Result = MakeGameResult(r.g.Siai);
    FrmKekka k(nullptr, r.g, KekkaMode::Game);
    const QStringList places = {Text(&k, "lblJyuni_1"), Text(&k, "lblJyuni_2"),
                                Text(&k, "lblJyuni_3"), Text(&k, "lblJyuni_4")};
    QCOMPARE(places, (QStringList{"１", "１", "３", "４"}));
    // One row every 24 pixels: five hanchan make a taller window than two.
    RecordsGame small(2);
    // Built over a game with two hanchan and no results.
    FrmKiroku d2(nullptr, small.g, 0);
    d2.show();
    QVERIFY(d.height() - d2.height() >= 3 * 24);
    // Centred on the main window, then a little lower.
    QWidget main;
    main.setGeometry(40, 40, 640, 560);
    main.show();
    QPoint offset;
    // Records the offset between the window centres, then accepts, which ends exec().
    WhenModal<FrmKiroku>([&](FrmKiroku* k) {
        offset = k->frameGeometry().center() - main.frameGeometry().center();
        k->accept();
    });
    FrmKiroku(&main, r.g, 2).exec();
    // (within the rounding of odd sizes)
    QVERIFY2(std::abs(offset.x()) <= 2 && std::abs(offset.y() - 175 / 15) <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
}

void ResultWindowsTest::resultWindowsCloseFromOutside() {
    auto s = PlayRon();
    QVERIFY(s);
    // Watch mode: the window closes itself, at once or after a moment.
    for (int ms : {0, 30}) {
        QElapsedTimer clock;
        clock.start();
        ShowResultWindow(nullptr, s->g, ResultWindow::Yaku, ms);
        QVERIFY(clock.elapsed() >= ms);
        ShowRkTitleWindow(nullptr, kRkSuufon, ms);
    }
    // A timer of the caller accepts whatever result window is open.
    int closed = 0;
    for (auto w : {ResultWindow::Yaku, ResultWindow::Score}) {
        // Runs inside the modal loop of the result window and accepts whatever dialog is active.
        QTimer::singleShot(20, qApp, [&closed] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++closed;
                d->accept();
            }
        });
        ShowResultWindow(nullptr, s->g, w);
    }
    // Both windows were closed by the caller's timer.
    QCOMPARE(closed, 2);
    // The program closing while a result window is open takes the window with it.
    for (bool rk : {false, true}) {
        auto* main = new QWidget;
        main->show();
        QPointer<QWidget> gone(main);
        // Deletes the parent during the modal loop; the call must still return, and `gone` must be
        // null afterwards.
        QTimer::singleShot(20, main, [main] { delete main; });
        if (rk) {
            ShowRkTitleWindow(main, kRkKouhai);
        } else {
            ShowResultWindow(main, s->g, ResultWindow::Score);
        }
        QVERIFY(!gone);
    }
}

void ResultWindowsTest::keysOfTheFirstMomentAreDropped() {
    auto s = PlayRon();
    QVERIFY(s);
    for (auto w : {ResultWindow::Yaku, ResultWindow::Score}) {
        // Return and Space pressed for the table as the window opens: it stays open.
        bool openAfterEarlyKeys = false;
        // Runs as soon as the dialog is modal: Space goes to its focus widget and Return to the
        // dialog, and events are processed before visibility is recorded.
        WhenModal<QDialog>([&openAfterEarlyKeys](QDialog* d) {
            QWidget* target = d->focusWidget() ? d->focusWidget() : d;
            QTest::keyClick(target, Qt::Key_Space);
            QTest::keyClick(d, Qt::Key_Return);
            QCoreApplication::processEvents();
            openAfterEarlyKeys = d->isVisible();
            // Later, Return presses the default button; a stuck window is closed from outside.
            QPointer<QDialog> guard(d);
            // The QPointer keeps a late timer from reaching a dialog that is already closed.
            QTimer::singleShot(600, d, [guard] { QTest::keyClick(guard, Qt::Key_Return); });
            QTimer::singleShot(5000, d, [guard] {
                if (guard) guard->reject();
            });
        });
        QElapsedTimer clock;
        clock.start();
        ShowResultWindow(nullptr, s->g, w);
        QVERIFY(openAfterEarlyKeys);
        // At least 600 ms and under 4000 ms shows that the early keys were ignored and the later
        // Return, not the 5-second reject, closed the window.
        QVERIFY2(clock.elapsed() >= 600 && clock.elapsed() < 4000,
                 qPrintable(QString::number(clock.elapsed())));
    }
}

// A whole two-hanchan game played headless, every result window opened from the live
// game, checked against the table and closed as watch mode does.
class WindowScreen : public HeadlessScreen {
  public:
    Game* g = nullptr;
    QStringList failures;
    int shown = 0, kiroku = 0, games = 0;

    void ShowResult(ResultWindow w) override {
        ++shown;
        // Queued before the window is shown, Inspect runs from the event loop that
        // ShowResultWindow spins and reads whichever modal window is active then.
        QTimer::singleShot(0, qApp, [this, w] { Inspect(w); });
        // The 0 makes the window close itself, so the game goes on unattended.
        ShowResultWindow(nullptr, *g, w, 0);
    }
    void ShowRkTitle(int rk) override { ShowRkTitleWindow(nullptr, rk, 0); }

  private:
    void Expect(bool ok, const QString& what) {
        if (!ok) failures << what;
    }
    void Inspect(ResultWindow w) {
        QWidget* d = QApplication::activeModalWidget();
        // Without a modal window, the failure is recorded and nothing more is checked.
        if (!d) return failures << QStringLiteral("no window"), void();
        if (w == ResultWindow::Score) {
            for (int i = 1; i <= 4; ++i) {
                Expect(Text(d, QStringLiteral("lblScoreResult_%1").arg(i)) ==
                           QString::fromStdString(FullNum(g->Ply[i].Score)),
                       QStringLiteral("score of seat %1").arg(i));
            }
        } else if (w == ResultWindow::Kiroku) {
            ++kiroku;
            // The current hanchan's row must hold its points, and the next row must be empty
            // unless this was the last hanchan.
            const int h = g->SiaiNo;
            for (int e = 1; e <= 4; ++e) {
                Expect(Text(d, QStringLiteral("lblPly%1ScorePoint_%2").arg(e).arg(h)) ==
                           QString::fromStdString(FullNum(g->Siai.Points[e][h], true)),
                       QStringLiteral("kiroku cell %1 %2").arg(e).arg(h));
                if (h < g->Set.SiaiSum) {
                    Expect(Text(d, QStringLiteral("lblPly%1ScorePoint_%2").arg(e).arg(h + 1))
                               .isEmpty(),
                           QStringLiteral("unplayed row %1").arg(h + 1));
                }
            }
        } else if (w == ResultWindow::GameResult) {
            ++games;
            // The caption must equal the one KekkaCaption builds and contain the closing comment
            // chosen for these results.
            Expect(d->windowTitle() == KekkaCaption(*g, KekkaMode::Game) &&
                       d->windowTitle().contains(QString::fromStdString(std::string(
                           ClosingComment(ClosingCommentIndex(g->Siai, g->Set.SiaiSum))))),
                   QStringLiteral("game caption"));
        }
    }
};

void ResultWindowsTest::wholeGameThroughTheWindows() {
    QTemporaryDir dir;
    WindowScreen screen;
    // A fixed seed, so the played game is the same on each run.
    Game g(screen, 20261213);
    screen.g = &g;
    g.Files.Dir = dir.path().toStdString();
    // Settings are read from the empty temporary folder before the names and hanchan count are
    // set.
    g.Files.ReadIniFile(g.Set);
    const char* names[5] = {"", "テスト", "一郎", "二郎", "三郎"};
    for (int i = 1; i <= 4; ++i) g.Set.PlyName[i] = names[i];
    g.Set.SiaiSum = 2;
    g.StartGame();
    AutoPlayer(g).PlayGame();
    QVERIFY(!g.GameRunning());
    QVERIFY2(screen.failures.isEmpty(), qPrintable(screen.failures.join(", ")));
    // Two hanchan give two record windows and one game result, and more than five windows are
    // shown in all.
    QCOMPARE(screen.kiroku, 2);
    QCOMPARE(screen.games, 1);
    QVERIFY(screen.shown > 5);
}

// Creates the application and runs the slots of ResultWindowsTest.
QTEST_MAIN(ResultWindowsTest)
#include "result_windows_test.moc"
